#pragma once
#include <QString>

namespace fw {

// What a registration or deregistration came to: whether it did its work,
// and the message it showed (interactive) or the command line prints.
struct RegistrationResult {
    bool ok = false;
    QString message;
};

// The plug-in's registry entry: key "SOFTWARE\LonWorks\LCA\Plug-Ins\" and the
// plug-in name under the local machine.
QString pluginRegistryKey();

// Registers the program as the automation server of its ProgID and writes
// the ten values of the entry. A registered newer version is left alone.
// Messages are shown only when interactive.
RegistrationResult RegisterPlugIn(bool interactive);

// Removes the automation server registration and then the entry.
RegistrationResult UnregisterPlugIn(bool interactive);

} // namespace fw
