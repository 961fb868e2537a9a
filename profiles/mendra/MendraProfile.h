#pragma once
#include "framework/engine/DeviceProfile.h"

namespace mendra {

// Everything the framework needs of KT-Mendra besides its constants.
const fw::DeviceProfile& deviceProfile();

} // namespace mendra
