#pragma once
#include "framework/engine/NvCpTable.h"

namespace sorvik {

// The 143 rows of the KT-Sorvik device table, in row order: the node rows,
// 16 rows for each of the 8 channels, one sensor table per channel.
const QVector<fw::RowSpec>& tableRows();

} // namespace sorvik
