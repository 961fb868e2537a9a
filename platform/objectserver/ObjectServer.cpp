/*
 * Puts the server's public interface in front of a shared ServerCore: property calls are logged
 * there and then read or change its state, while a collection is a set of lambdas that run SQL on
 * the global database when asked. The lambdas hold the core rather than the server, so collections
 * can outlive it. Open() has to come before a collection is requested, because those methods check
 * the open flag first. Open() also starts the monitor timer and Close() stops it.
 */
#include "platform/objectserver/ObjectServer.h"

#include "platform/objectserver/Access.h"
#include "platform/objectserver/Names.h"
#include "platform/root/InstallationRoot.h"

#include <QDir>
#include <QFile>

namespace lns {

using detail::Access;

namespace {
QString onOff(bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); }

// A count of every network database the server opened, summed.
quint64 overNetworks(const detail::ServerCore& core, quint64 (detail::Database::*count)() const)
{
    // The global database is not part of the sum, and a network without a database connection adds
    // nothing.
    quint64 sum = 0;
    for (const auto& [id, net] : core.openedNetworks())
        if (net->db)
            sum += (*net->db.*count)();
    return sum;
}
} // namespace

Network NetworkCollection::Add(const QString& name) const
{
    // A collection that was default constructed, not handed out by the server, has no add function
    // yet and reports NotOpen.
    if (!m_add)
        throw objectServerError(ErrorCode::NotOpen);
    return m_add(name);
}

ObjectServer::ObjectServer(QObject* parent) : QObject(parent), m_core(std::make_shared<detail::ServerCore>())
{
    // Lets NetworkVariable travel as a signal argument through queued connections, which look the
    // type up by name at run time.
    qRegisterMetaType<lns::NetworkVariable>();
    // A raw back pointer: the core may outlive this object, so the destructor has to clear it.
    m_core->server = this;
    m_timer.setInterval(DefaultMonitorInterval);
    connect(&m_timer, &QTimer::timeout, this, [this] { pollMonitorsNow(); });
}

ObjectServer::~ObjectServer()
{
    // Handles still hold the core after this. Clearing the flag makes their open checks throw
    // NotOpen, and the null pointer keeps the core from referring to a destroyed server.
    m_core->server = nullptr;
    m_core->open = false;
}

bool ObjectServer::IsOpen() const
{
    // Even a plain read goes through call(), so it appears in the log and an injected fault for
    // "ObjectServer.IsOpen" is thrown here, before the state is read.
    m_core->call("ObjectServer", QString(), "IsOpen");
    return m_core->open;
}

void ObjectServer::Open()
{
    m_core->call("ObjectServer", QString(), "Open");
    // SQLite creates a missing database file but not its directory, so the directory has to come
    // first.
    QDir().mkpath(rootPath(QStringLiteral("lns")));
    // Must precede the flag and the timer: when the database cannot be opened this throws, and
    // neither of them is touched.
    m_core->global();  // opens (and at the first use creates) the global database
    m_core->open = true;
    // A snapshot: a later SetFlags() or SetRemote() changes the core, but openedWith() shows it
    // only after the next Open().
    m_openedWith = {m_core->remote, m_core->connectionFlags, m_core->activeInterface};
    m_timer.start();
}

void ObjectServer::openAhead() { m_core->openGlobalAhead(); }

void ObjectServer::Close()
{
    m_core->call("ObjectServer", QString(), "Close");
    m_timer.stop();
    m_core->open = false;
    // The stores and their database connections stay in place and are found again by id after a
    // reopen. Only their state is reset, so networks and systems must be opened again and monitors
    // set up anew.
    for (const auto& [id, net] : m_core->openedNetworks()) {
        net->open = false;
        net->systemOpen = false;
        net->monitors.clear();
    }
}

bool ObjectServer::Remote() const
{
    m_core->call("ObjectServer", QString(), "Remote");
    return m_core->remote;
}

void ObjectServer::SetRemote(bool remote)
{
    m_core->call("ObjectServer", QString(), "SetRemote", onOff(remote));
    m_core->remote = remote;
}

