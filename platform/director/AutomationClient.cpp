#include "platform/director/AutomationClient.h"

#include "platform/automation/AutomationError.h"
#include "platform/automation/AutomationServer.h"

#include <QDBusConnectionInterface>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <limits>

namespace lns {

namespace {
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString objectInterface = QStringLiteral("LNS.LNSPlugInAPI");
// libdbus reads the largest timeout as "wait for ever".
constexpr int noTimeout = std::numeric_limits<int>::max();
} // namespace

AutomationClient::AutomationClient(QDBusConnection connection, QString busName)
    : m_connection(std::move(connection)), m_busName(std::move(busName))
{
}

QDBusMessage AutomationClient::send(const QString& path, const QString& interface, const QString& member,
                                    const QVariantList& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(m_peer.isEmpty() ? m_busName : m_peer, path, interface, member);
    call.setArguments(arguments);
    return m_connection.call(call, QDBus::Block, noTimeout);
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
    if (reply.type() == QDBusMessage::ErrorMessage && reply.errorName() == QDBusError::errorString(QDBusError::NoServer))
        reply = send(QStringLiteral("/"), QString::fromLatin1(AutomationServer::factoryInterface),
                     QStringLiteral("CreateObject"), {});
    if (!ok(reply))
        return false;
    m_path = reply.arguments().value(0).value<QDBusObjectPath>().path();
    m_peer = reply.service();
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
    m_path.clear();
    const QDBusMessage reply = send(QStringLiteral("/"), QString::fromLatin1(AutomationServer::factoryInterface),
                                    QStringLiteral("ReleaseObject"), {QVariant::fromValue(QDBusObjectPath(path))});
    if (reply.type() == QDBusMessage::ReplyMessage)
        return true;
    // A plug-in that is ending refuses every call; its objects end with it.
    if (reply.errorName() == QDBusError::errorString(QDBusError::NoServer))
        return true;
    // One that has ended is unknown to the bus. Asked about it once more, the
    // bus answers after every message it sent about that end, so none of them
    // is still being handled while the director ends.
    if (reply.errorName() == QDBusError::errorString(QDBusError::ServiceUnknown)) {
        m_connection.interface()->isServiceRegistered(m_peer);
        return true;
    }
    return ok(reply);
}

} // namespace lns
