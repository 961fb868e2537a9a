#pragma once
#include "framework/ProfileConstants.h"

namespace orbax {

// KT-Orbax: four current and four voltage inputs.
const fw::ProfileConstants& constants();

} // namespace orbax
