/*
 * Serves factory-made objects over D-Bus: a director creates, calls and releases them by path, and
 * each object belongs to the bus name that created it. Messages enter at handleMessage, wait in
 * one queue and are run one after another by runQueue, which passes them to handleCall. The
 * release of a vanished owner's objects and the handling of a lost bus go through the same queue,
 * so they do not cut into a running call. start has to succeed before calls can arrive; finish
 * gives up the bus name first and lets the calls still queued be answered.
 */
#include "platform/automation/AutomationServer.h"

#include "platform/automation/AutomationError.h"

#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QCoreApplication>
#include <QTimer>
#include <limits>

namespace lns {

namespace {

const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString introspectableInterface = QStringLiteral("org.freedesktop.DBus.Introspectable");

QString signatureOf(QMetaType type)
{
    return QString::fromLatin1(QDBusMetaType::typeToSignature(type));
}

bool inRange(qlonglong n, qlonglong low, qlonglong high)
{
    return n >= low && n <= high;
}

// A value from the bus as the member's type; numbers are taken from any
// integer type that holds them, as late binding coerced them.
bool convertValue(const QVariant& in, QMetaType type, QVariant* out)
{
    // An exact match is copied as it is. This is the one way in for a QString member, since the
    // switch below handles only bool, short and int.
    if (in.metaType() == type) {
        *out = in;
        return true;
    }
    const bool numeric = in.metaType().flags().testFlag(QMetaType::IsEnumeration)
                      || QMetaType::canConvert(in.metaType(), QMetaType::fromType<qlonglong>());
    bool ok = false;
    // QString also converts to qlonglong, so it is shut out by name: the text "5" leaves ok false
    // and is refused for a numeric member.
    const qlonglong n = numeric && in.metaType() != QMetaType::fromType<QString>() ? in.toLongLong(&ok) : 0;
    switch (type.id()) {
    case QMetaType::Bool:
        // Any nonzero whole number counts as true, so -1 and 2 both do.
        if (!ok)
            return false;
        *out = QVariant(n != 0);
        return true;
    case QMetaType::Short:
        // A number outside the member's range is refused, not cut down: 40000 fits an int but not
        // a short, which ends at 32767.
        if (!ok || !inRange(n, std::numeric_limits<short>::min(), std::numeric_limits<short>::max()))
            return false;
        *out = QVariant::fromValue(short(n));
        return true;
    case QMetaType::Int:
        if (!ok || !inRange(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()))
            return false;
        *out = QVariant(int(n));
        return true;
    default:
        return false;
    }
}

QDBusMessage invalidArguments(const QDBusMessage& call, const QString& text)
{
    return call.createErrorReply(QDBusError::InvalidArgs, text);
}

QString interfaceXml(const AutomationInterface& members)
{
    QString xml = QStringLiteral("  <interface name=\"%1\">\n").arg(members.name);
    for (const AutomationProperty& p : members.properties) {
        // An empty put function tests as false, so the property is announced as read-only; a Set
        // on it is refused in propertiesCall.
        const QString access = p.put ? QStringLiteral("readwrite") : QStringLiteral("read");
        xml += QStringLiteral("    <property name=\"%1\" type=\"%2\" access=\"%3\"/>\n")
                   .arg(p.name, signatureOf(p.type), access);
    }
    for (const AutomationMethod& m : members.methods) {
        xml += QStringLiteral("    <method name=\"%1\">\n").arg(m.name);
        for (const AutomationArgument& a : m.arguments)
            xml += QStringLiteral("      <arg name=\"%1\" type=\"%2\" direction=\"in\"/>\n")
                       .arg(a.name, signatureOf(a.type));
        xml += QStringLiteral("    </method>\n");
    }
    xml += QStringLiteral("  </interface>\n");
    return xml;
}

QString factoryXml()
{
    return QStringLiteral("  <interface name=\"%1\">\n"
                          "    <method name=\"CreateObject\">\n"
                          "      <arg name=\"object\" type=\"o\" direction=\"out\"/>\n"
                          "    </method>\n"
                          "    <method name=\"ReleaseObject\">\n"
                          "      <arg name=\"object\" type=\"o\" direction=\"in\"/>\n"
                          "    </method>\n"
                          "  </interface>\n")
        .arg(QString::fromLatin1(AutomationServer::factoryInterface));
}

} // namespace

// QDBusConnection has no default constructor, so the member starts as a named connection that is
// not connected, until start assigns the real one.
AutomationServer::AutomationServer(QString busName, AutomationFactory factory, QObject* parent)
    : QDBusVirtualObject(parent), m_busName(std::move(busName)), m_factory(std::move(factory)),
      m_connection(QStringLiteral("unconnected"))
{
}

AutomationServer::~AutomationServer()
{
    if (m_started)
        finish();
    // Objects still alive when the process ends (the user ended it from the
    // window while directors held objects) go without further calls.
    m_objects.clear();
}

QString AutomationServer::objectPath(int number)
{
    return QString::fromLatin1(objectFolder) + QLatin1Char('/') + QString::number(number);
}

bool AutomationServer::start(const QDBusConnection& connection, QString* error)
{
    m_connection = connection;
    // Every failure in start leaves through here, so that a server which did not get its name does
    // not stay registered at the root path.
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        m_connection.unregisterObject(QStringLiteral("/"));
        return false;
    };
    if (!m_connection.isConnected())
        return fail(QStringLiteral("no session bus: %1").arg(m_connection.lastError().message()));
    // With SubPath this one registration answers for the root and all paths below it, so created
    // objects need none of their own. It comes before the name is taken: a director may call as
    // soon as the name appears.
    if (!m_connection.registerVirtualObject(QStringLiteral("/"), this, QDBusConnection::SubPath))
        return fail(QStringLiteral("cannot serve objects on the bus"));
    // If another process holds the name, the request fails at once instead of waiting in line, and
    // start reports it.
    const auto reply = m_connection.interface()->registerService(
        m_busName, QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered)
        return fail(QStringLiteral("cannot take the bus name %1").arg(m_busName));

