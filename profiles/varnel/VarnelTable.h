#pragma once
#include "framework/engine/NvCpTable.h"

namespace varnel {

// The 59 rows of the KT-Varnel device table, in row order: the node object's
// 7 rows, then 13 rows for each of the 4 meter channels (rows 7, 20, 33, 46).
const QVector<fw::RowSpec>& tableRows();

// The first row of meter channel n (1 to 4).
constexpr int channelFirstRow(int n)
{
    return 7 + 13 * (n - 1);
}

} // namespace varnel
