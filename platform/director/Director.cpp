/*
 * Turns the arguments of a director run into a DirectorRequest and carries that request out on a
 * plug-in over the session bus. parseDirectorArguments() does no bus or registry work;
 * runDirector() looks the plug-in up in the registry and then drives one AutomationClient through
 * create, property settings, command, window wait and release. A client step that fails goes to
 * failed(), which picks the ending from the client's lastWait(): bus lost, end signal, or an error
 * reply. The helpers share that client, whose object path, process id, last error and deadline
 * change with its calls, so the order of calls and of reads matters throughout.
 */
#include "platform/director/Director.h"

#include "platform/automation/ServerRegistration.h"
#include "platform/director/AutomationClient.h"
#include "platform/director/EndSignals.h"
#include "platform/registry/Registry.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDir>
#include <QFileInfo>
#include <QDeadlineTimer>

namespace lns {

namespace {

constexpr int configureCommand = 13;
constexpr int applicationDevice = 7;
constexpr int registerCommand = 50;
constexpr int deregisterCommand = 51;

// Stores the text and returns an empty optional, so a parser branch can fail in one return
// statement. The pointer is written without a check and must not be null; on success the caller's
// string stays untouched.
std::optional<DirectorRequest> bad(QString* error, const QString& text)
{
    *error = text;
    return std::nullopt;
}

// The whole text must be a decimal int: "13" and "-1" pass, while "13x", an empty text or a number
// beyond int gives nullopt.
std::optional<int> number(const QString& text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// How long a director told to end gives the plug-in to close its window and
// release the object, and then to leave the bus once it has been ended: in
// all, well within two seconds of the signal.
constexpr int releaseTimeMs = 1200;
// The two limits run one after the other: 1200 + 500 = 1700 ms at the longest.
constexpr int endTimeMs = 500;

// The bus went while the director waited on step: nothing can be released.
int busGone(AutomationClient& client, QTextStream& err, const QString& step)
{
    err << "lns: " << step << ": the session bus went away";
    // An object path is known once CreateObject was answered, so a bus lost before that gets the
    // short message. The process id may still be 0 then, because create() asks for it afterwards.
    if (client.hasObject()) {
        err << "; the plug-in";
        if (client.pluginProcess() > 0)
            err << " (process " << client.pluginProcess() << ')';
        err << " was left as it is, with the object";
    }
    err << '\n';
    err.flush();
    return DirectorFailed;
}

// SIGINT or SIGTERM arrived while the director waited on step: it closes a
// shown window and releases its object while the plug-in answers in time, and
// otherwise ends the plug-in, whose object goes with it.
int endRequested(AutomationClient& client, const EndSignals& endSignals, QTextStream& err, const QString& step,
                 bool windowShown)
{
    // This must come before any other call: the received signal stays set, and until endBy() marks
    // the client as ending, every further unanswered wait would stop at once with EndRequested.
    client.endBy(QDeadlineTimer(releaseTimeMs));
    // Read before the calls below, since release() can clear the path even when it reports a
    // failure.
    const bool hadObject = client.hasObject();
    if (windowShown) {
        err << "lns: closing the window\n";
        err.flush();
        // Hiding and releasing share the one 1200 ms deadline. If either fails, the code below
        // goes on to end the plug-in without trying the release again.
        if (client.setProperty(QStringLiteral("Visible"), false) && client.release())
            return DirectorOk;
    }
    err << "lns: " << step << ": ended by " << EndSignals::name(endSignals.received()) << "; ";
    const qint64 pid = client.pluginProcess();
    if (!hadObject) {
        err << "the plug-in made no object for this director\n";
    } else if (!windowShown && client.release()) {
        err << "the plug-in's object was released\n";
    } else if (client.lastWait() == AutomationClient::Wait::BusGone) {
        err << "the session bus went away; the plug-in was left as it is, with the object\n";
    } else {
        // The first deadline may be used up by now, so ending the process gets its own 500 ms.
        // endPlugin() returns false at once when the process id is unknown.
        client.endBy(QDeadlineTimer(endTimeMs));
        if (client.endPlugin())
            err << "the plug-in did not answer in time; its process " << pid << " was ended, the object with it\n";
        else if (pid > 0)
            err << "the plug-in did not answer in time; its process " << pid << " and the object were left\n";
        else
            err << "the plug-in did not answer in time; the object was left\n";
    }
    err.flush();
    return DirectorFailed;
}

// Prints why a call failed: an automation error as received, anything else
// with the tool's prefix.
int failed(AutomationClient& client, const DirectorRequest& request, QTextStream& err, const QString& step,
           bool windowShown = false)
{
    // The kind of wait is looked at before lastError(), because a pause() cut short sets
    // lastWait() but leaves the stored error as it was.
    switch (client.lastWait()) {
    case AutomationClient::Wait::BusGone:
        return busGone(client, err, step);
    case AutomationClient::Wait::EndRequested:
        // The client reports EndRequested only when it was given end signals, and runDirector()
        // gives it this same pointer, so it is not null here.
        return endRequested(client, *request.endSignals, err, step, windowShown);
    case AutomationClient::Wait::Answered:
    case AutomationClient::Wait::TimeUp:
        break;
    }
    // A reference into the client, not a copy: release() may overwrite the error, so the message
    // is written before it is called.
    const QDBusMessage& e = client.lastError();
    if (client.lastErrorIsAutomationError())
        err << e.errorMessage() << '\n';
    else
        err << "lns: " << step << ": " << e.errorMessage() << " (" << e.errorName() << ")\n";
    err.flush();
    client.release();
    return DirectorFailed;
}

// The bus started the plug-in, and it ended before it made its object: the
// usual cause is a plug-in that needs a display and found none.
bool endedAtItsStart(const QDBusMessage& error)
{
    return error.errorName() == QLatin1String("org.freedesktop.DBus.Error.Spawn.ChildExited")
        || error.errorName() == QLatin1String("org.freedesktop.DBus.Error.Spawn.ChildSignaled");
}

int explainEndAtStart(const QDBusMessage& error, QTextStream& err)
{
    err << "lns: cannot create the plug-in's object: the plug-in ended at its start (" << error.errorMessage()
        << "); a plug-in started by the bus needs a display in the bus's environment: DISPLAY, or"
           " QT_QPA_PLATFORM=offscreen to show nothing (what the plug-in said is in the bus's log)\n";
    err.flush();
    return DirectorFailed;
}

// The bus found no activation file for the plug-in: says where this
// environment keeps it (where /regplugin writes it) and why the bus may look
// elsewhere.
void explainActivation(QTextStream& err, const QString& busName, const QString& program)
{
    const QString file = activationFilePath(busName);
    const QString folder = activationFolder();
    // Works on the text alone, so the folder need not exist: /x/share/dbus-1/services becomes
    // /x/share.
    const QString dataHome = QDir::cleanPath(folder + QStringLiteral("/../.."));   // above dbus-1/services
    if (QFileInfo::exists(file))
        err << "lns: the activation file " << file << " is there, but the session bus does not look in " << folder
            << ": a bus reads the dbus-1/services folders of XDG_DATA_HOME and XDG_DATA_DIRS as they were when it"
               " started; start the session bus with XDG_DATA_HOME="
            << dataHome << ", or register the plug-in with the XDG_DATA_HOME the bus started with\n";
    else
        err << "lns: there is no activation file " << file << " (registering the plug-in writes it to " << folder
            << "): register the plug-in again (" << program << " /regplugin) with the XDG_DATA_HOME the session bus"
               " started with\n";
    err.flush();
}

} // namespace

QString pluginKey(const QString& pluginName)
{
    return QStringLiteral("SOFTWARE\\LonWorks\\LCA\\Plug-Ins\\") + pluginName;
}

// Works in two passes: options are picked out wherever they stand, then the remaining words are
// read in order. "P --network N configure a/b" leaves P, configure and a/b, which gives network N,
// command 13, object type 7 and path a/b.
std::optional<DirectorRequest> parseDirectorArguments(const QStringList& args, QString* error)
{
    DirectorRequest request;
    QStringList positional;
    // Kept apart from request.objectType, whose default 0 could not tell a given "--type 0" from
    // no --type.
    std::optional<int> type;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // Takes the next argument and moves i past it, so the loop does not read it again as an
        // option. It is taken whatever it looks like: "--network --show" names a network "--show".
        // The reference a still means the option afterwards.
        auto value = [&]() -> std::optional<QString> {
            if (i + 1 >= args.size())
                return std::nullopt;
            return args[++i];
        };
        if (a == QLatin1String("--network") || a == QLatin1String("--interface")) {
            const auto v = value();
            if (!v)
                return bad(error, QStringLiteral("%1 needs a value").arg(a));
            (a == QLatin1String("--network") ? request.network : request.interfaceName) = *v;
        } else if (a == QLatin1String("--command") || a == QLatin1String("--type")) {
            const auto v = value();
            const auto n = v ? number(*v) : std::nullopt;
            // A missing value and one that is not a number end in the same message.
            if (!n)
                return bad(error, QStringLiteral("%1 needs a number").arg(a));
            (a == QLatin1String("--command") ? request.commandId : type) = *n;
        } else if (a == QLatin1String("--remote")) {
            request.remote = true;
        } else if (a == QLatin1String("--show")) {
            request.show = true;
        } else if (a.startsWith(QLatin1String("--"))) {
            return bad(error, QStringLiteral("unknown option %1").arg(a));
        } else {
            positional << a;
        }
    }
    if (positional.isEmpty())
        return bad(error, QStringLiteral("no plug-in name given"));
    request.pluginName = positional.takeFirst();

