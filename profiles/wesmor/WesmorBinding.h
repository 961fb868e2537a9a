#pragma once
#include "framework/engine/BindingList.h"

namespace wesmor {

// The binding list: the maximum send time and the twelve setpoints onto their
// editors, registered with XPrinter1 in this order (the order of a
// configuration file's entries); the three input NVs of every channel onto
// editors that go into no file.
const QVector<fw::Binding>& bindings();

} // namespace wesmor
