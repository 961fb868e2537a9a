#pragma once
#include "framework/engine/DeviceProfile.h"

namespace bramis {

// Everything the framework needs of KT-Bramis besides its constants.
const fw::DeviceProfile& deviceProfile();

} // namespace bramis
