#pragma once
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <optional>

namespace lns {

class EndSignals;

// What a director does to a plug-in: find it by its registry entry, have the
// bus start it, create an object, set the interface, the remote flag and the
// network, send one command, optionally show the window and wait while it is
// visible, and release the object.
struct DirectorRequest {
    QString pluginName;                  // "KT-Sorvik PlugIn"
    std::optional<QString> network;
    std::optional<QString> interfaceName;
    bool remote = false;
    bool show = false;
    std::optional<int> commandId;        // no command: the object is only created and released
    int objectType = 0;
    QString objectPath;
    // SIGINT and SIGTERM, when given: the director ends within two seconds
    // whatever it waits on. A shown window is closed (Visible false) and the
    // object released; a plug-in that does not answer in time is ended.
    const EndSignals* endSignals = nullptr;
};

// Exit statuses of a director run.
enum DirectorStatus { DirectorOk = 0, DirectorFailed = 1, DirectorBadInput = 2 };

// The arguments after "director": PLUGIN-NAME [--network NET] [--interface NAME]
// [--remote] [--show] [COMMAND [PATH]], COMMAND being configure (13 on object
// type 7 for PATH), register (50), deregister (51) or --command N --type T.
std::optional<DirectorRequest> parseDirectorArguments(const QStringList& args, QString* error);

// Runs the request. An automation error is written to err exactly as the
// plug-in sent it and gives DirectorFailed; a plug-in that is not registered
// gives DirectorBadInput. A bus that goes during a call, or an end signal
// during one, ends the run at once with one line and DirectorFailed (a
// signal while the window is shown closes it: DirectorOk).
int runDirector(const DirectorRequest& request, QTextStream& err);

// The registry key of a plug-in's entry.
QString pluginKey(const QString& pluginName);

// The value of the entry that marks a deregistration which has begun and not
// finished ("0", or "1" for the exhaustive mode): the plug-in's commands may
// be gone from some networks already, and running its deregistration again
// finishes it.
inline constexpr char pluginDeregistrationMark[] = "Deregistering";

} // namespace lns
