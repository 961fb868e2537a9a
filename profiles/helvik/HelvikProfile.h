#pragma once
#include "framework/engine/DeviceProfile.h"

namespace helvik {

// Everything the framework needs of KT-Helvik besides its constants.
const fw::DeviceProfile& deviceProfile();

} // namespace helvik