    m_watcher = new QDBusServiceWatcher(this);
    m_watcher->setConnection(m_connection);
    m_watcher->setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
    // The release is queued like a call, so an owner that vanishes does not have its objects
    // destroyed in the middle of a running one.
    connect(m_watcher, &QDBusServiceWatcher::serviceUnregistered, this,
            [this](const QString& owner) { enqueue([this, owner] { releaseObjectsOf(owner); }); });
    // Qt tells of a lost bus connection only through isConnected(); it is
    // looked at twice a second.
    m_connectionCheck = new QTimer(this);
    m_connectionCheck->setInterval(500);
    connect(m_connectionCheck, &QTimer::timeout, this, &AutomationServer::checkConnection);
    m_connectionCheck->start();
    m_started = true;
    return true;
}

void AutomationServer::checkConnection()
{
    if (m_connection.isConnected())
        return;
    // Stopped at the first sight of the loss, so that later ticks do not queue the release and
    // busLost again.
    m_connectionCheck->stop();
    // No director can reach this server again.
    enqueue([this] {
        // The owners are gathered first, because releaseObjectsOf erases from m_objects and would
        // spoil an iteration over it. An owner with several objects is listed once.
        QStringList owners;
        for (const auto& [number, entry] : m_objects)
            if (!owners.contains(entry.owner))
                owners << entry.owner;
        for (const QString& owner : owners)
            releaseObjectsOf(owner);
        Q_EMIT busLost();
    });
}

void AutomationServer::giveUpName()
{
    if (!m_started || m_nameGivenUp)
        return;
    // Set before the blocking call and the event delivery below, so that a nested call returns at
    // once.
    m_nameGivenUp = true;
    if (m_connection.isConnected()) {
        // The daemon answers only after it has handed this process every
        // message sent to the name before: those are taken in now and wait in
        // the queue, to be answered as refused.
        m_connection.interface()->unregisterService(m_busName);
        QCoreApplication::sendPostedEvents(this);
    }
    // From here on handleCall answers with NoServer and reaches no object.
    m_finished = true;
}

void AutomationServer::finish()
{
    // A server that was not started, or has finished already, has no name or registration to give
    // back. The mark still keeps expectObjectWithin's timer from emitting noObjectAsked.
    if (!m_started) {
        m_finished = true;
        return;
    }
    giveUpName();
    // When finish is called from within a task, for example by the release of the last object, the
    // runQueue loop already running takes the rest of the queue once that task returns.
    if (!m_busy)
        runQueue();
    if (m_connectionCheck)
        m_connectionCheck->stop();
    m_connection.unregisterObject(QStringLiteral("/"));
    // A call to the bus daemon comes back only after the daemon has read every
    // message sent before it, so every reply given so far is on its way.
    if (m_connection.isConnected())
        m_connection.interface()->isServiceRegistered(m_busName);
    // Tells the destructor that finish has been done.
    m_started = false;
}

