#pragma once
#include "framework/ProfileConstants.h"

namespace fenrik {

// KT-Fenrik: the four-channel digital output module.
const fw::ProfileConstants& constants();

} // namespace fenrik
