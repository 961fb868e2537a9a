#pragma once
#include "framework/engine/NvCpTable.h"

namespace pradun {

// The 36 rows of the KT-Pradun device table: the node rows, the maker's ZEV
// block, then seven rows for each of the four output channels.
const QVector<fw::RowSpec>& tableRows();

} // namespace pradun
