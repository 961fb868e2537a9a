#pragma once
#include "framework/engine/DeviceProfile.h"

namespace sorvik {

// Everything the framework needs of KT-Sorvik besides its constants.
const fw::DeviceProfile& deviceProfile();

} // namespace sorvik
