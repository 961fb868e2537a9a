// KT-Sorvik registered, started by the bus and driven by the director, in a
// bus and an installation of each test's own.
#include "ProgramEndToEnd.h"
#include "platform/automation/ServerRegistration.h"
#include "platform/registry/Registry.h"
#include "support/PrivateBus.h"
#include "support/TempRoot.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QDBusPendingCall>
#include <QThread>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <gtest/gtest.h>

namespace {

const QString plugin = QStringLiteral("KT-Sorvik PlugIn");
const QString busName = QStringLiteral("KT_Sorvik.LNSPlugInAPI");
// The path the director takes: "Demo/Demo/" ahead of the name the device was added under,
// "Floor1/Sorvik".
const QString device = QStringLiteral("Demo/Demo/Floor1/Sorvik");

using lnstest::Outcome;

Outcome run(const QString& program, const QStringList& args)
{
    // Run in the environment of the test process as it is at the call, so a qputenv() made by a
    // test reaches the program.
    return lnstest::runProgram(program, args);
}

// The last line the director wrote on stderr (the bus daemon may add its own lines).
QString lastLine(const QString& text)
{
    // Trimmed first: a line break at the end would otherwise make the last line an empty one.
    const QStringList lines = text.trimmed().split(QLatin1Char('\n'));
    return lines.isEmpty() ? QString() : lines.last().trimmed();
}

// Takes plugin and busName, so it has to stay below them: objects of one file are initialised in
// the order they are written.
const lnstest::EndToEndProgram Sorvik{QStringLiteral("KT-Sorvik"), plugin, busName,
                                      QStringLiteral(LNS_SOURCE_DIR "/platform/demo/KT-Sorvik.json"),
                                      QStringLiteral("Floor1/Sorvik"), QStringLiteral("KT-Sorvik")};

// Each test gets its own session and so its own root, bus and network "Demo" with one device. The
// plug-in is registered but not running when the body starts; the first call to its bus name
// starts it.
class DirectorEndToEnd : public ::testing::Test {
protected:
    void SetUp() override { session.setUp(); }

    Outcome director(const QStringList& args) { return session.director(args); }
    bool pluginRunning() { return session.pluginRunning(); }
    static bool waitUntil(const std::function<bool()>& condition) { return lnstest::ProgramSession::waitUntil(condition); }

    // The objects the plug-in serves now, by their numbers.
    QString objectNodes()
    {
        // Introspects the parent path, where an object being served shows as a child "<node
        // name=". The call starts the plug-in if it is not running, so it is of use only while
        // something else keeps it alive.
        auto m = QDBusMessage::createMethodCall(busName, QStringLiteral("/LNSPlugInAPI"),
                                                QStringLiteral("org.freedesktop.DBus.Introspectable"),
                                                QStringLiteral("Introspect"));
        const QDBusMessage reply = connection.call(m);
        return reply.arguments().value(0).toString();
    }