    // With --command there is no command word, so the first word after the plug-in name is already
    // the path: "P --command 13 --type 7 a/b". Without a path, value(0) gives an empty string.
    if (request.commandId) {
        if (!type)
            return bad(error, QStringLiteral("--command needs --type"));
        if (positional.size() > 1)
            return bad(error, QStringLiteral("too many arguments"));
        request.objectType = *type;
        request.objectPath = positional.value(0);
        return request;
    }
    if (type)
        return bad(error, QStringLiteral("--type needs --command"));
    if (positional.isEmpty())
        return request;
    const QString command = positional.takeFirst();
    // register and deregister act on the open network and take no path.
    const bool takesPath = command == QLatin1String("configure");
    // Checked before the command word itself: "P register x" has one word too many, and "P foo x"
    // is reported the same way, not as an unknown command.
    if (positional.size() > (takesPath ? 1 : 0))
        return bad(error, QStringLiteral("too many arguments"));
    request.objectPath = positional.value(0);
    if (command == QLatin1String("configure")) {
        if (request.objectPath.isEmpty())
            return bad(error, QStringLiteral("configure needs the device's path"));
        request.commandId = configureCommand;
        request.objectType = applicationDevice;
    } else if (command == QLatin1String("register")) {
        request.commandId = registerCommand;
    } else if (command == QLatin1String("deregister")) {
        request.commandId = deregisterCommand;
    } else {
        return bad(error, QStringLiteral("unknown command %1 (configure, register, deregister)").arg(command));
    }
    return request;
}

int runDirector(const DirectorRequest& request, QTextStream& err)
{
    Registry registry;
    const auto entry = registry.value(Hive::LocalMachine, pluginKey(request.pluginName), QStringLiteral(""));
    // A missing entry, one of another type and an empty text all give an empty progId, which skips
    // the program lookup and ends in the "not registered" message.
    const QString progId = entry && entry->type == RegType::String ? entry->text() : QString();
    const QString program = progId.isEmpty() ? QString() : registeredProgram(progId);
    if (program.isEmpty()) {
        err << "lns: the plug-in '" << request.pluginName
            << "' is not registered; register it by running its program with /regplugin\n";
        err.flush();
        return DirectorBadInput;
    }
    // The mark's presence alone stops the run, before the bus could start the plug-in. Its text
    // only chooses the command to suggest: "1" adds /deregmode:1.
    if (const auto mark = registry.value(Hive::LocalMachine, pluginKey(request.pluginName),
                                         QString::fromLatin1(pluginDeregistrationMark))) {
        const QString deregister = mark->text() == QLatin1String("1") ? QStringLiteral(" /deregplugin /deregmode:1")
                                                                       : QStringLiteral(" /deregplugin");
        err << "lns: the deregistration of the plug-in '" << request.pluginName << "' has not finished; run '"
            << program << deregister << "' to finish it, or '" << program << " /regplugin' to keep the plug-in\n";
        err.flush();
        return DirectorBadInput;
    }

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        err << "lns: no session bus: " << bus.lastError().message() << '\n';
        err.flush();
        return DirectorFailed;
    }
    const QString busName = busNameForProgId(progId);
    AutomationClient client(bus, busName, request.endSignals);
    if (!client.create()) {
        if (client.lastWait() == AutomationClient::Wait::Answered && endedAtItsStart(client.lastError()))
            return explainEndAtStart(client.lastError(), err);
        const int status = failed(client, request, err, QStringLiteral("cannot create the plug-in's object"));
        // The error is still the one from create(): with no object made, the release() inside
        // failed() returns without a call.
        if (client.lastError().errorName() == QDBusError::errorString(QDBusError::ServiceUnknown))
            explainActivation(err, busName, program);
        return status;
    }
    if (request.interfaceName && !client.setProperty(QStringLiteral("NetworkInterfaceName"), *request.interfaceName))
        return failed(client, request, err, QStringLiteral("NetworkInterfaceName"));
    if (request.remote && !client.setProperty(QStringLiteral("Remote"), true))
        return failed(client, request, err, QStringLiteral("Remote"));
    if (request.network && !client.setProperty(QStringLiteral("networkName"), *request.network))
        return failed(client, request, err, QStringLiteral("networkName"));
    // The cast to short makes the object type a 16-bit integer on the bus; a plain int would be
    // sent as a 32-bit one.
    if (request.commandId
        && !client.call(QStringLiteral("SendCommand"),
                        {*request.commandId, QVariant::fromValue(short(request.objectType)), request.objectPath}))
        return failed(client, request, err, QStringLiteral("SendCommand"));
    if (request.show) {
        // The window counts as shown even if this call fails, since a signal can cut the wait
        // after the plug-in has acted on it; endRequested() then hides the window first.
        if (!client.setProperty(QStringLiteral("Visible"), true))
            return failed(client, request, err, QStringLiteral("Visible"), true);
        err << "lns: the window is shown; waiting until it is closed\n";
        err.flush();
        // The close box only hides the window while a director holds it.
        for (;;) {
            // Visible is polled, so a closed window is noticed after about 250 ms at most, plus
            // the call. A signal or a lost bus ends the pause early.
            const auto visible = client.property(QStringLiteral("Visible"));
            if (!visible)
                return failed(client, request, err, QStringLiteral("Visible"), true);
            if (!visible->toBool())
                break;
            if (!client.pause(250))
                return failed(client, request, err, QStringLiteral("Visible"), true);
        }
    }
    // A release cut short by a signal keeps the object path, so endRequested() can try it again
    // under its deadline.
    if (!client.release())
        return failed(client, request, err, QStringLiteral("ReleaseObject"));
    return DirectorOk;
}

} // namespace lns
