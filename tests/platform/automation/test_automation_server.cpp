// The automation runtime on a bus of the test's own: a factory, objects with
// properties and methods, automation errors, release, and calls one at a time.
#include "BusCalls.h"

#include "platform/automation/AutomationServer.h"
#include "support/PrivateBus.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using lns::AutomationServer;

const QString busName = QStringLiteral("KT_Probe.LNSPlugInAPI");
const QString objectInterface = QStringLiteral("LNS.LNSPlugInAPI");

// The fixture owns the one Record, and probes write to it through a raw pointer, so the count and
// the log can still be read once the probes are gone.
struct Record {
    int alive = 0;
    QStringList log;
    // Wait and the destructor of Probe use this without a null check, so SetUp fills it before the
    // first object is created.
    AutomationServer* server = nullptr;
    bool giveUpNameOnLastRelease = false;
};

// The member table is built once in the constructor. Its functions capture this, so the table is
// good only while the probe stays at its address; the factories create it on the heap and hand
// over the pointer.
class Probe final : public lns::AutomationObject {
public:
    explicit Probe(Record* record) : m_record(record)
    {
        // Counted up here and down in the destructor, so alive is the number of probes that exist
        // now, whichever server or director they belong to.
        ++m_record->alive;
        m_members.name = objectInterface;
        // Each entry holds a name, a declared type, a getter and a setter. The four differ in the
        // setter: two convert and store, the one of Name throws, and Fixed has an empty one, which
        // the server reports as read-only.
        m_members.properties = {
            {QStringLiteral("Visible"), QMetaType::fromType<bool>(), [this] { return QVariant(m_visible); },
             [this](const QVariant& v) { m_visible = v.toBool(); }},
            {QStringLiteral("Left"), QMetaType::fromType<int>(), [this] { return QVariant(m_left); },
             [this](const QVariant& v) { m_left = v.toInt(); }},
            {QStringLiteral("Name"), QMetaType::fromType<QString>(), [] { return QVariant(QStringLiteral("Probe")); },
             [](const QVariant&) {
                 // A setter that exists but throws takes another way than an empty one: the client
                 // gets LNS.AutomationError, with the number, the source and the text joined in
                 // its message.
                 throw lns::LnsError(20002, QStringLiteral("Attempt to write to read-only property"),
                                     QStringLiteral("KT-Probe PlugIn"));
             }},
            {QStringLiteral("Fixed"), QMetaType::fromType<QString>(), [] { return QVariant(QStringLiteral("x")); }, {}},
        };
        // The declared argument types are what the server checks a call against, so the functions
        // below read a[0] to a[2] without checking the count or the types again.
        m_members.methods = {
            {QStringLiteral("SendCommand"),
             {{QStringLiteral("commandId"), QMetaType::fromType<int>()},
              {QStringLiteral("objectClassId"), QMetaType::fromType<short>()},
              {QStringLiteral("objectName"), QMetaType::fromType<QString>()}},
             [this](const QVariantList& a) {
                 // Logged before the test for 99, so a failing command leaves its line too. The
                 // object name is filled in last, so a percent sign in it is not taken for a place
                 // marker.
                 m_record->log << QStringLiteral("SendCommand %1 %2 %3")
                                      .arg(a[0].toInt())
                                      .arg(a[1].value<short>())
                                      .arg(a[2].toString());
                 if (a[0].toInt() == 99)
                     throw lns::LnsError(20003, QStringLiteral("Command not supported"), QStringLiteral("KT-Probe PlugIn"));
             }},
            {QStringLiteral("Wait"), {}, [this](const QVariantList&) {
                 // A long command that lets pending events run until another call has come in.
                 m_record->log << QStringLiteral("Wait begins");
                 // A second call waiting at the server is the only way out of this loop, so a test
                 // that calls Wait must send another call without first waiting for the answer to
                 // this one.
                 while (m_record->server->waitingCalls() == 0)
                     QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
                 m_record->log << QStringLiteral("Wait ends");
             }},
        };
    }
    // The count falls before it is compared: of two probes, the first to go leaves 1 and the name
    // stays, and the second leaves 0. The name is then given up from inside the release, while the
    // server is still busy with that call.
    ~Probe() override
    {
        // As a plug-in does whose last director went: it decides to end.
        if (--m_record->alive == 0 && m_record->giveUpNameOnLastRelease)
            m_record->server->giveUpName();
    }
    const lns::AutomationInterface& members() const override { return m_members; }

private:
    // Not owned; the record has to outlive the probe, whose destructor still writes to it.
    Record* m_record;
    lns::AutomationInterface m_members;
    bool m_visible = false;
    int m_left = 0;
};

