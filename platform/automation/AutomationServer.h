#pragma once
#include "platform/automation/AutomationObject.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QList>
#include <QString>
#include <functional>
#include <map>

class QDBusServiceWatcher;
class QTimer;

namespace lns {

// An out-of-process automation server on the session bus. Under its bus name
// it offers a factory at "/" (interface "LNS.PlugInFactory": CreateObject() -> o,
// ReleaseObject(o)) and each object it made at "/LNSPlugInAPI/N", with the
// object's properties behind org.freedesktop.DBus.Properties and its methods
// under the object's own interface. A failing member answers with the error
// "LNS.AutomationError".
//
// Calls are handled one at a time: a call that arrives while another one runs
// (a command that lets pending events run, or waits on the user) is answered
// after it. Only the connection that created an object may use or release it,
// and its objects are released when that connection leaves the bus.
class AutomationServer final : public QDBusVirtualObject {
    Q_OBJECT
public:
    static constexpr char factoryInterface[] = "LNS.PlugInFactory";
    static constexpr char objectFolder[] = "/LNSPlugInAPI";

    AutomationServer(QString busName, AutomationFactory factory, QObject* parent = nullptr);
    ~AutomationServer() override;

    // Serves the objects on the connection and takes the bus name; false with
    // the reason when either fails.
    bool start(const QDBusConnection& connection, QString* error = nullptr);
    // Gives up the bus name, then refuses calls: a director arriving from now
    // on has the bus start a new server, and a call that reached this one
    // before the name went is answered "the plug-in is ending". Call it as
    // soon as the process decides to end.
    void giveUpName();
    // Gives up the name where that has not been done, answers every call
    // still waiting, stops serving and sends out every reply given. Call it
    // before the process ends.
    void finish();

    // A server the bus started for a call that asks for no object (a call
    // for an object of an instance that has ended, an introspection) would
    // wait for ever: when no CreateObject has arrived within the time from
    // now, noObjectAsked() is emitted. Call it after start().
    void expectObjectWithin(int milliseconds);

Q_SIGNALS:
    // No CreateObject arrived within the time given to expectObjectWithin().
    void noObjectAsked();
    // The connection to the bus was lost (the session ended, the bus daemon
    // was killed). Every object has been released by then, as when each
    // director leaves the bus.
    void busLost();

public:

    int objectCount() const { return int(m_objects.size()); }
    // Calls that arrived while another one runs and wait for it.
    int waitingCalls() const { return int(m_queue.size()); }
    static QString objectPath(int number);

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    struct Entry {
        std::unique_ptr<AutomationObject> object;
        QString owner;   // the unique name of the connection that created it
    };

    void enqueue(std::function<void()> task);
    void runQueue();
    void handleCall(const QDBusMessage& message, QDBusConnection connection);
    void createObject(const QDBusMessage& message, QDBusConnection& connection);
    void releaseObject(const QDBusMessage& message, QDBusConnection& connection);
    void objectCall(int number, const QDBusMessage& message, QDBusConnection& connection);
    void propertiesCall(const AutomationInterface& members, const QDBusMessage& message,
                        QDBusConnection& connection);
    void methodCall(const AutomationMethod& method, const QDBusMessage& message, QDBusConnection& connection);
    void releaseObjectsOf(const QString& owner);
    void watchOwner(const QString& owner);
    int objectNumber(const QString& path) const;   // 0 when the path names no object

    QString m_busName;
    AutomationFactory m_factory;
    QDBusConnection m_connection;
    void checkConnection();

    QDBusServiceWatcher* m_watcher = nullptr;
    QTimer* m_connectionCheck = nullptr;
    std::map<int, Entry> m_objects;
    int m_nextNumber = 1;
    QList<std::function<void()>> m_queue;
    bool m_busy = false;
    bool m_scheduled = false;
    bool m_started = false;
    bool m_nameGivenUp = false;
    bool m_finished = false;
    bool m_objectAsked = false;   // a CreateObject has arrived
};

} // namespace lns