    // Declared ahead of the references below, which are bound to its members and are initialised
    // in the order of declaration.
    lnstest::ProgramSession session{Sorvik};
    lnstest::TempRoot& root = session.root;
    lnstest::PrivateBus& bus = session.bus;
    QDBusConnection& connection = session.connection;
};

TEST_F(DirectorEndToEnd, RegistrationWritesTheTenValuesAndTheActivationFile)
{
    lns::Registry registry;
    const QString key = QStringLiteral("SOFTWARE\\LonWorks\\LCA\\Plug-Ins\\KT-Sorvik PlugIn");
    EXPECT_EQ(registry.valueNames(lns::Hive::LocalMachine, key).size(), 10);
    // The value without a name holds the bus name, the same name the activation file is called
    // after.
    EXPECT_EQ(registry.value(lns::Hive::LocalMachine, key, QString())->text(), busName);
    EXPECT_EQ(registry.value(lns::Hive::LocalMachine, key, QStringLiteral("Description"))->text(),
              QStringLiteral("Configuration tool for KT-Sorvik devices"));
    QFile file(bus.serviceFolder() + QStringLiteral("/KT_Sorvik.LNSPlugInAPI.service"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(file.readAll())
                    .contains(QStringLiteral("Exec=") + lnstest::builtProgram(QStringLiteral("KT-Sorvik"))
                              + QStringLiteral(" /automation\n")));
}

// The bus starts the program from a path holding everything its activation
// files escape: blanks, quotes, a backslash, a tab and a line break.
TEST_F(DirectorEndToEnd, TheBusStartsAProgramWhosePathNeedsEscaping)
{
    QTemporaryDir place;
    // "$HOME" and "#1" are meant as plain characters of the folder's name; if either were expanded
    // or read as a comment, the bus would start another path or none.
    const QString folder = place.filePath(QStringLiteral("it's a \\ \"dir\" $HOME #1\tand\nmore"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // A link gives the program a second path without copying it. The process keeps the link's path
    // as its first argument, so the check further down can tell it from the one setUp()
    // registered.
    const QString link = folder + QStringLiteral("/KT-Sorvik");
    ASSERT_TRUE(QFile::link(lnstest::builtProgram(QStringLiteral("KT-Sorvik")), link));
    QString error;
    // Registers the same bus name again, now with the link's path, before anything has started the
    // plug-in; a running one would answer the call and the new path would go untried.
    ASSERT_TRUE(lns::registerServer(busName, link, &error)) << error.toStdString();

    auto call = [&](const QString& member, const QVariantList& args) {
        auto m = QDBusMessage::createMethodCall(busName, "/", "LNS.PlugInFactory", member);
        m.setArguments(args);
        return connection.call(m);
    };
    const QDBusMessage created = call("CreateObject", {});
    ASSERT_EQ(created.type(), QDBusMessage::ReplyMessage) << created.errorMessage().toStdString();
    const auto pid = connection.interface()->servicePid(busName);
    ASSERT_TRUE(pid.isValid());
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid.value()));
    ASSERT_TRUE(cmdline.open(QIODevice::ReadOnly));
    const QList<QByteArray> argv = cmdline.readAll().split('\0');
    EXPECT_EQ(QFile::decodeName(argv.value(0)), link);
    EXPECT_EQ(argv.value(1), QByteArray("/automation"));
    EXPECT_EQ(call("ReleaseObject", {QVariant::fromValue(created.arguments().value(0).value<QDBusObjectPath>())}).type(),
              QDBusMessage::ReplyMessage);
    EXPECT_TRUE(waitUntil([&] { return !pluginRunning(); }));
}

TEST_F(DirectorEndToEnd, ConfigureReachesTheDemoDeviceAndTheLastReleaseEndsThePlugIn)
{
    const Outcome r = director({"--network", "Demo", "configure", device});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // The director releases its object on the way out and was not told to show the window, so
    // nothing holds the plug-in any more.
    EXPECT_TRUE(waitUntil([&] { return !pluginRunning(); }));
}

TEST_F(DirectorEndToEnd, ErrorsArriveAsThePlugInSentThem)
{
    // A message is the error number, the plug-in's name and its text. The fourth case names a
    // device that exists but no network, and gets the same 20005 as a device that is missing.
    const QList<std::pair<QStringList, QString>> cases = {
        {{"--command", "99", "--type", "7", device}, "20003 KT-Sorvik PlugIn: Command not supported"},
        {{"--command", "13", "--type", "8", device}, "20004 KT-Sorvik PlugIn: Object type not supported for this command"},
        {{"--network", "Demo", "configure", "Demo/Demo/Floor1/Missing"}, "20005 KT-Sorvik PlugIn: Object not found"},
        {{"configure", device}, "20005 KT-Sorvik PlugIn: Object not found"},
        {{"--network", "Missing"}, "20006 KT-Sorvik PlugIn: Cannot open the network Missing"},
    };
    for (const auto& [args, message] : cases) {
        const Outcome r = director(args);
        EXPECT_EQ(r.status, 1) << args.join(' ').toStdString();
        EXPECT_EQ(lastLine(r.err), message) << args.join(' ').toStdString();
    }
}

TEST_F(DirectorEndToEnd, APlugInThatIsNotRegisteredIsStatusTwo)
{
    const Outcome r = run("lns", {"director", "KT-Nothing PlugIn"});
    // Status 2 stands for a plug-in that is not registered, against 1 for an error the plug-in
    // sent. The second half deregisters one that was known a moment before and expects the same
    // answer.
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("is not registered")));
    ASSERT_EQ(run("KT-Sorvik", {"/deregplugin"}).status, 0);
    EXPECT_EQ(director({}).status, 2);
}