// Server and directors share one process and one thread of events, so the helpers send through
// lnstest::callAndWait; a blocking call would keep the server from ever answering.
class AutomationServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bus.isRunning());
        // The factory reads refuseNext each time it runs, not when the server is built, so a test
        // can make the next CreateObject fail after SetUp is done.
        server = std::make_unique<AutomationServer>(busName, [this]() -> std::unique_ptr<lns::AutomationObject> {
            if (refuseNext)
                throw lns::LnsError(6, QStringLiteral("Overflow"), QStringLiteral("KT-Probe PlugIn"));
            return std::make_unique<Probe>(&record);
        });
        record.server = server.get();
        // The server and the director get connections of their own, so the bus sees two clients,
        // and the server can tell one director from another.
        serverConnection = bus.connect(QStringLiteral("server"));
        QString error;
        ASSERT_TRUE(server->start(serverConnection, &error)) << error.toStdString();
        director = bus.connect(QStringLiteral("director"));
    }

    // The connection is a parameter because the server ties an object to its caller: the ownership
    // tests send the same request as somebody else.
    QDBusMessage factoryCall(QDBusConnection& c, const QString& member, const QVariantList& args = {})
    {
        auto m = QDBusMessage::createMethodCall(busName, QStringLiteral("/"), QStringLiteral("LNS.PlugInFactory"), member);
        m.setArguments(args);
        return lnstest::callAndWait(c, m);
    }

    QString create(QDBusConnection& c)
    {
        const QDBusMessage reply = factoryCall(c, QStringLiteral("CreateObject"));
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        // value(0) gives an invalid variant when the reply has no arguments, so a failed create
        // returns an empty path after the expectation above has recorded the error.
        return reply.arguments().value(0).value<QDBusObjectPath>().path();
    }

    QDBusMessage release(QDBusConnection& c, const QString& path)
    {
        // The wrapper makes the argument a D-Bus object path; a bare QString would go out as a
        // string.
        return factoryCall(c, QStringLiteral("ReleaseObject"), {QVariant::fromValue(QDBusObjectPath(path))});
    }

    // Returns the whole reply, so that a test can look at the error name as well as the value. The
    // value comes wrapped in a QDBusVariant and has to be unwrapped.
    QDBusMessage get(const QString& path, const QString& property)
    {
        auto m = QDBusMessage::createMethodCall(busName, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                QStringLiteral("Get"));
        m.setArguments({objectInterface, property});
        return lnstest::callAndWait(director, m);
    }

    QDBusMessage set(const QString& path, const QString& property, const QVariant& value)
    {
        auto m = QDBusMessage::createMethodCall(busName, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                QStringLiteral("Set"));
        // Set takes its third argument as a D-Bus variant. Without the QDBusVariant wrapper the
        // value would be sent as its bare type and the signature would not match.
        m.setArguments({objectInterface, property, QVariant::fromValue(QDBusVariant(value))});
        return lnstest::callAndWait(director, m);
    }

    // The C++ type of each argument decides its type on the bus: an int goes out as 32 bits and a
    // short as 16, which is why tests wrap the class id in short(7).
    QDBusMessage call(const QString& path, const QString& method, const QVariantList& args = {})
    {
        auto m = QDBusMessage::createMethodCall(busName, path, objectInterface, method);
        m.setArguments(args);
        return lnstest::callAndWait(director, m);
    }

    // Members are destroyed from the last to the first: the server, with the probes it still
    // holds, goes before the record they write to, and the bus goes last.
    lnstest::PrivateBus bus;
    Record record;
    bool refuseNext = false;
    std::unique_ptr<AutomationServer> server;
    // QDBusConnection has no default constructor. A name nobody has opened gives an unconnected
    // handle, which SetUp replaces.
    QDBusConnection serverConnection{QStringLiteral("none")};
    QDBusConnection director{QStringLiteral("none")};
};

