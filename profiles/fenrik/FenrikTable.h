#pragma once
#include "framework/engine/NvCpTable.h"

namespace fenrik {

// The 27 rows of the KT-Fenrik device table, in row order: the node object's
// rows, the maker's hidden block, then five rows per output channel.
const QVector<fw::RowSpec>& tableRows();

} // namespace fenrik