// The plug-in registered, and the director run, where the bus does not look
// for activation files (a data folder set after the bus started): the error
// names the folder the activation file went to.
TEST_F(DirectorEndToEnd, AnActivationTheBusCannotFindNamesTheFolderOfTheActivationFile)
{
    // Run while the data folder is still the bus's, so that the activation file setUp() wrote is
    // the one taken away.
    ASSERT_EQ(run("KT-Sorvik", {"/deregplugin", "/deregmode:-1"}).status, 0);
    const QTemporaryDir elsewhere;
    const QByteArray busDataHome = qgetenv("XDG_DATA_HOME");
    // Changes this process and the programs it starts from here on. The bus is already running
    // with the old value and goes on looking in its own folder.
    qputenv("XDG_DATA_HOME", elsewhere.path().toLocal8Bit());
    const QString folder = elsewhere.path() + QStringLiteral("/dbus-1/services");
    const QString file = folder + QStringLiteral("/KT_Sorvik.LNSPlugInAPI.service");
    struct Case {
        const char* what;
        bool registered;   // /regplugin ran with the other data folder
        QString said;
    };
    // The order counts: the second case first clears away what the first one registered.
    const Case cases[] = {
        {"registered elsewhere", true,
         QStringLiteral("lns: the activation file ") + file + QStringLiteral(" is there, but the session bus does not look in ")
             + folder},
        {"registered with the bus's folder only", false,
         QStringLiteral("lns: there is no activation file ") + file + QStringLiteral(" (registering the plug-in writes it to ")
             + folder + QLatin1Char(')')},
    };
    for (const Case& c : cases) {
        if (c.registered) {
            ASSERT_EQ(run("KT-Sorvik", {"/regplugin"}).status, 0) << c.what;
        } else {
            // These steps leave a registry entry with no activation file in either folder: the
            // file in the other folder goes with the deregistration, the plug-in is registered
            // into the bus's folder, and the file written there is deleted. After that the
            // variable points elsewhere again, so the director looks for the file in that folder.
            ASSERT_EQ(run("KT-Sorvik", {"/deregplugin", "/deregmode:-1"}).status, 0) << c.what;
            qputenv("XDG_DATA_HOME", busDataHome);
            ASSERT_EQ(run("KT-Sorvik", {"/regplugin"}).status, 0) << c.what;
            ASSERT_TRUE(QFile::remove(bus.serviceFolder() + QStringLiteral("/KT_Sorvik.LNSPlugInAPI.service")));
            qputenv("XDG_DATA_HOME", elsewhere.path().toLocal8Bit());
        }
        const Outcome r = director({"--network", "Demo", "configure", device});
        EXPECT_EQ(r.status, 1) << c.what;
        EXPECT_TRUE(r.err.contains(QStringLiteral("The name KT_Sorvik.LNSPlugInAPI was not provided by any .service files")))
            << c.what << ": " << r.err.toStdString();
        EXPECT_TRUE(lastLine(r.err).startsWith(c.said)) << c.what << ": " << r.err.toStdString();
        EXPECT_FALSE(pluginRunning()) << c.what;
    }
    // The variable belongs to the whole test process, so it is put back before the next test.
    qputenv("XDG_DATA_HOME", busDataHome);
}