// Reads the number from an object's path, with 0 meaning no object. After the prefix, "12" gives
// 12, while "12/x", "abc", "-3" and an empty rest all give 0.
int AutomationServer::objectNumber(const QString& path) const
{
    const QString prefix = QString::fromLatin1(objectFolder) + QLatin1Char('/');
    if (!path.startsWith(prefix))
        return 0;
    bool ok = false;
    const int n = path.mid(prefix.size()).toInt(&ok);
    return ok && n > 0 ? n : 0;
}

// Gives the inner XML for one path: the factory at the root, a child node for each live object at
// the object folder, and the member table at an object.
QString AutomationServer::introspect(const QString& path) const
{
    if (path == QLatin1String("/"))
        return factoryXml() + QStringLiteral("  <node name=\"LNSPlugInAPI\"/>\n");
    if (path == QLatin1String(objectFolder)) {
        QString xml;
        for (const auto& [number, entry] : m_objects)
            xml += QStringLiteral("  <node name=\"%1\"/>\n").arg(number);
        return xml;
    }
    // An unknown path gives empty text, so the caller of Introspect receives an empty node and not
    // an error.
    const auto it = m_objects.find(objectNumber(path));
    return it == m_objects.end() ? QString() : interfaceXml(it->second.object->members());
}

void AutomationServer::expectObjectWithin(int milliseconds)
{
    // The flag is looked at only when the time is up, and it stays set after a release, so an
    // object made and released within the time still counts. With this as context, the timer does
    // nothing once the server is gone.
    QTimer::singleShot(milliseconds, this, [this] {
        if (!m_objectAsked && !m_finished)
            Q_EMIT noObjectAsked();
    });
}

bool AutomationServer::handleMessage(const QDBusMessage& message, const QDBusConnection& connection)
{
    if (message.type() != QDBusMessage::MethodCallMessage)
        return false;
    // Noted on arrival: a create that waits in the queue counts already.
    if (message.path() == QLatin1String("/") && message.member() == QLatin1String("CreateObject"))
        m_objectAsked = true;
    QDBusConnection conn = connection;
    // The message and the connection are captured by value, because the task runs after this
    // function has returned. Returning true tells Qt that the call is taken care of, so Qt sends
    // no error of its own; the reply follows from handleCall.
    enqueue([this, message, conn] { handleCall(message, conn); });
    return true;
}

void AutomationServer::enqueue(std::function<void()> task)
{
    m_queue.append(std::move(task));
    // The bus hands this process no further message until this one is taken,
    // so calls run from the event loop, never from here. A call that arrives
    // while another one runs waits in the queue: the running call's loop picks
    // it up when it has answered.
    if (!m_busy && !m_scheduled) {
        // One pending run serves any number of tasks: three calls that arrive together schedule
        // runQueue once, and that run takes all three.
        m_scheduled = true;
        QMetaObject::invokeMethod(this, &AutomationServer::runQueue, Qt::QueuedConnection);
    }
}

void AutomationServer::runQueue()
{
    m_scheduled = false;
    // A task may turn an event loop that leads back here. The nested run leaves, and the outer
    // loop goes on in order of arrival.
    if (m_busy)
        return;
    m_busy = true;
    while (!m_queue.isEmpty()) {
        // Taken out before it runs: the task may append to m_queue, which can move the functions
        // stored there.
        const auto next = m_queue.takeFirst();
        next();
    }
    m_busy = false;
}

void AutomationServer::handleCall(const QDBusMessage& message, QDBusConnection connection)
{
    if (m_finished) {
        connection.send(message.createErrorReply(QDBusError::NoServer, QStringLiteral("the plug-in is ending")));
        return;
    }
    const QString path = message.path();
    // Answered before the path and owner checks, so a caller other than the owner can introspect
    // an object too.
    if (message.interface() == introspectableInterface && message.member() == QLatin1String("Introspect")) {
        const QString xml = QStringLiteral("<!DOCTYPE node PUBLIC \"-//freedesktop//DTD D-BUS Object "
                                           "Introspection 1.0//EN\" "
                                           "\"http://www.freedesktop.org/standards/dbus/1.0/introspect.dtd\">\n"
                                           "<node>\n")
                          + introspect(path) + QStringLiteral("</node>\n");
        connection.send(message.createReply(xml));
        return;
    }
    if (path == QLatin1String("/")) {
        // D-Bus lets a caller leave out the interface; at the root an empty one is taken as the
        // factory's.
        const bool factory = message.interface().isEmpty()
                          || message.interface() == QLatin1String(factoryInterface);
        if (factory && message.member() == QLatin1String("CreateObject"))
            return createObject(message, connection);
        if (factory && message.member() == QLatin1String("ReleaseObject"))
            return releaseObject(message, connection);
        connection.send(message.createErrorReply(QDBusError::UnknownMethod,
                                                 QStringLiteral("no method %1 at /").arg(message.member())));
        return;
    }
    const int number = objectNumber(path);
    // An object that existed when the call arrived may be gone by now, since a release ahead of it
    // in the queue has already run.
    if (number == 0 || m_objects.find(number) == m_objects.end()) {
        connection.send(message.createErrorReply(QDBusError::UnknownObject, QStringLiteral("no object %1").arg(path)));
        return;
    }
    objectCall(number, message, connection);
}

