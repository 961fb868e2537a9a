#pragma once
#include "framework/ProfileConstants.h"

namespace helvik {

// KT-Helvik: four digital inputs, two digital outputs and two relays.
const fw::ProfileConstants& constants();

} // namespace helvik