TEST_F(DirectorEndToEnd, AKilledDirectorHasItsObjectReleased)
{
    QProcess shown;
    shown.start(lnstest::builtProgram(QStringLiteral("lns")),
                {QStringLiteral("director"), plugin, QStringLiteral("--show")});
    // Killed only once the window is shown: a director killed before that
    // leaves a hidden window, and the plug-in ends with its object.
    QByteArray said;
    // No event loop runs here, so waitForReadyRead() is what moves the child's output along. It is
    // gathered in said because the message may arrive in pieces.
    ASSERT_TRUE(waitUntil([&] {
        shown.waitForReadyRead(10);
        said += shown.readAllStandardError();
        return said.contains("the window is shown");
    }));
    ASSERT_TRUE(pluginRunning() && objectNodes().contains(QStringLiteral("<node name=")));
    // Unlike terminate(), this leaves the director no chance to release its object itself, so the
    // release seen next has to come about without it.
    shown.kill();
    shown.waitForFinished();
    EXPECT_TRUE(waitUntil([&] { return !objectNodes().contains(QStringLiteral("<node name=")); }));
    // The window it showed keeps the plug-in; a director that hides it and leaves ends it.
    ASSERT_TRUE(pluginRunning());
    auto call = [&](const QString& path, const QString& interface, const QString& member, const QVariantList& args) {
        auto m = QDBusMessage::createMethodCall(busName, path, interface, member);
        m.setArguments(args);
        return connection.call(m);
    };
    // A second object in the same instance. Hiding the window through it hides the one the killed
    // director had shown, so the window belongs to the plug-in and not to an object; once it is
    // hidden, this object is the last hold on the process.
    const QDBusMessage created = call("/", "LNS.PlugInFactory", "CreateObject", {});
    ASSERT_EQ(created.type(), QDBusMessage::ReplyMessage);
    const QDBusObjectPath path = created.arguments().value(0).value<QDBusObjectPath>();
    EXPECT_EQ(call(path.path(), "org.freedesktop.DBus.Properties", "Set",
                   {"LNS.LNSPlugInAPI", "Visible", QVariant::fromValue(QDBusVariant(false))})
                  .type(),
              QDBusMessage::ReplyMessage);
    EXPECT_EQ(call("/", "LNS.PlugInFactory", "ReleaseObject", {QVariant::fromValue(path)}).type(),
              QDBusMessage::ReplyMessage);
    EXPECT_TRUE(waitUntil([&] { return !pluginRunning(); }));
}

