#pragma once
#include "framework/engine/BindingList.h"

namespace orbax {

// The binding list: all 29 configuration properties onto their editors, each
// registered with XPrinter1 in this order (the order of a configuration
// file's entries); the NVs stay on their text boxes.
const QVector<fw::Binding>& bindings();

} // namespace orbax
