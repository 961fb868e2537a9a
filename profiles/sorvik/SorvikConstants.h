#pragma once
#include "framework/ProfileConstants.h"

namespace sorvik {

// KT-Sorvik: the 8-channel analog input module.
const fw::ProfileConstants& constants();

} // namespace sorvik
