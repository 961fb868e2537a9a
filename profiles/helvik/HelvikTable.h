#pragma once
#include "framework/engine/NvCpTable.h"

namespace helvik {

// The 29 rows of the KT-Helvik device table, in tab order (not NV order):
// the node object, the four digital inputs and their state word, the two
// digital outputs, the two relays.
const QVector<fw::RowSpec>& tableRows();

} // namespace helvik
