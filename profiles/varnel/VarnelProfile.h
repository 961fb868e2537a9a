#pragma once
#include "framework/engine/DeviceProfile.h"

namespace varnel {

// Everything the framework needs of KT-Varnel besides its constants.
const fw::DeviceProfile& deviceProfile();

} // namespace varnel
