#pragma once
#include "framework/engine/BindingList.h"

namespace fenrik {

// The binding list: the maximum send time under its bare name, the four
// switching inputs on their selectors (not in configuration files), then the
// invert settings and delay times of the four channels under full keys.
const QVector<fw::Binding>& bindings();

} // namespace fenrik
