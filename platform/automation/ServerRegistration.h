#pragma once
#include <QString>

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

// Writes the activation file and the ProgID record. False, with the reason,
// when either cannot be written.
bool registerServer(const QString& progId, const QString& programPath, QString* error = nullptr);
// Removes both; what is not there counts as removed.
bool unregisterServer(const QString& progId, QString* error = nullptr);

// The program path recorded for a ProgID, empty when it is not registered.
QString registeredProgram(const QString& progId);

} // namespace lns
