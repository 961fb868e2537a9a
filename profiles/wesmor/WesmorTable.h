#pragma once
#include "framework/engine/NvCpTable.h"

namespace wesmor {

// The 36 rows of the KT-Wesmor device table, in row order: the node rows and
// eight rows for each of the four output channels.
const QVector<fw::RowSpec>& tableRows();

} // namespace wesmor
