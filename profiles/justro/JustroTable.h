#pragma once
#include "framework/engine/NvCpTable.h"

namespace justro {

// The 34 rows of the KT-Justro device table: the node rows, the six digital
// inputs, the two digital outputs and the two two-stage output channels.
const QVector<fw::RowSpec>& tableRows();

} // namespace justro
