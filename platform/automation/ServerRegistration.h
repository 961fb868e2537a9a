#pragma once
#include "platform/registry/Registry.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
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

// The Exec line of an activation file for a program, written as the bus
// reads it: the program's path quoted as a shell word, then the line escaped
// as a service-file value. False, with the reason, for a path the file cannot
// carry (a NUL, or a name that is not valid text).
bool activationExecLine(const QString& programPath, QString* line, QString* error = nullptr);

// Registers the server: first the activation file, then the ProgID record
// and the `alongside` keys in one registry transaction. A process killed in
// between leaves an activation file that nothing in the registry points at,
// never a record without the file. False, with the reason, when a step
// fails; the activation file is then put back as it was.
bool registerServer(const QString& progId, const QString& programPath, QString* error = nullptr,
                    const QList<Registry::KeyState>& alongside = {});
// Removes the ProgID record and the `alongside` keys (HKLM key paths, with
// everything below them) in one transaction, and then the activation file;
// what is not there counts as removed. False, with nothing changed, when
// either cannot be removed.
bool unregisterServer(const QString& progId, QString* error = nullptr, const QStringList& alongside = {});

// The program path recorded for a ProgID, empty when it is not registered.
QString registeredProgram(const QString& progId);

} // namespace lns
