#pragma once
// Shared state behind the Object Server's handles: the database connections,
// the open flags, the monitoring state, the injected faults and the call log.
// Handles keep the core alive; the ObjectServer QObject owns it.
#include "platform/objectserver/Database.h"
#include "platform/objectserver/Fault.h"
#include "platform/objectserver/OpenedAhead.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <variant>

namespace lns {
class ObjectServer;
}

namespace lns::detail {

// What the server knows of one network variable it monitors.
struct MonitorState {
    int tag = 0;
    bool enabled = false;  // the monitoring switch
    bool hold = false;     // update hold: no event while set
    bool known = false;    // a value has been reported since the tag was set
    QString last;          // the value last reported
    QString name;
    int index = 0;
};

struct NetworkStore {
    qint64 id = 0;
    QString name;
    std::unique_ptr<Database> db;
    bool open = false;
    bool systemOpen = false;
    // The system's settings the connection steps write (kept per server).
    bool systemBooleanSetting = false;
    int systemFirstNumericSetting = 0;
    int systemSecondNumericSetting = 0;
    QHash<qint64, MonitorState> monitors;  // by NV row id
};

class ServerCore {
public:
    ObjectServer* server = nullptr;  // null once the QObject is gone

    bool open = false;
    bool remote = false;
    bool booleanSetting = false;
    int connectionFlags = 0;
    QString activeInterface;

    // Logs the call and raises an injected fault that matches it. The class
    // and member names are literals: the log keeps them as they are.
    void call(const char* className, const QString& object, const char* member, const QString& argument = QString());
    // The same with a number as the argument ("Item(3)").
    void call(const char* className, const QString& object, const char* member, qint64 argument);
    // Raises an injected fault for the operation without logging the call
    // (the monitor's own reads, which would flood the log).
    void checkFault(const QString& operation, const QString& object);

    // Raise NotOpen unless the server (and the network, and its system) is open.
    void requireServerOpen() const;
    void requireNetworkOpen(const NetworkStore* net) const;
    void requireSystemOpen(const NetworkStore* net) const;

    Database& global();
    // Starts opening the global database on a worker thread, when its file
    // exists, for the first global() to take.
    void openGlobalAhead();
    // The network's store, its database opened at the first use.
    NetworkStore* network(qint64 id, const QString& name);
    Database& db(NetworkStore* net) { return net ? *net->db : global(); }
    const std::map<qint64, std::unique_ptr<NetworkStore>>& openedNetworks() const { return m_networks; }

    // One call of the log, kept as its parts and written out only when the
    // log is read: most calls' entries are never read.
    struct LoggedCall {
        using Argument = std::variant<std::monostate, QString, qint64>;
        const char* className;  // the callers' literals
        const char* member;
        QString object;
        Argument argument;  // none, a text, or a number
        QString text() const;
    };

    QList<Fault> faults;
    QList<LoggedCall> log;
    // The log's entries as "Class[object].Member(argument)".
    QStringList logText() const;
    bool logEnabled = true;
    static constexpr int LogLimit = 20000;

private:
    void record(const char* className, const QString& object, const char* member, LoggedCall::Argument argument);

    DatabaseOpenedAhead m_globalAhead;
    std::unique_ptr<Database> m_global;
    std::map<qint64, std::unique_ptr<NetworkStore>> m_networks;
};

// The file of a network's database: $LONWORKS_ROOT/lns/network-<id>.db. Files are
// named by the network's number, never by its name.
QString networkFile(qint64 id);
QString globalFile();

} // namespace lns::detail