void AutomationServer::watchOwner(const QString& owner)
{
    // One watch serves all objects of an owner. releaseObject takes it away only with the owner's
    // last object.
    if (!m_watcher->watchedServices().contains(owner))
        m_watcher->addWatchedService(owner);
}

void AutomationServer::createObject(const QDBusMessage& message, QDBusConnection& connection)
{
    // For a received call, service() is the sender's unique bus name; the later owner checks
    // compare against it.
    const QString owner = message.service();
    std::unique_ptr<AutomationObject> object;
    try {
        object = m_factory();
    } catch (const LnsError& error) {
        connection.send(automationErrorReply(message, error));
        return;
    }
    // Taken only after the factory has succeeded, and not given out again after a release, so an
    // old path cannot reach a newer object.
    const int number = m_nextNumber++;
    m_objects.emplace(number, Entry{std::move(object), owner});
    // Watched before the check below: an owner that leaves from now on is reported by the watcher,
    // and one that left earlier is found by the check.
    watchOwner(owner);
    connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(objectPath(number)))));
    // A director that left before its object was made never releases it.
    const auto registered = connection.interface()->isServiceRegistered(owner);
    // An invalid answer says nothing about the owner, so the object is then kept.
    if (registered.isValid() && !registered.value())
        releaseObjectsOf(owner);
}

void AutomationServer::releaseObject(const QDBusMessage& message, QDBusConnection& connection)
{
    const QList<QVariant> args = message.arguments();
    // A missing or extra argument, a wrong type and a path outside the object folder all become 0
    // and end in the same "no such object" reply.
    const int number = args.size() == 1 && args[0].canConvert<QDBusObjectPath>()
                         ? objectNumber(args[0].value<QDBusObjectPath>().path())
                         : 0;
    const auto it = m_objects.find(number);
    if (it == m_objects.end()) {
        connection.send(invalidArguments(message, QStringLiteral("no such object")));
        return;
    }
    if (it->second.owner != message.service()) {
        connection.send(message.createErrorReply(QDBusError::AccessDenied,
                                                 QStringLiteral("the object belongs to another director")));
        return;
    }
    // The reply goes out first: releasing the last object may end the process.
    connection.send(message.createReply());
    // The object leaves the map before it is destroyed, so that code its destructor sets off no
    // longer finds it. The owner is copied, because erasing the entry destroys the original
    // string.
    std::unique_ptr<AutomationObject> released = std::move(it->second.object);
    const QString owner = it->second.owner;
    m_objects.erase(it);
    bool ownerHasMore = false;
    for (const auto& [n, entry] : m_objects)
        ownerHasMore = ownerHasMore || entry.owner == owner;
    if (!ownerHasMore)
        m_watcher->removeWatchedService(owner);
    // Comes last, when the map and the watch list are up to date, because the destruction may set
    // off the end of the process.
    released.reset();
}

void AutomationServer::releaseObjectsOf(const QString& owner)
{
    // The numbers are gathered first and each is looked up again below, since destroying one
    // object may run code that changes the map.
    QList<int> numbers;
    for (const auto& [number, entry] : m_objects)
        if (entry.owner == owner)
            numbers << number;
    m_watcher->removeWatchedService(owner);
    for (int number : numbers) {
        const auto it = m_objects.find(number);
        if (it == m_objects.end())
            continue;
        std::unique_ptr<AutomationObject> released = std::move(it->second.object);
        m_objects.erase(it);
        released.reset();
    }
}

