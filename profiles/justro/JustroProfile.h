#pragma once
#include "framework/engine/DeviceProfile.h"

namespace justro {

// Everything the framework needs of KT-Justro besides its constants.
const fw::DeviceProfile& deviceProfile();

} // namespace justro
