#pragma once
#include "framework/engine/DeviceProfile.h"

namespace orbax {

// Everything the framework needs of KT-Orbax besides its constants.
const fw::DeviceProfile& deviceProfile();

} // namespace orbax
