#pragma once
#include "framework/ProfileConstants.h"

namespace varnel {

// KT-Varnel: the four-channel utility-meter interface, models 80 to 8A.
const fw::ProfileConstants& constants();

} // namespace varnel
