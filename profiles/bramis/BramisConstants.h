#pragma once
#include "framework/ProfileConstants.h"

namespace bramis {

// KT-Bramis: four digital inputs and two relays.
const fw::ProfileConstants& constants();

} // namespace bramis
