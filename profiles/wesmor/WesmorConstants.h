#pragma once
#include "framework/ProfileConstants.h"

namespace wesmor {

// KT-Wesmor: four analog output channels.
const fw::ProfileConstants& constants();

} // namespace wesmor
