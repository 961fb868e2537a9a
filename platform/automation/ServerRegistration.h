#pragma once
#include "platform/registry/Registry.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace lns {

// Self-registration of an automation server: what "/regserver" and
// "/unregserver" do. The bus starts a registered server through a D-Bus
// activation file $XDG_DATA_HOME/dbus-1/services/<bus name>.service whose Exec
// line is the program's absolute path followed by the activation switch; the
// registry records the ProgID under HKLM "SOFTWARE\Classes\<ProgID>" (default
// value: the bus name, "Program": the program's path).

// The switch the bus starts a server with; the program then serves at once.
inline constexpr char activationSwitch[] = "/automation";

// The bus name of a ProgID: the ProgID itself when it is a valid bus name,
// else with every character a bus name cannot hold replaced by '_'.
QString busNameForProgId(const QString& progId);

// The folder of activation files the session bus reads, and one file in it.
QString activationFolder();
QString activationFilePath(const QString& busName);

// The registry key of a ProgID's record.
QString progIdKey(const QString& progId);

// Writes the ProgID record and then the activation file. False, with the
// reason, when either cannot be written; nothing is changed then.
bool registerServer(const QString& progId, const QString& programPath, QString* error = nullptr);
// Removes the record and then the activation file; what is not there counts
// as removed. False, with nothing changed, when either cannot be removed.
bool unregisterServer(const QString& progId, QString* error = nullptr);

// A ProgID's registration as it stands (record values, activation file
// bytes; nothing where there is none), for a caller that must undo a
// registration step when a later step of its own fails.
struct ServerRegistrationState {
    std::optional<QList<std::pair<QString, RegValue>>> record;
    std::optional<QByteArray> activationFile;
};
ServerRegistrationState serverRegistrationState(const QString& progId);
bool restoreServerRegistration(const QString& progId, const ServerRegistrationState& state);

// The program path recorded for a ProgID, empty when it is not registered.
QString registeredProgram(const QString& progId);

} // namespace lns
