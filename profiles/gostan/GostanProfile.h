#pragma once
#include "framework/engine/DeviceProfile.h"

namespace gostan {

// Everything the framework needs of KT-Gostan besides its constants.
const fw::DeviceProfile& deviceProfile();

} // namespace gostan
