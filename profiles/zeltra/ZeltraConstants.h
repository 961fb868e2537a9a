#pragma once
#include "framework/ProfileConstants.h"

namespace zeltra {

// KT-Zeltra: two digital outputs, two analog outputs and two analog inputs.
const fw::ProfileConstants& constants();

} // namespace zeltra
