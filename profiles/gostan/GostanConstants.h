#pragma once
#include "framework/ProfileConstants.h"
#include "profiles/shared/CounterInputs.h"

namespace gostan {

const fw::ProfileConstants& constants();

// The module: ten inputs, five to a tab.
const profiles::CounterInputModule& module();

} // namespace gostan
