#pragma once
#include "framework/engine/DeviceProfile.h"

namespace wesmor {

// Everything the framework needs of KT-Wesmor besides its constants.
const fw::DeviceProfile& deviceProfile();

} // namespace wesmor
