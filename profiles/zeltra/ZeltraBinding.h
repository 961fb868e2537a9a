#pragma once
#include "framework/engine/BindingList.h"

namespace zeltra {

// The binding list: the seven configuration properties onto their editors,
// registered with XPrinter1 in this order (the order of a configuration
// file's entries); the six input NVs onto editors that go into no file.
const QVector<fw::Binding>& bindings();

} // namespace zeltra
