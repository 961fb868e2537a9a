#pragma once
#include "framework/engine/NvCpTable.h"

namespace bramis {

// The 27 rows of the KT-Bramis device table, in row order: the node object,
// three rows per digital input and the input state, five rows per relay.
const QVector<fw::RowSpec>& tableRows();

} // namespace bramis
