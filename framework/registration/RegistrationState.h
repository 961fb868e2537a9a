#pragma once
#include <QString>

namespace fw {

// The process-wide flags and texts the registration routines share, with the
// names and start values of the framework's process state.
struct RegistrationState {
    QString XifSearchDirectory;         // where the search for an interface file starts
    bool RemoteMode = false;            // the Object Server in use is a remote client
    QString DevelopmentProgramId;       // empty or exactly 16 characters
    bool ShowProgress = false;          // the running deregistration is interactive
    bool ResourcesPresent = false;      // the resource-file check has once succeeded
    bool SilentTemplateRemoval = false; // exhaustive deregistration removes unused templates unasked
};

RegistrationState& registrationState();
void resetRegistrationState();

} // namespace fw