bool ObjectServer::BooleanSetting() const
{
    m_core->call("ObjectServer", QString(), "BooleanSetting");
    return m_core->booleanSetting;
}

void ObjectServer::SetBooleanSetting(bool on)
{
    m_core->call("ObjectServer", QString(), "SetBooleanSetting", onOff(on));
    m_core->booleanSetting = on;
}

int ObjectServer::Flags() const
{
    m_core->call("ObjectServer", QString(), "Flags");
    return m_core->connectionFlags;
}

void ObjectServer::SetFlags(int flags)
{
    // Logged in hexadecimal: both connection bits together, 48, read as "0x30".
    m_core->call("ObjectServer", QString(), "SetFlags", QStringLiteral("0x%1").arg(flags, 0, 16));
    m_core->connectionFlags = flags;
}

NetworkInterfaceCollection ObjectServer::NetworkInterfaces() const
{
    m_core->call("ObjectServer", QString(), "NetworkInterfaces");
    m_core->requireServerOpen();
    const auto core = m_core;
    // Shared by both item lookups: no row becomes ObjectNotFound, otherwise the first row's name
    // is put on a new handle. The handle gets no network store, since interfaces are rows of the
    // global database.
    auto one = [core](const QList<QVariantList>& rows) {
        if (rows.isEmpty())
            throw objectServerError(ErrorCode::ObjectNotFound);
        NetworkInterface ni = Access::make<NetworkInterface>(core, nullptr);
        Access::setName(ni, rows[0][0].toString());
        return ni;
    };
    NetworkInterfaceCollection c;
    // Assigns only the base part, in the order count, item by position, item by name. The add
    // function belongs to the derived class and is set separately below.
    static_cast<Collection<NetworkInterface>&>(c) = Collection<NetworkInterface>({
        [core] {
            core->call("NetworkInterfaceCollection", QString(), "Count");
            return core->global().scalar("SELECT COUNT(*) FROM network_interfaces").toInt();
        },
        [core, one](int position) {
            core->call("NetworkInterfaceCollection", QString(), "Item", QString::number(position));
            // Positions count from 1 in id order, so Item(3) skips two rows. A position past the
            // last row yields no rows and so ObjectNotFound.
            return one(core->global().rows("SELECT name FROM network_interfaces ORDER BY id LIMIT 1 OFFSET ?",
                                           {position - 1}));
        },
        [core, one](const QString& name) {
            core->call("NetworkInterfaceCollection", QString(), "Item", name);
            return one(core->global().rows("SELECT name FROM network_interfaces WHERE name = ?", {name}));
        },
    });
    Access::setAdd(c, [core](const QString& name) {
        core->call("NetworkInterfaceCollection", QString(), "Add", name);
        // Trimming only tests for a blank name; the name is stored as given.
        if (name.trimmed().isEmpty())
            throw objectServerError(ErrorCode::InvalidArgument);
        // Covers both the duplicate check and the insert, so the two act on the same state of the
        // table.
        detail::Database::Transaction t(core->global());
        if (core->global().scalar("SELECT 1 FROM network_interfaces WHERE name = ?", {name}).isValid())
            throw objectServerError(ErrorCode::NameInUse);
        core->global().change("INSERT INTO network_interfaces (name) VALUES (?)", {name});
        t.commit();
        NetworkInterface ni = Access::make<NetworkInterface>(core, nullptr);
        Access::setName(ni, name);
        return ni;
    });
    return c;
}

NetworkInterface ObjectServer::ActiveNetworkInterface() const
{
    m_core->call("ObjectServer", QString(), "ActiveNetworkInterface");
    NetworkInterface ni;
    // Only the name is kept, so a new handle is built from it without a database lookup; with no
    // name the handle stays null.
    if (!m_core->activeInterface.isEmpty()) {
        ni = Access::make<NetworkInterface>(m_core, nullptr);
        Access::setName(ni, m_core->activeInterface);
    }
    return ni;
}

void ObjectServer::SetActiveNetworkInterface(const NetworkInterface& networkInterface)
{
    // A null handle clears the active interface, which the log shows as "none".
    const QString name = networkInterface.isNull() ? QString() : networkInterface.Name();
    m_core->call("ObjectServer", QString(), "SetActiveNetworkInterface", name.isEmpty() ? QStringLiteral("none") : name);
    m_core->activeInterface = name;
}

