#pragma once
#include "framework/registration/PluginRegistration.h"

namespace fw {

// Deregisters the plug-in: in modes 0 and 1 first its Supported Commands in
// every network (1 also the device templates no device uses), then, in every
// mode, the automation server registration and the registry entry.
RegistrationResult DeregisterPlugIn(int mode, bool interactive);

} // namespace fw
