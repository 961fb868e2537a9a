#include "platform/objectserver/ServerCore.h"

#include "platform/objectserver/ObjectServerErrors.h"
#include "platform/objectserver/Schema.h"
#include "platform/root/InstallationRoot.h"

#include <charconv>

namespace lns::detail {

QString globalFile() { return rootPath(QStringLiteral("lns/global.db")); }

QString networkFile(qint64 id) { return rootPath(QStringLiteral("lns/network-%1.db").arg(id)); }

// The entry is "Class[object].Member(argument)", the object and the
// argument left out when there is none; built in one allocation, as it is
// written for every call.
template <class Argument>
void ServerCore::record(const char* className, const QString& object, const char* member, const Argument* argument)
{
    if (logEnabled) {
        const QLatin1StringView classText(className);
        const QLatin1StringView memberText(member);
        qsizetype size = classText.size() + 1 + memberText.size();
        if (!object.isEmpty())
            size += object.size() + 2;
        if (argument)
            size += argument->size() + 2;
        QString entry;
        entry.reserve(size);
        entry.append(classText);
        if (!object.isEmpty())
            entry.append(u'[').append(object).append(u']');
        entry.append(u'.').append(memberText);
        if (argument)
            entry.append(u'(').append(*argument).append(u')');
        if (log.size() >= LogLimit)
            log.removeFirst();
        log.append(std::move(entry));
    }
    if (!faults.isEmpty())
        checkFault(QLatin1String(className) + QLatin1Char('.') + QLatin1String(member), object);
}

void ServerCore::call(const char* className, const QString& object, const char* member, const QString& argument)
{
    record(className, object, member, argument.isNull() ? nullptr : &argument);
}

void ServerCore::call(const char* className, const QString& object, const char* member, qint64 argument)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, argument).ptr;
    const QLatin1StringView text(digits, end - digits);
    record(className, object, member, &text);
}

void ServerCore::checkFault(const QString& op, const QString& object)
{
    for (int i = 0; i < faults.size(); ++i) {
        Fault& f = faults[i];
        if (f.operation != op || (!f.object.isEmpty() && f.object.compare(object, Qt::CaseInsensitive) != 0))
            continue;
        const LnsError error(f.number, f.description, f.source);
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
    auto it = m_networks.find(id);
    if (it != m_networks.end())
        return it->second.get();
    auto store = std::make_unique<NetworkStore>();
    store->id = id;
    store->name = name;
    store->db = std::make_unique<Database>(networkFile(id), networkSchema(), NetworkSchemaVersion);
    store->db->change("INSERT OR IGNORE INTO system (id, name) VALUES (1, ?)", {name});
    NetworkStore* raw = store.get();
    m_networks.emplace(id, std::move(store));
    return raw;
}

} // namespace lns::detail
