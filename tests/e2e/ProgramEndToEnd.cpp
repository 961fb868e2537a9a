/*
 * Runs the built programs as child processes and drives one plug-in on a bus of the test's own,
 * partly through the lns command line and partly by direct D-Bus calls. setUp() has to come first,
 * as it fills the installation and opens the connection that later members call over. The
 * environment set for the bus reaches only plug-ins started afterwards; answerDialogs() builds on
 * that, and dialogsShown() reads the record back from the same root. Whether a plug-in has ended
 * is asked by its bus name or by its process in /proc, which can outlive the name.
 */
#include "ProgramEndToEnd.h"

#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QDir>
#include <QFile>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>

namespace lnstest {

Outcome runProgram(const QString& program, const QStringList& args, const QProcessEnvironment& environment)
{
    QProcess p;
    p.setProcessEnvironment(environment);
    p.start(builtProgram(program), args);
    Outcome r;
    // Also false when the program could not be started. Either way the caller gets the Outcome as
    // constructed, status -1 with no output; the second wait collects the killed child.
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    // A crash has no exit code of its own, so it is reported as -1 and cannot pass for a status a
    // program returned.
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

EndToEndProgram demoProgram(const QString& model, const QString& deviceName)
{
    // The copy is needed because replace() works in place and model is used again below.
    // "KT-Sorvik" becomes "KT_Sorvik.LNSPlugInAPI".
    const QString progId = QString(model).replace(QLatin1Char('-'), QLatin1Char('_')) + QStringLiteral(".LNSPlugInAPI");
    return {model, model + QStringLiteral(" PlugIn"), progId,
            QStringLiteral(LNS_SOURCE_DIR "/platform/demo/") + model + QStringLiteral(".json"), deviceName, model};
}

ProgramSession::ProgramSession(EndToEndProgram p)
    : program(std::move(p))
{
}

void ProgramSession::setUp()
{
    // A failed ASSERT leaves only this function, so the steps after it, the connection included,
    // do not happen.
    ASSERT_TRUE(bus.isRunning());
    ASSERT_EQ(runProgram("lns", {"setup"}).status, 0);
    const Outcome reg = runProgram(program.program, {"/regplugin"});
    ASSERT_EQ(reg.status, 0) << reg.err.toStdString();
    ASSERT_EQ(runProgram("lns", {"net", "create", "Demo"}).status, 0);
    const Outcome add = runProgram("lns", {"device", "add", "Demo", program.deviceName, "--description", program.description});
    ASSERT_EQ(add.status, 0) << add.err.toStdString();
    connection = bus.connect(QStringLiteral("e2e"));
}

Outcome ProgramSession::director(const QStringList& args) const
{
    return runProgram(QStringLiteral("lns"), QStringList{QStringLiteral("director"), program.pluginName} + args);
}

QString ProgramSession::appsOf(const QString& network) const
{
    return runProgram(QStringLiteral("lns"), {QStringLiteral("apps"), network}).out;
}

bool ProgramSession::pluginRunning()
{
    // Asks who owns the name, which does not start the plug-in the way a call to it would.
    return connection.interface()->isServiceRegistered(program.busName).value();
}

bool ProgramSession::waitUntil(const std::function<bool()>& condition)
{
    QDeadlineTimer deadline(60000);
    // The condition is tried before the clock is looked at, so one that already holds returns at
    // once. One that blocks is not interrupted.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}

void ProgramSession::setPluginEnvironment(const QMap<QString, QString>& variables)
{
    // Without the registration Qt cannot put the map into a message.
    qDBusRegisterMetaType<QMap<QString, QString>>();
    auto m = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                            QStringLiteral("org.freedesktop.DBus"),
                                            QStringLiteral("UpdateActivationEnvironment"));
    m.setArguments({QVariant::fromValue(variables)});
    const QDBusMessage reply = connection.call(m);
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
}

void ProgramSession::answerDialogs(const QStringList& answers)
{
    const QString answersFile = root.file(QStringLiteral("dialog-answers"));
    const QString shownFile = root.file(QStringLiteral("dialogs-shown"));
    QFile::remove(shownFile);
    QFile file(answersFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const QString& a : answers)
        file.write(a.toUtf8() + '\n');
    // Closed before the bus learns the path, so a plug-in started next finds all answers written
    // out.
    file.close();
    setPluginEnvironment({{QStringLiteral("LNS_DIALOG_ANSWERS"), answersFile},
                          {QStringLiteral("LNS_DIALOGS_SHOWN"), shownFile}});
}

QStringList ProgramSession::dialogsShown() const
{
    QFile file(root.file(QStringLiteral("dialogs-shown")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    lines.removeAll(QString());
    return lines;
}

QList<qint64> ProgramSession::pluginProcesses()
{
    // The bus tells every program it starts its own address.
    const QByteArray starter = "DBUS_STARTER_ADDRESS=" + bus.address().toUtf8();
    QList<qint64> running;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool numeric = false;
        const qint64 pid = entry.toLongLong(&numeric);
        QFile environment(QStringLiteral("/proc/%1/environ").arg(entry));
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        // A process may end between the listing and the opening, and the environment of other
        // users' processes is not readable; both are passed over.
        if (!numeric || !environment.open(QIODevice::ReadOnly) || !stat.open(QIODevice::ReadOnly))
            continue;
        if (!environment.readAll().split('\0').contains(starter))
            continue;
        // "pid (name) state ...": an ended process waiting for its parent is gone.
        const QByteArray text = stat.readAll();
        // The name in brackets may itself hold blanks and brackets, so the state is found from the
        // last one: in "812 (a) b) S 1" it is two characters on, "S".
        if (text.mid(text.lastIndexOf(')') + 2, 1) != "Z")
            running << pid;
    }
    return running;
}

bool ProgramSession::noPluginLeft()
{
    if (waitUntil([&] { return pluginProcesses().isEmpty(); }))
        return true;
    // Listed anew, since some may have ended after the last look. The result stays false after the
    // kill, so the test still reports them.
    for (qint64 pid : pluginProcesses())
        ::kill(pid_t(pid), SIGKILL);
    return false;
}

void ProgramSession::expectRegisteredConfiguredAndShown()
{
    const Outcome registered = director({"--network", "Demo", "register"});
    ASSERT_EQ(registered.status, 0) << registered.err.toStdString();
    const QString app = QStringLiteral("template\t") + program.templateName
                        + QStringLiteral("\tTALV Linwave GmbH Configure\t") + program.busName
                        + QStringLiteral("\t13\t7\t-");
    EXPECT_TRUE(appsOf("Demo").contains(app)) << appsOf("Demo").toStdString();

    auto call = [&](const QString& path, const QString& interface, const QString& member, const QVariantList& args) {
        auto m = QDBusMessage::createMethodCall(program.busName, path, interface, member);
        m.setArguments(args);
        return connection.call(m, QDBus::Block, -1);
    };
    // Set takes its value as a D-Bus variant, hence QDBusVariant inside the QVariant.
    auto set = [&](const QString& path, const char* property, const QVariant& value) {
        return call(path, "org.freedesktop.DBus.Properties", "Set",
                    {"LNS.LNSPlugInAPI", QString::fromLatin1(property), QVariant::fromValue(QDBusVariant(value))});
    };
    const QDBusMessage created = call("/", "LNS.PlugInFactory", "CreateObject", {});
    ASSERT_EQ(created.type(), QDBusMessage::ReplyMessage) << created.errorMessage().toStdString();
    const QString path = created.arguments().value(0).value<QDBusObjectPath>().path();
    ASSERT_EQ(set(path, "networkName", QStringLiteral("Demo")).type(), QDBusMessage::ReplyMessage);
    // The type number is wrapped in qint16 because D-Bus arguments are typed: 13 travels as 32
    // bits, 7 as 16.
    const QDBusMessage sent =
        call(path, "LNS.LNSPlugInAPI", "SendCommand", {13, qint16(7), QStringLiteral("Demo/Demo/") + program.deviceName});
    ASSERT_EQ(sent.type(), QDBusMessage::ReplyMessage) << sent.errorMessage().toStdString();
    ASSERT_EQ(set(path, "Visible", true).type(), QDBusMessage::ReplyMessage);
    const QDBusMessage visible = call(path, "org.freedesktop.DBus.Properties", "Get", {"LNS.LNSPlugInAPI", "Visible"});
    ASSERT_EQ(visible.type(), QDBusMessage::ReplyMessage);
    EXPECT_TRUE(visible.arguments().value(0).value<QDBusVariant>().variant().toBool());

    // Hidden before the release: a window still shown would keep the plug-in running and the wait
    // below would time out.
    ASSERT_EQ(set(path, "Visible", false).type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(call("/", "LNS.PlugInFactory", "ReleaseObject", {QVariant::fromValue(QDBusObjectPath(path))}).type(),
              QDBusMessage::ReplyMessage);
    EXPECT_TRUE(waitUntil([&] { return !pluginRunning(); }));
}

} // namespace lnstest