TEST_F(AutomationServerTest, CreatesNumberedObjectsAndReleasesThem)
{
    const QString first = create(director);
    const QString second = create(director);
    EXPECT_EQ(first, QStringLiteral("/LNSPlugInAPI/1"));
    EXPECT_EQ(second, QStringLiteral("/LNSPlugInAPI/2"));
    EXPECT_EQ(record.alive, 2);

    EXPECT_EQ(release(director, first).type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(record.alive, 1);
    // The two errors differ by what was addressed: here the path of the call itself is gone, while
    // the second release reaches the factory, which is still there, with an argument that names no
    // object.
    EXPECT_EQ(get(first, QStringLiteral("Left")).errorName(), QStringLiteral("org.freedesktop.DBus.Error.UnknownObject"));
    EXPECT_EQ(release(director, first).errorName(), QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"));
}

TEST_F(AutomationServerTest, PropertiesAreReadAndWrittenThroughTheStandardInterface)
{
    const QString path = create(director);
    EXPECT_EQ(set(path, QStringLiteral("Visible"), true).type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(get(path, QStringLiteral("Visible")).arguments().value(0).value<QDBusVariant>().variant(), QVariant(true));
    // An integer of another width is taken, as late binding coerced it.
    EXPECT_EQ(set(path, QStringLiteral("Left"), QVariant::fromValue(short(120))).type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(get(path, QStringLiteral("Left")).arguments().value(0).value<QDBusVariant>().variant(), QVariant(120));
    // The setter's own toInt() would turn "far" into 0 without complaint, so the refusal has to
    // come from the server, which compares the value with the declared type.
    EXPECT_EQ(set(path, QStringLiteral("Left"), QStringLiteral("far")).errorName(),
              QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"));
    EXPECT_EQ(set(path, QStringLiteral("Fixed"), QStringLiteral("y")).errorName(),
              QStringLiteral("org.freedesktop.DBus.Error.PropertyReadOnly"));
    EXPECT_EQ(get(path, QStringLiteral("Nothing")).errorName(),
              QStringLiteral("org.freedesktop.DBus.Error.UnknownProperty"));
}

TEST_F(AutomationServerTest, APutThatFailsAnswersWithAnAutomationError)
{
    const QString path = create(director);
    const QDBusMessage reply = set(path, QStringLiteral("Name"), QStringLiteral("Other"));
    EXPECT_EQ(reply.errorName(), QStringLiteral("LNS.AutomationError"));
    EXPECT_EQ(reply.errorMessage(), QStringLiteral("20002 KT-Probe PlugIn: Attempt to write to read-only property"));
}

TEST_F(AutomationServerTest, MethodsTakeTheirArgumentsAndFailWithAutomationErrors)
{
    const QString path = create(director);
    EXPECT_EQ(call(path, QStringLiteral("SendCommand"), {13, QVariant::fromValue(short(7)), QStringLiteral("a/b")}).type(),
              QDBusMessage::ReplyMessage);
    const QDBusMessage failed = call(path, QStringLiteral("SendCommand"), {99, QVariant::fromValue(short(7)), QString()});
    EXPECT_EQ(failed.errorName(), QStringLiteral("LNS.AutomationError"));
    EXPECT_EQ(failed.errorMessage(), QStringLiteral("20003 KT-Probe PlugIn: Command not supported"));
    // An object type that does not fit in 16 bits is refused before the call.
    EXPECT_EQ(call(path, QStringLiteral("SendCommand"), {13, 70000, QString()}).errorName(),
              QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"));
    // Three calls leave two lines: 70000 is above 32767, the largest 16-bit value, so the third
    // never reached the function. The second line ends in a space because its object name is
    // empty.
    EXPECT_EQ(record.log, QStringList({QStringLiteral("SendCommand 13 7 a/b"), QStringLiteral("SendCommand 99 7 ")}));
}

TEST_F(AutomationServerTest, AFactoryThatFailsAnswersWithAnAutomationError)
{
    refuseNext = true;
    const QDBusMessage reply = factoryCall(director, QStringLiteral("CreateObject"));
    EXPECT_EQ(reply.errorName(), QStringLiteral("LNS.AutomationError"));
    EXPECT_EQ(reply.errorMessage(), QStringLiteral("6 KT-Probe PlugIn: Overflow"));
    // A factory that throws must not leave a numbered entry without an object behind.
    EXPECT_EQ(server->objectCount(), 0);
}

TEST_F(AutomationServerTest, OnlyTheCreatorUsesAndReleasesAnObject)
{
    const QString path = create(director);
    QDBusConnection other = bus.connect(QStringLiteral("other"));
    EXPECT_EQ(release(other, path).errorName(), QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"));
    // Built by hand because get() sends as the director, and this read has to come from the other
    // connection.
    auto m = QDBusMessage::createMethodCall(busName, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                            QStringLiteral("Get"));
    m.setArguments({objectInterface, QStringLiteral("Left")});
    EXPECT_EQ(lnstest::callAndWait(other, m).errorName(), QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"));
    EXPECT_EQ(record.alive, 1);
}

TEST_F(AutomationServerTest, ADirectorThatLeavesTheBusHasItsObjectsReleased)
{
    {
        // The handle lives in a block of its own because disconnectFromBus closes a connection
        // only when no QDBusConnection refers to it any more.
        QDBusConnection leaving = bus.connect(QStringLiteral("leaving"));
        create(leaving);
        create(leaving);
    }
    create(director);
    ASSERT_EQ(record.alive, 3);
    QDBusConnection::disconnectFromBus(QStringLiteral("leaving"));
    QEventLoop loop;
    // The server hears of the departure as an event, so the loop runs events until the count has
    // gone from 3 to 1: both objects of the leaving director are released and the other's stays.
    while (record.alive != 1)
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_EQ(server->objectCount(), 1);
}

TEST_F(AutomationServerTest, ACallArrivingDuringARunningCommandIsAnsweredAfterIt)
{
    const QString path = create(director);
    auto wait = QDBusMessage::createMethodCall(busName, path, objectInterface, QStringLiteral("Wait"));
    // Both calls are sent before any event loop runs. Wait starts first and spins until the server
    // counts SendCommand as waiting; then it returns, and SendCommand gets its turn.
    QDBusPendingCall running = director.asyncCall(wait, -1);
    auto m = QDBusMessage::createMethodCall(busName, path, objectInterface, QStringLiteral("SendCommand"));
    m.setArguments({13, QVariant::fromValue(short(7)), QStringLiteral("later")});
    QDBusPendingCall arriving = director.asyncCall(m, -1);
    EXPECT_EQ(lnstest::waitFor(arriving).type(), QDBusMessage::ReplyMessage);
    // Only the second answer was waited for; the first must already be here, since the server
    // answers in the order of the calls.
    EXPECT_TRUE(running.isFinished());
    // Had the second call run inside the first, its line would stand between "Wait begins" and
    // "Wait ends".
    EXPECT_EQ(record.log, QStringList({QStringLiteral("Wait begins"), QStringLiteral("Wait ends"),
                                       QStringLiteral("SendCommand 13 7 later")}));
}

// A server the bus started for a call that asks for no object says so once
// its time is up; a create counts from its arrival.
TEST_F(AutomationServerTest, AServerAskedForNoObjectInTimeSaysSo)
{
    // The last field is the expectation turned round: noObjectAsked must come where it is false
    // and stay away where it is true. A release reaches the factory but still counts as asking for
    // no object.
    const struct {
        const char* name;
        QString interface;
        QString member;
        QVariantList args;
        bool objectAsked;
    } cases[] = {
        {"no call", "", "", {}, false},
        {"an introspection", "org.freedesktop.DBus.Introspectable", "Introspect", {}, false},
        {"a release of no object", "LNS.PlugInFactory", "ReleaseObject",
         {QVariant::fromValue(QDBusObjectPath(QStringLiteral("/LNSPlugInAPI/9")))}, false},
        {"a create", "LNS.PlugInFactory", "CreateObject", {}, true},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Each case has a server with a name of its own, KT_Waiting1 to KT_Waiting4, and the same
        // text names its connection, so no case meets what another left.
        const QString name = QStringLiteral("KT_Waiting%1.LNSPlugInAPI").arg(++n);
        AutomationServer waiting(name, [this] { return std::make_unique<Probe>(&record); });
        QDBusConnection connection = bus.connect(name);
        ASSERT_TRUE(waiting.start(connection)) << c.name;
        bool said = false;
        QObject::connect(&waiting, &AutomationServer::noObjectAsked, [&said] { said = true; });
        waiting.expectObjectWithin(100);
        if (!c.member.isEmpty()) {
            auto m = QDBusMessage::createMethodCall(name, QStringLiteral("/"), c.interface, c.member);
            m.setArguments(c.args);
            lnstest::callAndWait(director, m);
        }
        QEventLoop pastTheTime;
        // The loop runs its full 400 ms in each case, well past the limit of 100 set above,
        // because the create case has to show that the signal stays away.
        QTimer::singleShot(400, &pastTheTime, &QEventLoop::quit);
        pastTheTime.exec();
        EXPECT_EQ(said, !c.objectAsked) << c.name;
        waiting.finish();
    }
}

TEST_F(AutomationServerTest, IntrospectionListsTheMembers)
{
    const QString path = create(director);
    auto m = QDBusMessage::createMethodCall(busName, path, QStringLiteral("org.freedesktop.DBus.Introspectable"),
                                            QStringLiteral("Introspect"));
    const QString xml = lnstest::callAndWait(director, m).arguments().value(0).toString();
    // The type letters are D-Bus codes: b for a boolean, n for a 16-bit integer, s for a string.
    // Fixed is listed with read access because its setter is empty.
    EXPECT_TRUE(xml.contains(QStringLiteral("<property name=\"Visible\" type=\"b\" access=\"readwrite\"/>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<arg name=\"objectClassId\" type=\"n\" direction=\"in\"/>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<property name=\"Fixed\" type=\"s\" access=\"read\"/>")));
}

TEST_F(AutomationServerTest, ALostBusReleasesEveryObjectAndSaysSo)
{
    create(director);
    QDBusConnection other = bus.connect(QStringLiteral("other"));
    create(other);
    ASSERT_EQ(record.alive, 2);
    bool lost = false;
    QObject::connect(server.get(), &AutomationServer::busLost, [&] { lost = true; });
    bus.stop();
    // Bounds the loop below to ten seconds, so a signal that never comes fails the test instead of
    // hanging it.
    QDeadlineTimer deadline(10000);
    while (!lost && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    EXPECT_TRUE(lost);
    EXPECT_EQ(record.alive, 0);
    EXPECT_EQ(server->objectCount(), 0);
    server->finish();
}

TEST_F(AutomationServerTest, ACallBehindTheLastReleaseFindsTheNameGivenUpNeverAMissingObject)
{
    // With this set, releasing the only probe makes its destructor give up the name in the middle
    // of the ReleaseObject call.
    record.giveUpNameOnLastRelease = true;
    const QString path = create(director);
    // Sent one after the other without waiting: the second reaches the
    // server while it ends.
    auto releaseCall = QDBusMessage::createMethodCall(busName, QStringLiteral("/"), QStringLiteral("LNS.PlugInFactory"),
                                                      QStringLiteral("ReleaseObject"));
    releaseCall.setArguments({QVariant::fromValue(QDBusObjectPath(path))});
    const QDBusPendingCall released = director.asyncCall(releaseCall, -1);
    const QDBusPendingCall created = director.asyncCall(
        QDBusMessage::createMethodCall(busName, QStringLiteral("/"), QStringLiteral("LNS.PlugInFactory"),
                                       QStringLiteral("CreateObject")),
        -1);
    EXPECT_EQ(lnstest::waitFor(released).type(), QDBusMessage::ReplyMessage);
    const QDBusMessage reply = lnstest::waitFor(created);
    ASSERT_EQ(reply.type(), QDBusMessage::ErrorMessage);
    // Refused as ending, or, once the name is gone, not delivered at all.
    EXPECT_TRUE(reply.errorName() == QStringLiteral("org.freedesktop.DBus.Error.NoServer")
                || reply.errorName() == QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown"))
        << reply.errorName().toStdString() << ": " << reply.errorMessage().toStdString();
    // The bus itself answers this question, so the result does not depend on the server, which is
    // ending.
    EXPECT_FALSE(director.interface()->isServiceRegistered(busName).value());
    // Still 0, so the create sent behind the release made no new probe.
    EXPECT_EQ(record.alive, 0);
}

TEST_F(AutomationServerTest, AFinishedServerRefusesCallsAndGivesUpItsName)
{
    const QString path = create(director);
    server->finish();
    // Asks only that no normal reply comes; which error the director sees is left open.
    EXPECT_NE(get(path, QStringLiteral("Left")).type(), QDBusMessage::ReplyMessage);
    EXPECT_FALSE(director.interface()->isServiceRegistered(busName).value());
}

} // namespace
