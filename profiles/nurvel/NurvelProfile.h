#pragma once
#include "framework/engine/DeviceProfile.h"

namespace nurvel {

// Everything the framework needs of KT-Nurvel besides its constants.
const fw::DeviceProfile& deviceProfile();

} // namespace nurvel
