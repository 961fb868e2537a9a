#pragma once
#include "framework/engine/NvCpTable.h"

namespace zeltra {

// The 20 rows of the KT-Zeltra device table, in row order: the node rows, the
// digital outputs, the analog outputs and the analog inputs.
const QVector<fw::RowSpec>& tableRows();

} // namespace zeltra
