/*
 * Holds the state that the server and its handles share: the call log, injected faults, open flags
 * and database connections. A call is logged first and then matched against the faults, so a call
 * that fails by injection still shows in the log. Connections are made on first use and kept for
 * later calls.
 */
#include "platform/objectserver/ServerCore.h"

#include "platform/objectserver/ObjectServerErrors.h"
#include "platform/objectserver/Schema.h"
#include "platform/root/InstallationRoot.h"


namespace lns::detail {

QString globalFile() { return rootPath(QStringLiteral("lns/global.db")); }

QString networkFile(qint64 id) { return rootPath(QStringLiteral("lns/network-%1.db").arg(id)); }

void ServerCore::record(const char* className, const QString& object, const char* member, LoggedCall::Argument argument)
{
    if (logEnabled) {
        // At the limit the oldest entry makes room for the new one.
        if (log.size() >= LogLimit)
            log.removeFirst();
        log.append({className, member, object, std::move(argument)});
    }
    // The operation text is built only while faults are waiting, which keeps ordinary calls cheap.
    if (!faults.isEmpty())
        checkFault(QLatin1String(className) + QLatin1Char('.') + QLatin1String(member), object);
}

void ServerCore::call(const char* className, const QString& object, const char* member, const QString& argument)
{
    LoggedCall::Argument kept;
    // A null string means no argument and is logged without parentheses; an empty but non-null one
    // is logged as "()".
    if (!argument.isNull())
        kept = argument;
    record(className, object, member, std::move(kept));
}

void ServerCore::call(const char* className, const QString& object, const char* member, qint64 argument)
{
    record(className, object, member, argument);
}

// Entries are turned into text only when the log is read. A call without an object reads, for
// example, "NetworkCollection.Item(2)".
QString ServerCore::LoggedCall::text() const
{
    // "Class[object].Member(argument)", the object and the argument left out
    // when there is none.
    QString entry = QLatin1String(className);
    if (!object.isEmpty())
        entry.append(u'[').append(object).append(u']');
    entry.append(u'.').append(QLatin1String(member));
    if (const auto* text = std::get_if<QString>(&argument))
        entry.append(u'(').append(*text).append(u')');
    else if (const auto* number = std::get_if<qint64>(&argument))
        entry.append(u'(').append(QString::number(*number)).append(u')');
    return entry;
}

QStringList ServerCore::logText() const
{
    QStringList lines;
    lines.reserve(log.size());
    for (const LoggedCall& call : log)
        lines.append(call.text());
    return lines;
}

void ServerCore::checkFault(const QString& op, const QString& object)
{
    for (int i = 0; i < faults.size(); ++i) {
        Fault& f = faults[i];
        // The operation must match exactly, the object regardless of case; a fault without an
        // object matches whatever object the call names.
        if (f.operation != op || (!f.object.isEmpty() && f.object.compare(object, Qt::CaseInsensitive) != 0))
            continue;
        // Copied before the fault may be removed, since removal leaves f dangling.
        const LnsError error(f.number, f.description, f.source);
        // A count of 2 throws twice and is removed at the second throw. A count of 0 or less stays
        // until the faults are cleared.
        if (f.count > 0 && --f.count == 0)
            faults.removeAt(i);
        throw error;
    }
}

void ServerCore::requireServerOpen() const
{
    if (!open)
        throw objectServerError(ErrorCode::NotOpen, QStringLiteral("The Object Server is not open"));
}

void ServerCore::requireNetworkOpen(const NetworkStore* net) const
{
    // The checks run from the outside in, so a closed server is reported before a closed network.
    requireServerOpen();
    if (!net->open)
        throw objectServerError(ErrorCode::NotOpen, QStringLiteral("The network %1 is not open").arg(net->name));
}

void ServerCore::requireSystemOpen(const NetworkStore* net) const
{
    requireNetworkOpen(net);
    if (!net->systemOpen)
        throw objectServerError(ErrorCode::NotOpen, QStringLiteral("The system %1 is not open").arg(net->name));
}

Database& ServerCore::global()
{
    if (!m_global) {
        const QString file = globalFile();
        // Waits if the open ahead is still running. Null means no usable connection, and the
        // normal open below then creates the file or reports the failure.
        m_global = m_globalAhead.take(file);
        if (!m_global)
            m_global = std::make_unique<Database>(file, globalSchema(), GlobalSchemaVersion);
    }
    return *m_global;
}

void ServerCore::openGlobalAhead()
{
    if (!m_global)
        m_globalAhead.start(globalFile(), globalSchema(), GlobalSchemaVersion);
}

NetworkStore* ServerCore::network(qint64 id, const QString& name)
{
    // The name matters only when the id is first seen; later calls get the existing store whatever
    // name they pass.
    auto it = m_networks.find(id);
    if (it != m_networks.end())
        return it->second.get();
    auto store = std::make_unique<NetworkStore>();
    store->id = id;
    store->name = name;
    store->db = std::make_unique<Database>(networkFile(id), networkSchema(), NetworkSchemaVersion);
    // Makes sure the single system row exists; a database that already has it keeps its stored
    // name.
    store->db->change("INSERT OR IGNORE INTO system (id, name) VALUES (1, ?)", {name});
    NetworkStore* raw = store.get();
    // Registered last, so a failed open leaves no half-built store behind. The map owns the store,
    // and the raw pointer stays valid as the map grows.
    m_networks.emplace(id, std::move(store));
    return raw;
}

} // namespace lns::detail
