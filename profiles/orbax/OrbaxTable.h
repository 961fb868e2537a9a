#pragma once
#include "framework/engine/NvCpTable.h"

namespace orbax {

// The 52 rows of the KT-Orbax device table, in row order: the node rows, seven
// rows for each current input, five for each voltage input.
const QVector<fw::RowSpec>& tableRows();

} // namespace orbax
