#pragma once
#include "framework/engine/NvCpTable.h"

namespace mendra {

// The 93 rows of the KT-Mendra device table, in row order: five node rows,
// 17 rows for each of the 4 inputs, 4 rows for each of the 4 outputs, one
// sensor table per input.
const QVector<fw::RowSpec>& tableRows();

} // namespace mendra
