#include "platform/director/AutomationClient.h"

#include "platform/automation/AutomationError.h"
#include "platform/automation/AutomationServer.h"
#include "platform/director/EndSignals.h"

#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QEventLoop>
#include <QTimer>
#include <csignal>
#include <limits>

namespace lns {

namespace {
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString objectInterface = QStringLiteral("LNS.LNSPlugInAPI");
const QString busDaemon = QStringLiteral("org.freedesktop.DBus");
// libdbus reads the largest timeout as "wait for ever".
constexpr int noTimeout = std::numeric_limits<int>::max();
// How often a director that ends a plug-in looks whether it has left the bus.
constexpr int goneCheckMs = 20;

bool isError(const QDBusMessage& reply, QDBusError::ErrorType type)
{
    return reply.type() == QDBusMessage::ErrorMessage && reply.errorName() == QDBusError::errorString(type);
}
} // namespace

AutomationClient::AutomationClient(QDBusConnection connection, QString busName, const EndSignals* endSignals)
    : m_connection(std::move(connection)), m_busName(std::move(busName)), m_endSignals(endSignals)
{
}

std::optional<AutomationClient::Wait> AutomationClient::endOfWait(const QDBusPendingCall* call) const
{
    // A lost bus answers every call still waiting with "disconnected".
    if (call && call->isFinished())
        return isError(call->reply(), QDBusError::Disconnected) ? Wait::BusGone : Wait::Answered;
    if (!m_connection.isConnected())
        return Wait::BusGone;
    if (!m_ending && m_endSignals && m_endSignals->received() != 0)
        return Wait::EndRequested;
    if (m_deadline.hasExpired())
        return Wait::TimeUp;
    return std::nullopt;
}

AutomationClient::Wait AutomationClient::waitFor(const QDBusPendingCall* call, int milliseconds)
{
    if (const auto ended = endOfWait(call))
        return *ended;
    QEventLoop loop;
    std::optional<QDBusPendingCallWatcher> watcher;
    if (call) {
        watcher.emplace(*call);
        QObject::connect(&*watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
    }
    if (m_endSignals && !m_ending)
        QObject::connect(m_endSignals, &EndSignals::requested, &loop, &QEventLoop::quit);
    qint64 limit = call ? -1 : milliseconds;
    if (!m_deadline.isForever())
        limit = limit < 0 ? m_deadline.remainingTime() : std::min(limit, m_deadline.remainingTime());
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    if (limit >= 0)
        timer.start(int(limit));
    loop.exec();
    if (const auto ended = endOfWait(call))
        return *ended;
    // Only the timer is left: a pause has had its time, a call has run out of it.
    return call ? Wait::TimeUp : Wait::Answered;
}

QDBusMessage AutomationClient::sendAndWait(const QDBusMessage& call)
{
    const QDBusPendingCall pending = m_connection.asyncCall(call, noTimeout);
    m_wait = waitFor(&pending, -1);
    switch (m_wait) {
    case Wait::Answered:
        return pending.reply();
    case Wait::BusGone:
        return call.createErrorReply(QDBusError::Disconnected, QStringLiteral("the session bus went away"));
    case Wait::EndRequested:
        return call.createErrorReply(QDBusError::Other, QStringLiteral("the director was told to end"));
    case Wait::TimeUp:
        break;
    }
    return call.createErrorReply(QDBusError::NoReply, QStringLiteral("no answer in the time left"));
}

QDBusMessage AutomationClient::send(const QString& path, const QString& interface, const QString& member,
                                    const QVariantList& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(m_peer.isEmpty() ? m_busName : m_peer, path, interface, member);
    call.setArguments(arguments);
    return sendAndWait(call);
}

QDBusMessage AutomationClient::askBus(const QString& member, const QVariantList& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(busDaemon, QStringLiteral("/org/freedesktop/DBus"), busDaemon, member);
    call.setArguments(arguments);
    return sendAndWait(call);
}

bool AutomationClient::ok(const QDBusMessage& reply)
{
    if (reply.type() == QDBusMessage::ReplyMessage)
        return true;
    m_error = reply;
    return false;
}

bool AutomationClient::lastErrorIsAutomationError() const
{
    return m_error.errorName() == QLatin1String(automationErrorName);
}

bool AutomationClient::create()
{
    QDBusMessage reply = send(QStringLiteral("/"), QString::fromLatin1(AutomationServer::factoryInterface),
                              QStringLiteral("CreateObject"), {});
    // A plug-in that was ending when the call reached it has given up its
    // name before refusing: asked again, the bus starts a new one.
    if (isError(reply, QDBusError::NoServer) && m_wait == Wait::Answered)
        reply = send(QStringLiteral("/"), QString::fromLatin1(AutomationServer::factoryInterface),
                     QStringLiteral("CreateObject"), {});
    if (!ok(reply))
        return false;
    m_path = reply.arguments().value(0).value<QDBusObjectPath>().path();
    m_peer = reply.service();
    // Which process serves the object, for a director that has to end it.
    const QDBusMessage pid = askBus(QStringLiteral("GetConnectionUnixProcessID"), {m_peer});
    m_pid = pid.type() == QDBusMessage::ReplyMessage ? pid.arguments().value(0).toLongLong() : 0;
    if (m_wait != Wait::Answered) {
        m_error = pid;
        return false;
    }
    return true;
}

bool AutomationClient::setProperty(const QString& name, const QVariant& value)
{
    return ok(send(m_path, propertiesInterface, QStringLiteral("Set"),
                   {objectInterface, name, QVariant::fromValue(QDBusVariant(value))}));
}

std::optional<QVariant> AutomationClient::property(const QString& name)
{
    const QDBusMessage reply = send(m_path, propertiesInterface, QStringLiteral("Get"), {objectInterface, name});
    if (!ok(reply))
        return std::nullopt;
    return reply.arguments().value(0).value<QDBusVariant>().variant();
}

bool AutomationClient::call(const QString& method, const QVariantList& arguments)
{
    return ok(send(m_path, objectInterface, method, arguments));
}

bool AutomationClient::release()
{
    if (m_path.isEmpty())
        return true;
    const QString path = m_path;
    const QDBusMessage reply = send(QStringLiteral("/"), QString::fromLatin1(AutomationServer::factoryInterface),
                                    QStringLiteral("ReleaseObject"), {QVariant::fromValue(QDBusObjectPath(path))});
    // Not answered: the object is still there.
    if (m_wait != Wait::Answered)
        return ok(reply);
    m_path.clear();
    if (reply.type() == QDBusMessage::ReplyMessage)
        return true;
    // A plug-in that is ending refuses every call; its objects end with it.
    if (isError(reply, QDBusError::NoServer))
        return true;
    // One that has ended is unknown to the bus. Asked about it once more, the
    // bus answers after every message it sent about that end, so none of them
    // is still being handled while the director ends.
    if (isError(reply, QDBusError::ServiceUnknown)) {
        askBus(QStringLiteral("NameHasOwner"), {m_peer});
        return true;
    }
    return ok(reply);
}

void AutomationClient::endBy(QDeadlineTimer deadline)
{
    m_deadline = deadline;
    m_ending = true;
}

bool AutomationClient::pause(int milliseconds)
{
    m_wait = waitFor(nullptr, milliseconds);
    return m_wait == Wait::Answered;
}

bool AutomationClient::endPlugin()
{
    if (m_pid <= 0 || m_peer.isEmpty())
        return false;
    auto onBus = [&] {
        const QDBusMessage reply = askBus(QStringLiteral("NameHasOwner"), {m_peer});
        return reply.type() != QDBusMessage::ReplyMessage || reply.arguments().value(0).toBool();
    };
    // A unique name is never given to another connection: while it is on
    // the bus, the process the bus named for it is still the plug-in.
    if (!onBus())
        return true;
    ::kill(pid_t(m_pid), SIGTERM);
    while (onBus()) {
        if (m_wait != Wait::Answered || !pause(goneCheckMs))
            return false;
    }
    m_path.clear();
    return true;
}

} // namespace lns