NetworkCollection ObjectServer::Networks() const
{
    m_core->call("ObjectServer", QString(), "Networks");
    m_core->requireServerOpen();
    const auto core = m_core;
    auto one = [core](const QList<QVariantList>& rows) {
        if (rows.isEmpty())
            throw objectServerError(ErrorCode::ObjectNotFound);
        // Fetching an item also opens that network's database the first time its id is seen; Count
        // does not.
        return Access::network(core, core->network(rows[0][0].toLongLong(), rows[0][1].toString()));
    };
    NetworkCollection c;
    static_cast<Collection<Network>&>(c) = Collection<Network>({
        [core] {
            core->call("NetworkCollection", QString(), "Count");
            return core->global().scalar("SELECT COUNT(*) FROM networks").toInt();
        },
        [core, one](int position) {
            core->call("NetworkCollection", QString(), "Item", QString::number(position));
            return one(core->global().rows("SELECT id, name FROM networks ORDER BY id LIMIT 1 OFFSET ?",
                                           {position - 1}));
        },
        [core, one](const QString& name) {
            core->call("NetworkCollection", QString(), "Item", name);
            return one(core->global().rows("SELECT id, name FROM networks WHERE name = ?", {name}));
        },
    });
    Access::setAdd(c, [core](const QString& name) {
        core->call("NetworkCollection", QString(), "Add", name);
        if (name.trimmed().isEmpty())
            throw objectServerError(ErrorCode::InvalidArgument);
        // The returned text says what is wrong with the name and becomes the error's description;
        // an empty one means the name is accepted.
        if (const QString bad = nameProblem(name, QStringLiteral("network")); !bad.isEmpty())
            throw objectServerError(ErrorCode::InvalidArgument, bad);
        detail::Database& g = core->global();
        detail::Database::Transaction t(g);
        if (g.scalar("SELECT 1 FROM networks WHERE name = ?", {name}).isValid())
            throw objectServerError(ErrorCode::NameInUse);
        g.change("INSERT INTO networks (name) VALUES (?)", {name});
        // The new row's id names the database file, so the row has to be inserted first: id 7
        // gives network-7.db.
        const qint64 id = g.lastInsertId();
        // A stale file of this number (from a database restored without it) is replaced.
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(detail::networkFile(id) + QLatin1String(suffix));
        // Creates the network's database before the commit: if that throws, the new row is not
        // committed and no network is listed without its database.
        detail::NetworkStore* net = core->network(id, name);
        t.commit();
        return Access::network(core, net);
    });
    return c;
}

ComponentAppCollection ObjectServer::ComponentApps() const
{
    m_core->call("ObjectServer", QString(), "ComponentApps");
    m_core->requireServerOpen();
    return Access::apps(m_core, nullptr, detail::AppScope::ObjectServer, 0, -1);
}

// A running timer takes the new interval at once; a stopped one uses it from the next Open().
void ObjectServer::setMonitorInterval(int milliseconds) { m_timer.setInterval(milliseconds); }

// Faults are searched in the order added, so of two that match a call the earlier is thrown first.
void ObjectServer::injectFault(const Fault& fault) { m_core->faults.append(fault); }

void ObjectServer::clearFaults() { m_core->faults.clear(); }

QStringList ObjectServer::callLog() const { return m_core->logText(); }

void ObjectServer::clearCallLog() { m_core->log.clear(); }

// Switching the log off keeps the entries already there, and injected faults still fire.
void ObjectServer::setCallLogEnabled(bool on) { m_core->logEnabled = on; }

quint64 ObjectServer::rowsRead() const { return overNetworks(*m_core, &detail::Database::rowsRead); }

quint64 ObjectServer::statementsRun() const { return overNetworks(*m_core, &detail::Database::statementsRun); }

quint64 ObjectServer::statementsPrepared() const
{
    return overNetworks(*m_core, &detail::Database::statementsPrepared);
}

} // namespace lns