void AutomationServer::objectCall(int number, const QDBusMessage& message, QDBusConnection& connection)
{
    // handleCall has checked the number, so at() finds it. The reference stays good during the
    // call because releases wait in the queue behind this task.
    const Entry& entry = m_objects.at(number);
    if (entry.owner != message.service()) {
        connection.send(message.createErrorReply(QDBusError::AccessDenied,
                                                 QStringLiteral("the object belongs to another director")));
        return;
    }
    const AutomationInterface& members = entry.object->members();
    if (message.interface() == propertiesInterface)
        return propertiesCall(members, message, connection);
    if (message.interface().isEmpty() || message.interface() == members.name) {
        // An unknown method falls through to the same UnknownMethod reply as a foreign interface.
        if (const AutomationMethod* method = members.method(message.member()))
            return methodCall(*method, message, connection);
    }
    connection.send(message.createErrorReply(
        QDBusError::UnknownMethod, QStringLiteral("no method %1.%2").arg(message.interface(), message.member())));
}

void AutomationServer::propertiesCall(const AutomationInterface& members, const QDBusMessage& message,
                                      QDBusConnection& connection)
{
    const QList<QVariant> args = message.arguments();
    const QString member = message.member();
    // The first argument names the interface, and an empty name is taken as this object's. In the
    // reply, value(0) gives an empty text when there are no arguments, where args[0] would read
    // past the list.
    if (args.isEmpty() || (args[0].toString() != members.name && !args[0].toString().isEmpty())) {
        connection.send(invalidArguments(message, QStringLiteral("no interface %1").arg(args.value(0).toString())));
        return;
    }
    try {
        // Handled before the property lookup, because GetAll carries no property name.
        if (member == QLatin1String("GetAll")) {
            QVariantMap all;
            for (const AutomationProperty& p : members.properties) {
                // The inner try keeps one failing get from turning the whole reply into an error.
                try {
                    all.insert(p.name, p.get());
                } catch (const LnsError&) {
                    // A property that cannot be read now is left out.
                }
            }
            connection.send(message.createReply(all));
            return;
        }
        // The property is looked up before the member is judged, so an unknown member without a
        // valid property name is answered as UnknownProperty.
        const AutomationProperty* property = args.size() >= 2 ? members.property(args[1].toString()) : nullptr;
        if (!property) {
            connection.send(message.createErrorReply(QDBusError::UnknownProperty,
                                                     QStringLiteral("no property %1").arg(args.value(1).toString())));
            return;
        }
        if (member == QLatin1String("Get") && args.size() == 2) {
            connection.send(message.createReply(QVariant::fromValue(QDBusVariant(property->get()))));
            return;
        }
        if (member == QLatin1String("Set") && args.size() == 3) {
            if (!property->put) {
                connection.send(message.createErrorReply(QDBusError::PropertyReadOnly,
                                                         QStringLiteral("%1 has no put").arg(property->name)));
                return;
            }
            QVariant value;
            // Set carries its value wrapped in a D-Bus variant, which is opened before the value
            // is converted to the property's type.
            if (!convertValue(args[2].value<QDBusVariant>().variant(), property->type, &value)) {
                connection.send(invalidArguments(message, QStringLiteral("%1 takes a value of type %2")
                                                              .arg(property->name, signatureOf(property->type))));
                return;
            }
            // put runs before the reply is sent: if it throws LnsError, the caller gets the
            // automation error and no success reply.
            property->put(value);
            connection.send(message.createReply());
            return;
        }
        connection.send(message.createErrorReply(QDBusError::UnknownMethod, QStringLiteral("no method %1").arg(member)));
    } catch (const LnsError& error) {
        connection.send(automationErrorReply(message, error));
    }
}

void AutomationServer::methodCall(const AutomationMethod& method, const QDBusMessage& message,
                                  QDBusConnection& connection)
{
    const QList<QVariant> args = message.arguments();
    // The count must match exactly, as there are no optional arguments; the loop below relies on
    // it when it indexes method.arguments.
    if (args.size() != method.arguments.size()) {
        connection.send(invalidArguments(message, QStringLiteral("%1 takes %2 arguments")
                                                      .arg(method.name).arg(method.arguments.size())));
        return;
    }
    // All arguments are converted before the call, so a bad last argument is refused without the
    // method having run at all.
    QVariantList converted;
    for (int i = 0; i < args.size(); ++i) {
        QVariant value;
        if (!convertValue(args[i], method.arguments[i].type, &value)) {
            connection.send(invalidArguments(message, QStringLiteral("argument %1 of %2 must be of type %3")
                                                          .arg(method.arguments[i].name, method.name,
                                                               signatureOf(method.arguments[i].type))));
            return;
        }
        converted << value;
    }
    try {
        method.call(converted);
        // The method has no result, so the empty reply only tells the caller that it ended without
        // an error.
        connection.send(message.createReply());
    } catch (const LnsError& error) {
        connection.send(automationErrorReply(message, error));
    }
}

} // namespace lns
