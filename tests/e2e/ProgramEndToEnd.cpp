#include "ProgramEndToEnd.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

namespace lnstest {

Outcome runProgram(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(builtProgram(program), args);
    Outcome r;
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

ProgramSession::ProgramSession(EndToEndProgram p)
    : program(std::move(p))
{
}

void ProgramSession::setUp()
{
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
    return connection.interface()->isServiceRegistered(program.busName).value();
}

bool ProgramSession::waitUntil(const std::function<bool()>& condition)
{
    QDeadlineTimer deadline(60000);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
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
    auto set = [&](const QString& path, const char* property, const QVariant& value) {
        return call(path, "org.freedesktop.DBus.Properties", "Set",
                    {"LNS.LNSPlugInAPI", QString::fromLatin1(property), QVariant::fromValue(QDBusVariant(value))});
    };
    const QDBusMessage created = call("/", "LNS.PlugInFactory", "CreateObject", {});
    ASSERT_EQ(created.type(), QDBusMessage::ReplyMessage) << created.errorMessage().toStdString();
    const QString path = created.arguments().value(0).value<QDBusObjectPath>().path();
    ASSERT_EQ(set(path, "networkName", QStringLiteral("Demo")).type(), QDBusMessage::ReplyMessage);
    const QDBusMessage sent =
        call(path, "LNS.LNSPlugInAPI", "SendCommand", {13, qint16(7), QStringLiteral("Demo/Demo/") + program.deviceName});
    ASSERT_EQ(sent.type(), QDBusMessage::ReplyMessage) << sent.errorMessage().toStdString();
    ASSERT_EQ(set(path, "Visible", true).type(), QDBusMessage::ReplyMessage);
    const QDBusMessage visible = call(path, "org.freedesktop.DBus.Properties", "Get", {"LNS.LNSPlugInAPI", "Visible"});
    ASSERT_EQ(visible.type(), QDBusMessage::ReplyMessage);
    EXPECT_TRUE(visible.arguments().value(0).value<QDBusVariant>().variant().toBool());

    ASSERT_EQ(set(path, "Visible", false).type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(call("/", "LNS.PlugInFactory", "ReleaseObject", {QVariant::fromValue(QDBusObjectPath(path))}).type(),
              QDBusMessage::ReplyMessage);
    EXPECT_TRUE(waitUntil([&] { return !pluginRunning(); }));
}

} // namespace lnstest
