#pragma once
#include "framework/engine/DeviceProfile.h"

namespace fenrik {

// Everything the framework needs of KT-Fenrik besides its constants.
const fw::DeviceProfile& deviceProfile();

} // namespace fenrik
