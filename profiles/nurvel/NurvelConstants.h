#pragma once
#include "framework/ProfileConstants.h"
#include "profiles/shared/CounterInputs.h"

namespace nurvel {

const fw::ProfileConstants& constants();

// The module: four inputs on one tab; its Device menu carries the display-mode submenu, which does nothing.
const profiles::CounterInputModule& module();

} // namespace nurvel
