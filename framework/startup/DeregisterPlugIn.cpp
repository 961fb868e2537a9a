#include "framework/startup/DeregisterPlugIn.h"

#include "framework/ProcessState.h"
#include "framework/network/CommandRegistration.h"

namespace fw {

RegistrationResult DeregisterPlugIn(int mode, bool interactive)
{
    processState().ShowProgress = interactive;
    if (mode == 0 || mode == 1)
        DeregisterFromAllNetworks(mode == 1);
    return UnregisterPlugIn(processState().ShowProgress);
}

} // namespace fw
