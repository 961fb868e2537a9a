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

// Removes the automation server registration and the entry.
RegistrationResult UnregisterPlugIn(bool interactive);

// The value a deregistration that visits the networks sets in the entry
// before it starts ("0", or "1" for the exhaustive mode); the entry goes
// with it at the end. An entry that still carries it belongs to a
// deregistration that has not finished, and a director says so.
QString deregistrationMark();
// Sets the mark on an existing entry; true when it is set or there is no entry.
bool markDeregistrationBegun(bool exhaustive);

} // namespace fw
