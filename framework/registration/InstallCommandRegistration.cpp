#include "framework/registration/InstallCommandRegistration.h"

#include "framework/ProcessState.h"
#include "framework/network/CommandRegistration.h"
#include "framework/registration/SupportedCommandDeregistration.h"
#include "framework/registration/SupportedCommandRegistration.h"

namespace fw {

void installSupportedCommandRegistration()
{
    CommandRegistration bodies;
    bodies.RegisterSupportedCommands = [] {
        return RegisterSupportedCommands(processObjectServer(), processState().CurrentSystem);
    };
    // An error reaching the system's templates is the error of the call;
    // anything that could not be removed makes the command fail.
    bodies.DeregisterSupportedCommands = [](bool exhaustive, bool firstNetwork) {
        return DeregisterSupportedCommands(processObjectServer(), processState().CurrentSystem, exhaustive,
                                           firstNetwork)
            .isEmpty();
    };
    bodies.DeregisterFromAllNetworks = [](bool exhaustive) {
        return DeregisterFromAllNetworks(processObjectServer(), exhaustive);
    };
    setCommandRegistration(std::move(bodies));
}

} // namespace fw
