#pragma once
#include "framework/engine/DeviceProfile.h"

namespace pradun {

// Everything the framework needs of KT-Pradun besides its constants.
const fw::DeviceProfile& deviceProfile();

} // namespace pradun