TEST_F(DirectorEndToEnd, ADirectorToldToEndClosesTheWindowAndThePlugInEnds)
{
    QProcess shown;
    shown.start(lnstest::builtProgram(QStringLiteral("lns")),
                {QStringLiteral("director"), plugin, QStringLiteral("--network"), QStringLiteral("Demo"),
                 QStringLiteral("--show"), QStringLiteral("configure"), device});
    QByteArray said;
    ASSERT_TRUE(waitUntil([&] {
        shown.waitForReadyRead(10);
        said += shown.readAllStandardError();
        return said.contains("the window is shown");
    }));
    // Asks the director to end, which it can answer with an orderly exit: status 0, a normal exit
    // and a line about closing the window.
    shown.terminate();
    ASSERT_TRUE(shown.waitForFinished(60000));
    said += shown.readAllStandardError();
    EXPECT_EQ(shown.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(shown.exitCode(), 0) << said.toStdString();
    EXPECT_TRUE(said.contains("closing the window")) << said.toStdString();
    EXPECT_TRUE(waitUntil([&] { return !pluginRunning(); }));
}

TEST_F(DirectorEndToEnd, APropertyPutAnswersWithItsAutomationError)
{
    // Name is read-only: the put's error reaches the director like a method's.
    auto create = QDBusMessage::createMethodCall(busName, "/", "LNS.PlugInFactory", "CreateObject");
    const QDBusMessage created = connection.call(create);
    ASSERT_EQ(created.type(), QDBusMessage::ReplyMessage) << created.errorMessage().toStdString();
    const QDBusObjectPath path = created.arguments().value(0).value<QDBusObjectPath>();
    auto put = QDBusMessage::createMethodCall(busName, path.path(), "org.freedesktop.DBus.Properties", "Set");
    put.setArguments({"LNS.LNSPlugInAPI", "Name", QVariant::fromValue(QDBusVariant(QStringLiteral("x")))});
    const QDBusMessage reply = connection.call(put);
    EXPECT_EQ(reply.errorName(), QStringLiteral("LNS.AutomationError"));
    EXPECT_EQ(reply.errorMessage(), QStringLiteral("20002 KT-Sorvik PlugIn: Attempt to write to read-only property"));
    auto release = QDBusMessage::createMethodCall(busName, "/", "LNS.PlugInFactory", "ReleaseObject");
    release.setArguments({QVariant::fromValue(path)});
    EXPECT_EQ(connection.call(release).type(), QDBusMessage::ReplyMessage);
    EXPECT_TRUE(waitUntil([&] { return !pluginRunning(); }));
}

// The Supported Commands in the network databases: commands 50 and 51 through
// the director, and the sweep of every network when the plug-in is deregistered.
const QString sorvikApp = QStringLiteral("template\tKT-Sorvik\tTALV Linwave GmbH Configure\tKT_Sorvik.LNSPlugInAPI\t13\t7\t-");

QString appsOf(const QString& network)
{
    return run(QStringLiteral("lns"), {QStringLiteral("apps"), network}).out;
}

TEST_F(DirectorEndToEnd, RegisterPutsTheApplicationOnTheDemoTemplateAndDeregisterTakesItAway)
{
    const Outcome registered = director({"--network", "Demo", "register"});
    ASSERT_EQ(registered.status, 0) << registered.err.toStdString();
    // Equality after trimming, not contains(): this line must be the only application in the
    // network.
    EXPECT_EQ(appsOf("Demo").trimmed(), sorvikApp);
    const Outcome deregistered = director({"--network", "Demo", "deregister"});
    ASSERT_EQ(deregistered.status, 0) << deregistered.err.toStdString();
    EXPECT_FALSE(appsOf("Demo").contains(busName));
    // Only the application is taken away; the device template stays listed.
    EXPECT_TRUE(run("lns", {"templates", "Demo"}).out.startsWith("KT-Sorvik\t9C4B7205140A0400\t1"));
}

TEST_F(DirectorEndToEnd, DeregPlugInRemovesTheApplicationFromEveryNetworkAndTheEntry)
{
    ASSERT_EQ(run("lns", {"net", "create", "Second"}).status, 0);
    // The same description and name as in "Demo", so both networks know the template the
    // application is put on.
    ASSERT_EQ(run("lns", {"device", "add", "Second", "Floor1/Sorvik", "--description",
                          QStringLiteral(LNS_SOURCE_DIR "/platform/demo/KT-Sorvik.json")})
                  .status,
              0);
    for (const char* network : {"Demo", "Second"}) {
        ASSERT_EQ(director({"--network", network, "register"}).status, 0) << network;
        ASSERT_TRUE(appsOf(network).contains(sorvikApp)) << network;
    }
    const Outcome r = run("KT-Sorvik", {"/deregplugin"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_FALSE(appsOf("Demo").contains(busName));
    EXPECT_FALSE(appsOf("Second").contains(busName));
    EXPECT_FALSE(lns::Registry().keyExists(lns::Hive::LocalMachine,
                                           QStringLiteral("SOFTWARE\\LonWorks\\LCA\\Plug-Ins\\KT-Sorvik PlugIn")));
    EXPECT_FALSE(QFile::exists(bus.serviceFolder() + QStringLiteral("/KT_Sorvik.LNSPlugInAPI.service")));
}

TEST_F(DirectorEndToEnd, DeregPlugInReportsANetworkItCannotSweepOnStderrAndStillDeregisters)
{
    ASSERT_EQ(director({"--network", "Demo", "register"}).status, 0);
    ASSERT_EQ(run("lns", {"net", "create", "Broken"}).status, 0);
    // The second network's database is no database any more.
    const QString database = root.file(QStringLiteral("lns/network-2.db"));
    // "Broken" was created second, hence network-2.db here and "network #2" in the message below.
    // The side files go too, or SQLite could bring back content from them.
    for (const QString& file : {database, database + "-wal", database + "-shm"})
        QFile::remove(file);
    QFile broken(database);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("this is not a database, only text");
    broken.close();

    const Outcome r = run("KT-Sorvik", {"/deregplugin"});
    // Status 1 reports the network that could not be swept, while the rest is carried through:
    // "Demo" is cleared and the registry entry is gone.
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains("Unable to deregister Supported Commands:\nCannot open the network #2: ")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("Plug-in KT-Sorvik PlugIn deregistered")) << r.err.toStdString();
    EXPECT_FALSE(appsOf("Demo").contains(busName));
    EXPECT_FALSE(lns::Registry().keyExists(lns::Hive::LocalMachine,
                                           QStringLiteral("SOFTWARE\\LonWorks\\LCA\\Plug-Ins\\KT-Sorvik PlugIn")));
}

} // namespace

// The whole path an installer takes: the plug-in registered (SetUp), its
// Supported Commands registered in the network, then a director's configure
// command with the window shown.
TEST_F(DirectorEndToEnd, RegisteredCommandsThenConfigureShowsTheWindow)
{
    session.expectRegisteredConfiguredAndShown();
}

// A plug-in started by the bus and its bus: the session ends under it, or a
// director arrives just as it ends.
class PlugInAndItsBus : public DirectorEndToEnd {
protected:
    QDBusMessage call(const QString& path, const QString& interface, const QString& member, const QVariantList& args = {})
    {
        auto m = QDBusMessage::createMethodCall(busName, path, interface, member);
        m.setArguments(args);
        return connection.call(m);
    }
    QDBusObjectPath createObject()
    {
        const QDBusMessage created = call("/", "LNS.PlugInFactory", "CreateObject");
        EXPECT_EQ(created.type(), QDBusMessage::ReplyMessage) << created.errorMessage().toStdString();
        return created.arguments().value(0).value<QDBusObjectPath>();
    }
    qint64 pluginPid()
    {
        // Gives 0 when nobody owns the name, which is why the tests check for more than 0 before
        // they rely on it.
        const auto pid = connection.interface()->servicePid(busName);
        return pid.isValid() ? qint64(pid.value()) : 0;
    }
    // A process that has ended, or ended and waits for its parent, is gone.
    static bool processGone(qint64 pid)
    {
        // A file that cannot be opened, or that gives no text because the process ended between
        // open and read, counts as gone.
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return true;
        const QByteArray text = stat.readAll();
        const int close = text.lastIndexOf(')');
        return close < 0 || text.mid(close + 2, 1) == "Z";
    }
    // The test never leaves the plug-in running, whatever it found.
    void endForGood(qint64 pid)
    {
        // kill() with 0 would signal the test's own process group, so a pid that was never found
        // must not get through.
        if (pid > 0 && !processGone(pid))
            ::kill(pid_t(pid), SIGKILL);
    }
};

TEST_F(PlugInAndItsBus, WithItsWindowHiddenItEndsWhenItsBusGoes)
{
    // The object is kept on purpose: with it unreleased, the loss of the bus is what has to end
    // the plug-in.
    createObject();
    const qint64 pid = pluginPid();
    ASSERT_GT(pid, 0);
    // The pid has to be known by now; without its bus the name can no longer be looked up.
    bus.stop();
    EXPECT_TRUE(waitUntil([&] { return processGone(pid); }));
    endForGood(pid);
}

TEST_F(PlugInAndItsBus, WithItsWindowShownItOutlivesItsBus)
{
    const QDBusObjectPath path = createObject();
    ASSERT_EQ(call(path.path(), "org.freedesktop.DBus.Properties", "Set",
                   {"LNS.LNSPlugInAPI", "Visible", QVariant::fromValue(QDBusVariant(true))})
                  .type(),
              QDBusMessage::ReplyMessage);
    const qint64 pid = pluginPid();
    ASSERT_GT(pid, 0);
    bus.stop();
    // The user still works in the window; it ends when they close it.
    QThread::msleep(1500);
    // That something does not happen cannot be polled for, hence the fixed pause before one look.
    EXPECT_FALSE(processGone(pid));
    // Nobody closes the window here, so the process has to be killed.
    endForGood(pid);
}

namespace {

// Calls that ask for no object: a call for an object of an instance that has
// ended, an introspection.
struct NoObjectCall {
    const char* name;
    QString path;
    QString interface;
    QString member;
    QVariantList args;
    // Empty where the call succeeds, as errorName() is for an ordinary reply.
    QString error;
};

QList<NoObjectCall> noObjectCalls()
{
    // A plug-in just started has made no object yet, so this path names none in it.
    const QString noObject = QStringLiteral("/LNSPlugInAPI/1");
    return {
        {"a release", "/", "LNS.PlugInFactory", "ReleaseObject", {QVariant::fromValue(QDBusObjectPath(noObject))},
         "org.freedesktop.DBus.Error.InvalidArgs"},
        {"a property", noObject, "org.freedesktop.DBus.Properties", "Get", {"LNS.LNSPlugInAPI", "Visible"},
         "org.freedesktop.DBus.Error.UnknownObject"},
        {"an introspection", "/", "org.freedesktop.DBus.Introspectable", "Introspect", {}, ""},
    };
}

} // namespace

// Started by the bus for a call that asks for no object, the plug-in answers
// it and ends by itself once its time is up; one that gets an object stays.
TEST_F(PlugInAndItsBus, AnActivationThatGetsNoObjectEndsWithinItsTime)
{
    // Set before the first call, as the variables reach only plug-ins the bus starts later. One
    // second keeps the test short.
    session.setPluginEnvironment({{QStringLiteral("LNS_PLUGIN_OBJECT_WAIT_MS"), QStringLiteral("1000")}});
    // Waiting for the process to go at the end of each turn makes the next call start a new one.
    for (const NoObjectCall& c : noObjectCalls()) {
        const QDBusMessage reply = call(c.path, c.interface, c.member, c.args);
        EXPECT_EQ(reply.errorName(), c.error) << c.name << ": " << reply.errorMessage().toStdString();
        const qint64 pid = pluginPid();
        ASSERT_GT(pid, 0) << c.name;
        EXPECT_TRUE(waitUntil([&] { return processGone(pid); })) << c.name;
        endForGood(pid);
    }

    const QDBusObjectPath path = createObject();
    const qint64 pid = pluginPid();
    ASSERT_GT(pid, 0);
    // Two and a half times the 1000 ms set above, so a plug-in that ended in spite of its object
    // would be gone by now.
    QThread::msleep(2500);
    EXPECT_FALSE(processGone(pid));
    EXPECT_EQ(call("/", "LNS.PlugInFactory", "ReleaseObject", {QVariant::fromValue(path)}).type(),
              QDBusMessage::ReplyMessage);
    EXPECT_TRUE(waitUntil([&] { return processGone(pid); }));
    endForGood(pid);
}

// The process, not only its bus name, is gone within its time, however long
// the font library would take to load its configuration: a plug-in that
// showed nothing needs none on its way out. The font configuration here is a
// pipe that no one writes until the check is over, so loading it never ends.
TEST_F(PlugInAndItsBus, AnActivationThatGetsNoObjectEndsWithinItsTimeWithoutLoadingFonts)
{
    const QString fonts = root.file(QStringLiteral("fonts.conf"));
    // Opening a pipe to read blocks until someone opens it to write, so a plug-in that loads the
    // font configuration hangs there and misses its time.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fonts).constData(), 0600), 0);
    constexpr int waitMs = 1000;
    // Start-up and ending on a busy machine, beside the plug-in's own time.
    constexpr int graceMs = 2000;
    session.setPluginEnvironment({{QStringLiteral("LNS_PLUGIN_OBJECT_WAIT_MS"), QString::number(waitMs)},
                                  {QStringLiteral("FONTCONFIG_FILE"), fonts}});
    // Lets every process that waits on the pipe read a configuration and go on.
    auto answerFontReaders = [&] {
        for (;;) {
            // Opened without blocking, a pipe nobody reads gives an error instead of waiting, and
            // that ends the loop.
            const int fd = ::open(QFile::encodeName(fonts).constData(), O_WRONLY | O_NONBLOCK);
            if (fd < 0)
                return;   // no reader left
            const char config[] = "<fontconfig></fontconfig>\n";
            // Less one, to leave out the zero that ends the string. The count written is not
            // needed: the loop ends on the missing reader, whatever a single write did.
            [[maybe_unused]] const ssize_t written = ::write(fd, config, sizeof config - 1);
            ::close(fd);
            // Gives the reader time to take the text and see the end of it before the pipe is
            // tried again.
            QThread::msleep(20);
        }
    };
    for (const NoObjectCall& c : noObjectCalls()) {
        const QDBusMessage reply = call(c.path, c.interface, c.member, c.args);
        EXPECT_EQ(reply.errorName(), c.error) << c.name << ": " << reply.errorMessage().toStdString();
        const qint64 pid = pluginPid();
        ASSERT_GT(pid, 0) << c.name;
        // 1000 + 2000 = 3000 ms from the reply. waitUntil() is no use here, as its limit of a
        // minute would let a late ending pass.
        QDeadlineTimer deadline(waitMs + graceMs);
        while (!processGone(pid) && !deadline.hasExpired())
            QThread::msleep(20);
        EXPECT_TRUE(processGone(pid)) << c.name << ": still running " << waitMs + graceMs << " ms after the call";
        // Has to come after the check: it frees a process caught on the pipe, and done earlier it
        // would hide the very thing being tested. It also lets such a process end before the next
        // turn.
        answerFontReaders();
        EXPECT_TRUE(waitUntil([&] { return processGone(pid); })) << c.name;
        endForGood(pid);
    }
}

TEST_F(PlugInAndItsBus, ADirectorArrivingAsTheLastReleaseEndsThePlugInGetsAPlugIn)
{
    for (int round = 0; round < 5; ++round) {
        const QDBusObjectPath path = createObject();
        const qint64 first = pluginPid();
        // Sent one after the other without waiting: the second reaches the
        // plug-in while it ends.
        auto release = QDBusMessage::createMethodCall(busName, "/", "LNS.PlugInFactory", "ReleaseObject");
        release.setArguments({QVariant::fromValue(path)});
        // Both calls go out on one connection, which keeps their order, so the release arrives
        // before the request for a new object.
        QDBusPendingCall released = connection.asyncCall(release, -1);
        QDBusPendingCall created =
            connection.asyncCall(QDBusMessage::createMethodCall(busName, "/", "LNS.PlugInFactory", "CreateObject"), -1);
        released.waitForFinished();
        created.waitForFinished();
        EXPECT_FALSE(released.isError()) << released.error().message().toStdString();
        QDBusMessage reply = created.reply();
        // An ending plug-in gives up its name before it refuses; asked again,
        // the bus starts a new one. Never a missing object.
        EXPECT_NE(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.UnknownObject"))
            << round << ": " << reply.errorMessage().toStdString();
        // Two outcomes are allowed: an object at once, or the NoServer refusal, after which the
        // same request made again has to succeed.
        if (reply.type() == QDBusMessage::ErrorMessage) {
            EXPECT_EQ(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.NoServer")) << round;
            reply = call("/", "LNS.PlugInFactory", "CreateObject");
        }
        ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << round << ": " << reply.errorMessage().toStdString();
        const QDBusObjectPath second = reply.arguments().value(0).value<QDBusObjectPath>();
        const qint64 now = pluginPid();
        EXPECT_EQ(call("/", "LNS.PlugInFactory", "ReleaseObject", {QVariant::fromValue(second)}).type(),
                  QDBusMessage::ReplyMessage);
        EXPECT_TRUE(waitUntil([&] { return !pluginRunning(); }));
        // The name goes before the process does, so the processes are awaited too; otherwise the
        // next round could begin beside a plug-in still ending.
        EXPECT_TRUE(waitUntil([&] { return processGone(first) && processGone(now); }));
    }
}

TEST_F(DirectorEndToEnd, ADevelopmentProgramIdWithoutAHexadecimalModelIsThePlugInsOwnError)
{
    auto call = [&](const QString& path, const QString& interface, const QString& member, const QVariantList& args) {
        auto m = QDBusMessage::createMethodCall(busName, path, interface, member);
        m.setArguments(args);
        return connection.call(m);
    };
    const QDBusMessage created = call("/", "LNS.PlugInFactory", "CreateObject", {});
    ASSERT_EQ(created.type(), QDBusMessage::ReplyMessage);
    const QString path = created.arguments().value(0).value<QDBusObjectPath>().path();
    // The id has sixteen places like the demo device's but ends in "ZZ", which is no hexadecimal
    // number. Setting it is accepted; the error comes only with the command sent afterwards.
    for (const auto& [property, value] : {std::pair<QString, QString>{"networkName", "Demo"},
                                          {"DevelopmentProgramId", "9C4B7205140A04ZZ"}})
        ASSERT_EQ(call(path, "org.freedesktop.DBus.Properties", "Set",
                       {"LNS.LNSPlugInAPI", property, QVariant::fromValue(QDBusVariant(value))})
                      .type(),
                  QDBusMessage::ReplyMessage)
            << property.toStdString();
    // short(0) is wrapped so that it travels as a 16-bit integer; a bare 0 would go as 32 bits.
    const QDBusMessage reply = call(path, "LNS.LNSPlugInAPI", "SendCommand", {50, QVariant::fromValue(short(0)), QString()});
    EXPECT_EQ(reply.errorName(), QStringLiteral("LNS.AutomationError"));
    // Number 5 comes with the same prefix as the plug-in's 2000x errors. The failure stays within
    // the call: the plug-in still answers the release that follows.
    EXPECT_EQ(reply.errorMessage(), QStringLiteral("5 KT-Sorvik PlugIn: Invalid procedure call or argument"));
    EXPECT_EQ(call("/", "LNS.PlugInFactory", "ReleaseObject", {QVariant::fromValue(QDBusObjectPath(path))}).type(),
              QDBusMessage::ReplyMessage);
    EXPECT_TRUE(waitUntil([&] { return !pluginRunning(); }));
}
