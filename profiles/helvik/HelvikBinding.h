#pragma once
#include "framework/engine/BindingList.h"

namespace helvik {

// The binding list: the thirteen CP editors registered (the maximum send time
// under its bare name, the others under full keys) and the four switch
// selectors of the output and relay inputs, not in configuration files.
const QVector<fw::Binding>& bindings();

} // namespace helvik
