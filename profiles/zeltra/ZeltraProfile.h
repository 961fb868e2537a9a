#pragma once
#include "framework/engine/DeviceProfile.h"

namespace zeltra {

// Everything the framework needs of KT-Zeltra besides its constants.
const fw::DeviceProfile& deviceProfile();

} // namespace zeltra
