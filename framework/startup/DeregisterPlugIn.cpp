/*
 * Runs the network sweep, reports what it left behind, then removes the plug-in's own registration
 * and merges both outcomes into one result. The display choice passes through the shared process
 * state, which is not reset here afterwards.
 */
#include "framework/startup/DeregisterPlugIn.h"

#include "common/MessageBox.h"
#include "framework/ProcessState.h"
#include "framework/network/CommandRegistration.h"

namespace fw {

RegistrationResult DeregisterPlugIn(int mode, bool interactive)
{
    processState().ShowProgress = interactive;
    QStringList failures;
    // Mode -1 skips the sweep, so failures stays empty and the result of UnregisterPlugIn is
    // returned unchanged.
    if (mode == 0 || mode == 1) {
        markDeregistrationBegun(mode == 1);
        failures = DeregisterFromAllNetworks(mode == 1);
    }
    QString sweepMessage;
    if (!failures.isEmpty()) {
        sweepMessage = QStringLiteral("Unable to deregister Supported Commands:\n") + failures.join(QLatin1Char('\n'));
        if (processState().ShowProgress)
            lns::showMessage(sweepMessage, lns::Buttons::Ok, lns::Icon::Critical);
    }
    // The plug-in's own registration goes even when the sweep left something behind.
    const RegistrationResult result = UnregisterPlugIn(processState().ShowProgress);
    if (failures.isEmpty())
        return result;
    return {false, sweepMessage + QLatin1Char('\n') + result.message};
}

} // namespace fw
