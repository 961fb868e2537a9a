#pragma once
#include "framework/registration/PluginRegistration.h"

namespace fw {

// Deregisters the plug-in: in modes 0 and 1 first its Supported Commands in
// every network (1 also the device templates no device uses), then, in every
// mode, the automation server registration and the registry entry. What the
// sweep could not remove is shown (interactive) and makes the result fail,
// its message listing it, but the plug-in is deregistered all the same.
RegistrationResult DeregisterPlugIn(int mode, bool interactive);

} // namespace fw
