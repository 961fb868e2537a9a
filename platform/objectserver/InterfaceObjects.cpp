// Network variables, configuration properties, LonMark objects and the
// interface that holds them: a device's (values live) or a template's.
#include "platform/objectserver/Access.h"
#include "platform/objectserver/Directory.h"
#include "platform/objectserver/InterfaceRows.h"
#include "platform/objectserver/ValueText.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace lns {

using detail::Access;
using detail::Holder;

// Uses m_core without a test; the methods below go through core() first, which refuses a handle
// that has none.
detail::Database& Handle::db() const { return m_core->db(m_net); }

// The gate for the handle methods below: a handle without a core raises NoObject here, before
// anything dereferences the pointer. After core() has returned, a method may use m_core directly.
detail::ServerCore& Handle::core() const
{
    if (!m_core)
        throw objectServerError(ErrorCode::NoObject);
    return *m_core;
}

// ---- ConfigProperty --------------------------------------------------------

namespace {

// The stored value of a row: kept with the handle while the read transaction
// it was read in runs, else read now.
QString storedValue(detail::Database& db, const QString& kept, quint64 keptIn, const char* sql, qint64 id)
{
    if (keptIn != 0 && db.snapshot() == keptIn)
        return kept;
    const QVariant v = db.scalar(sql, {id});
    if (!v.isValid())
        throw objectServerError(ErrorCode::ObjectNotFound);
    return v.toString();
}

// Numbers as one JSON array text, bound as one value that SQLite's json_each
// turns into rows: one statement of one text for any number of them.
template <class Number>
QString jsonNumbers(const QList<Number>& numbers)
{
    // Written as Latin-1 digits into one buffer, then turned into the text
    // once (no text per number).
    QByteArray list;
    list.reserve(numbers.size() * 21 + 2);  // at most 20 digits and a comma each
    list += '[';
    for (const Number n : numbers) {
        if (list.size() > 1)
            list += ',';
        char digits[24];
        const char* const end = std::to_chars(digits, digits + sizeof digits, n).ptr;
        list.append(digits, end - digits);
    }
    list += ']';
    return QString::fromLatin1(list);
}

} // namespace

QString ConfigProperty::Value() const
{
    core().call("ConfigProperty", m_name, "Value");
    m_core->requireSystemOpen(m_net);
    return localValueText(storedValue(db(), m_keptValue, m_keptIn, "SELECT value FROM cps WHERE id = ?", m_id));
}

void ConfigProperty::SetValue(const QString& value) const
{
    core().call("ConfigProperty", m_name, "SetValue", value);
    m_core->requireSystemOpen(m_net);
    // Exactly one row must change. An id that no longer exists matches none, and the write is
    // reported as ObjectNotFound instead of being lost silently.
    if (db().change("UPDATE cps SET value = ? WHERE id = ?", {detail::storedText(storedValueText(value)), m_id}) != 1)
        throw objectServerError(ErrorCode::ObjectNotFound);
}

// ---- NetworkVariable -------------------------------------------------------

QString NetworkVariable::Value() const
{
    core().call("NetworkVariable", m_name, "Value");
    m_core->requireSystemOpen(m_net);
    const QString v = storedValue(db(), m_keptValue, m_keptIn, "SELECT value FROM nvs WHERE id = ?", m_id);
    return typeCarriesNumbers(m_typeName) ? localValueText(v) : v;
}

void NetworkVariable::SetValue(const QString& value) const
{
    core().call("NetworkVariable", m_name, "SetValue", value);
    m_core->requireSystemOpen(m_net);
    // The same type test as in Value, so that reading undoes what writing did and the text of
    // other types passes through unchanged both ways.
    const QString stored = typeCarriesNumbers(m_typeName) ? storedValueText(value) : value;
    if (db().change("UPDATE nvs SET value = ? WHERE id = ?", {detail::storedText(stored), m_id}) != 1)
        throw objectServerError(ErrorCode::ObjectNotFound);
}

// Monitoring state lives in the network store under the variable's row id, not in the handle, so
// separate handles to one variable see the same tag. constFind adds no entry: a variable without
// one reads as tag 0.
long NetworkVariable::MonitorTag() const
{
    core().call("NetworkVariable", m_name, "MonitorTag");
    m_core->requireSystemOpen(m_net);
    const auto it = m_net->monitors.constFind(m_id);
    return it == m_net->monitors.constEnd() ? 0 : it->tag;
}

void NetworkVariable::SetMonitorTag(long tag) const
{
    core().call("NetworkVariable", m_name, "SetMonitorTag", QString::number(tag));
    m_core->requireSystemOpen(m_net);
    // operator[] creates the entry at first use. Each of the three setters fills in name and
    // index, so the entry carries them whichever setter runs first.
    detail::MonitorState& m = m_net->monitors[m_id];
    m.name = m_name;
    m.index = m_index;
    if (m.tag != tag)
        m.known = false;  // a new tag starts with a fresh report of the value
    m.tag = static_cast<int>(tag);
}

bool NetworkVariable::MonitorEnable() const
{
    core().call("NetworkVariable", m_name, "MonitorEnable");
    m_core->requireSystemOpen(m_net);
    const auto it = m_net->monitors.constFind(m_id);
    return it != m_net->monitors.constEnd() && it->enabled;
}

void NetworkVariable::SetMonitorEnable(bool on) const
{
    core().call("NetworkVariable", m_name, "SetMonitorEnable", on ? QStringLiteral("true") : QStringLiteral("false"));
    m_core->requireSystemOpen(m_net);
    detail::MonitorState& m = m_net->monitors[m_id];
    m.name = m_name;
    m.index = m_index;
    // Only the step from off to on clears known; enabling twice or switching off keeps it. The old
    // m.enabled is needed for this test, so it must be overwritten afterwards.
    if (on && !m.enabled)
        m.known = false;
    m.enabled = on;
}

bool NetworkVariable::UpdateHold() const
{
    core().call("NetworkVariable", m_name, "UpdateHold");
    m_core->requireSystemOpen(m_net);
    const auto it = m_net->monitors.constFind(m_id);
    return it != m_net->monitors.constEnd() && it->hold;
}

void NetworkVariable::SetUpdateHold(bool on) const
{
    core().call("NetworkVariable", m_name, "SetUpdateHold", on ? QStringLiteral("true") : QStringLiteral("false"));
    m_core->requireSystemOpen(m_net);
    detail::MonitorState& m = m_net->monitors[m_id];
    m.name = m_name;
    m.index = m_index;
    // Unlike a new tag or a fresh enable, a change of hold leaves known as it is.
    m.hold = on;
}

ConfigPropertyCollection NetworkVariable::ConfigProperties() const
{
    core().call("NetworkVariable", m_name, "ConfigProperties");
    m_core->requireSystemOpen(m_net);
    // Owner kind 2 is the numeric value of CpOwnerKind::Variable; with m_index it selects the
    // properties written as "N:index". The holder pair tells which device or template they belong
    // to.
    return Access::cps(m_core, m_net, static_cast<Holder>(m_holderKind), m_holder, 2, m_index);
}

// Takes the variable's index in the device interface, which starts at 0, not the position in the
// collection, which starts at 1. It works only where a lookup was installed, as
// Interface::NetworkVariables does; other collections raise ObjectNotFound.
NetworkVariable NetworkVariableCollection::Item(int nvIndex) const
{
    if (!m_byIndex)
        throw objectServerError(ErrorCode::ObjectNotFound);
    return m_byIndex(nvIndex);
}

// ---- LonMarkObject ---------------------------------------------------------

int LonMarkObject::Mode() const
{
    core().call("LonMarkObject", m_name, "Mode");
    m_core->requireSystemOpen(m_net);
    // The mode is read afresh at each call, because the object handle carries only the id, index,
    // name and type.
    const QVariant v = db().scalar("SELECT mode FROM lmos WHERE id = ?", {m_id});
    if (!v.isValid())
        throw objectServerError(ErrorCode::ObjectNotFound);
    return v.toInt();
}

void LonMarkObject::SetMode(int mode) const
{
    core().call("LonMarkObject", m_name, "SetMode", QString::number(mode));
    m_core->requireSystemOpen(m_net);
    if (db().change("UPDATE lmos SET mode = ? WHERE id = ?", {mode, m_id}) != 1)
        throw objectServerError(ErrorCode::ObjectNotFound);
}

ConfigPropertyCollection LonMarkObject::ConfigProperties() const
{
    core().call("LonMarkObject", m_name, "ConfigProperties");
    m_core->requireSystemOpen(m_net);
    // Owner kind 1 is CpOwnerKind::Block, so this selects the properties written as "F:index".
    return Access::cps(m_core, m_net, static_cast<Holder>(m_holderKind), m_holder, 1, m_index);
}

ComponentAppCollection LonMarkObject::ComponentApps() const
{
    core().call("LonMarkObject", m_name, "ComponentApps");
    m_core->requireSystemOpen(m_net);
    // Component apps are looked up by template. An object held by a template has that id already;
    // one held by a device needs the device's row: for a device whose template column is 3, the
    // lookup runs with 3.
    qint64 templateId = m_holder;
    if (static_cast<Holder>(m_holderKind) == Holder::Device)
        templateId = db().scalar("SELECT template FROM devices WHERE id = ?", {m_holder}).toLongLong();
    return Access::apps(m_core, m_net, detail::AppScope::LonMarkObject, templateId, m_index);
}

// ---- Interface -------------------------------------------------------------

NetworkVariableCollection Interface::NetworkVariables() const
{
    core().call("Interface", m_name, "NetworkVariables");
    m_core->requireSystemOpen(m_net);
    const auto core = m_core;
    auto* net = m_net;
    const int kind = m_holderKind;
    const qint64 holder = m_holder;
    const auto directory = std::make_shared<detail::Directory<NetworkVariable>>([=] {
        QList<NetworkVariable> all;
        net->db->forEachRow("SELECT id, holder_kind, holder, nv_index, name, type_name, direction FROM nvs "
                            "WHERE holder_kind = ? AND holder = ? ORDER BY nv_index",
                            {kind, holder}, [&](const detail::DatabaseRow& row) { all.append(Access::nv(core, net, row)); });
        return all;
    });
    // Before the directory is fetched, an NV taken by its index reads its own
    // row (with its value, kept for the read transaction it was read in) and
    // is kept by index; copies of the handle share what it kept. The rows of
    // several indexes may be read together beforehand (readIndexes), into the
    // same store.
    const auto byIndex = std::make_shared<QHash<int, NetworkVariable>>();
    // Keeps the NV of a row of columns id, name, type_name, direction, value
    // (read under that snapshot).
    const auto keep = [=](int nvIndex, const detail::DatabaseRow& row, quint64 snapshot) -> const NetworkVariable& {
        NetworkVariable& nv = *byIndex->emplace(nvIndex, Access::nvAt(core, net, kind, holder, nvIndex, row));
        Access::keepValue(nv, row.text(4), snapshot);
        return nv;
    };
    NetworkVariableCollection c;
    static_cast<Collection<NetworkVariable>&>(c) =
        detail::directoryCollection(core, "NetworkVariableCollection", directory);
    const auto byIndexRead = [=](int nvIndex) {
        core->call("NetworkVariableCollection", QString(), "Item", qint64{nvIndex});
        if (!directory->fetched()) {
            if (const auto kept = byIndex->constFind(nvIndex); kept != byIndex->constEnd())
                return *kept;
            const quint64 snapshot = net->db->snapshot();
            std::optional<NetworkVariable> found;
            // The columns the key does not give (each column of a result
            // costs its own share of every read).
            net->db->forEachRow("SELECT id, name, type_name, direction, value FROM nvs "
                                "WHERE holder_kind = ? AND holder = ? AND nv_index = ?",
                                {kind, holder, nvIndex},
                                [&](const detail::DatabaseRow& row) { found = keep(nvIndex, row, snapshot); });
            if (!found)
                throw objectServerError(ErrorCode::ObjectNotFound);
            return *found;
        }
        // The directory is in NV index order, and an index is unique in it.
        const QList<NetworkVariable>& all = directory->items();
        const auto it = std::lower_bound(all.begin(), all.end(), nvIndex,
                                         [](const NetworkVariable& nv, int index) { return nv.Index() < index; });
        if (it == all.end() || it->Index() != nvIndex)
            throw objectServerError(ErrorCode::ObjectNotFound);
        return *it;
    };
    const auto readIndexes = [=](const QList<int>& nvIndexes) {
        if (directory->fetched())
            return;
        QList<int> wanted;
        for (int nvIndex : nvIndexes)
            if (!byIndex->contains(nvIndex))
                wanted.append(nvIndex);
        // Each index once: each is a row of the join below.
        std::sort(wanted.begin(), wanted.end());
        wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
        if (wanted.isEmpty())
            return;
        // The indexes go in as the rows of the join's outer loop, each
        // looked up in the table's unique index as a point read is (no list
        // of them is built to look up in, as an IN list would be).
        const QString list = jsonNumbers(wanted);
        const quint64 snapshot = net->db->snapshot();
        // The rows of indexes without an NV are not there: Item(int) reads
        // those on its own and raises the error at its call.
        net->db->forEachRow("SELECT n.id, n.name, n.type_name, n.direction, n.value, n.nv_index "
                            "FROM json_each(?) AS w CROSS JOIN nvs AS n "
                            "ON n.holder_kind = ? AND n.holder = ? AND n.nv_index = w.value",
                            {list, kind, holder},
                            [&](const detail::DatabaseRow& row) { keep(int(row.integer(5)), row, snapshot); });
    };
    Access::setByIndex(c, byIndexRead, readIndexes);
    return c;
}

ConfigPropertyCollection Interface::ConfigProperties() const
{
    core().call("Interface", m_name, "ConfigProperties");
    m_core->requireSystemOpen(m_net);
    // Owner kind 0 is CpOwnerKind::Device: this gives the properties of the interface itself, not
    // those of its variables and LonMark objects.
    return Access::cps(m_core, m_net, static_cast<Holder>(m_holderKind), m_holder, 0, 0);
}

LonMarkObjectCollection Interface::LonMarkObjects() const
{
    core().call("Interface", m_name, "LonMarkObjects");
    m_core->requireSystemOpen(m_net);
    const auto core = m_core;
    auto* net = m_net;
    const int kind = m_holderKind;
    const qint64 holder = m_holder;
    const auto directory = std::make_shared<detail::Directory<LonMarkObject>>([=] {
        QList<LonMarkObject> all;
        net->db->forEachRow(detail::LonMarkObjectRows, {kind, holder}, [&](const detail::DatabaseRow& row) {
            all.append(Access::lmo(core, net, kind, holder, row));
        });
        return all;
    });
    return detail::directoryCollection(core, "LonMarkObjectCollection", directory);
}

} // namespace lns

namespace lns::detail {

namespace {

// The columns of a row as a list of values, or as the query positioned on it.
QVariant column(const QVariantList& row, int i) { return row[i]; }
QVariant column(const DatabaseRow& row, int i) { return row.value(i); }

} // namespace

template <class Row>
NetworkVariable Access::nvOf(const Core& core, NetworkStore* net, const Row& row)
{
    NetworkVariable v = make<NetworkVariable>(core, net);
    v.m_id = column(row, 0).toLongLong();
    v.m_holderKind = column(row, 1).toInt();
    v.m_holder = column(row, 2).toLongLong();
    v.m_index = column(row, 3).toInt();
    v.m_name = column(row, 4).toString();
    v.m_typeName = column(row, 5).toString();
    // Direction 0 means input, the numeric value of NvDirection::Input.
    v.m_input = column(row, 6).toInt() == 0;
    return v;
}

NetworkVariable Access::nv(const Core& core, NetworkStore* net, const QVariantList& row) { return nvOf(core, net, row); }

NetworkVariable Access::nvAt(const Core& core, NetworkStore* net, int kind, qint64 holder, int nvIndex,
                             const DatabaseRow& row)
{
    NetworkVariable v = make<NetworkVariable>(core, net);
    v.m_id = row.integer(0);
    v.m_holderKind = kind;
    v.m_holder = holder;
    v.m_index = nvIndex;
    v.m_name = row.text(1);
    v.m_typeName = row.text(2);
    v.m_input = int(row.integer(3)) == 0;
    return v;
}

NetworkVariable Access::nv(const Core& core, NetworkStore* net, const DatabaseRow& row) { return nvOf(core, net, row); }

ConfigProperty Access::cp(const Core& core, NetworkStore* net, const DatabaseRow& row)
{
    ConfigProperty p = make<ConfigProperty>(core, net);
    p.m_id = row.value(0).toLongLong();
    p.m_name = row.value(1).toString();
    // Scope and type index come in one column (each column of a result costs
    // its own share of every row read): the scope in the high 32 bits.
    const qint64 type = row.value(2).toLongLong();
    p.m_scope = static_cast<int>(type >> 32);
    p.m_typeIndex = static_cast<int>(static_cast<quint32>(type));
    return p;
}

LonMarkObject Access::lmo(const Core& core, NetworkStore* net, int kind, qint64 holder, const DatabaseRow& row)
{
    LonMarkObject o = make<LonMarkObject>(core, net);
    o.m_holderKind = kind;
    o.m_holder = holder;
    o.m_index = int(row.integer(0));
    o.m_id = row.integer(1);
    o.m_name = row.text(2);
    o.m_typeIndex = int(row.integer(3));
    return o;
}

// Reads nothing from the database. The kind is kept as an int and cast back to Holder where a
// method needs it.
Interface Access::interfaceOf(const Core& core, NetworkStore* net, Holder kind, qint64 holder, const QString& name)
{
    Interface i = make<Interface>(core, net);
    i.m_holderKind = static_cast<int>(kind);
    i.m_holder = holder;
    i.m_name = name;
    return i;
}

ConfigPropertyCollection Access::cps(const Core& core, NetworkStore* net, Holder kind, qint64 holder, int ownerKind,
                                     int ownerIndex)
{
    const int k = static_cast<int>(kind);
    const auto directory = std::make_shared<Directory<ConfigProperty>>([=] {
        QList<ConfigProperty> all;
        // In a read scope the values come with the rows, kept for the read
        // transaction they were read in: reading an owner's properties costs
        // one fetch, whatever else the interface holds.
        if (const quint64 snapshot = net->db->snapshot()) {
            net->db->forEachRow("SELECT id, name, (scope << 32) | (type_index & 4294967295), value FROM cps "
                                "WHERE holder_kind = ? AND holder = ? AND owner_kind = ? AND owner_index = ? "
                                "ORDER BY id",
                                {k, holder, ownerKind, ownerIndex}, [&](const DatabaseRow& row) {
                                    ConfigProperty p = cp(core, net, row);
                                    p.m_keptValue = row.value(3).toString();
                                    p.m_keptIn = snapshot;
                                    all.append(p);
                                });
            return all;
        }
        net->db->forEachRow("SELECT id, name, (scope << 32) | (type_index & 4294967295) FROM cps "
                            "WHERE holder_kind = ? AND holder = ? AND owner_kind = ? AND owner_index = ? ORDER BY id",
                            {k, holder, ownerKind, ownerIndex},
                            [&](const DatabaseRow& row) { all.append(cp(core, net, row)); });
        return all;
    });
    return directoryCollection(core, "ConfigPropertyCollection", directory);
}

QList<std::pair<quint64, ConfigProperty>> Access::cpsWanted(const Interface& in, const QList<quint64>& wanted)
{
    in.core().requireSystemOpen(in.m_net);
    const auto core = in.m_core;
    auto* net = in.m_net;
    const quint64 snapshot = net->db->snapshot();
    // A LonMark object's properties are held under its index; the name gives
    // its position in index order.
    QList<qint64> blocks;
    if (std::any_of(wanted.begin(), wanted.end(), [](quint64 name) { return name >> 48 == 1; }))
        net->db->forEachRow(LonMarkObjectRows, {in.m_holderKind, in.m_holder},
                            [&](const DatabaseRow& row) { blocks.append(row.integer(0)); });
    // Both lists go in as bound values, JSON arrays of numbers that SQLite's
    // json_each turns into rows: the owners, each as (its code << 32 | its
    // owner index in 32 bits) and looked up in the owner index of the table, and the
    // names, whose list SQLite keys once.
    QList<quint64> owners, ownerCodes, names;
    for (quint64 name : wanted) {
        const quint64 owner = name >> 32;
        const qint64 number = qint64(owner & 0xFFFF);
        qint64 ownerIndex = owner >> 16 == 2 ? number : 0;
        if (owner >> 16 == 1) {
            // No such block: the look-up of its paths raises the error.
            if (number >= blocks.size())
                continue;
            ownerIndex = blocks[number];
        }
        names.append(name);
        if (owners.contains(owner))
            continue;
        owners.append(owner);
        ownerCodes.append(owner << 32 | quint32(ownerIndex));
    }
    QList<std::pair<quint64, ConfigProperty>> found;
    if (owners.isEmpty())
        return found;
    // The owners are gone through in the order given (CROSS JOIN); the rows
    // come unsorted. The name a row answers is its owner's part of the
    // owner's code and its own key: tested in the statement, and made again
    // from the row's columns here rather than handed out as one more
    // computed column.
    net->db->forEachRow(
        "SELECT c.id, c.name, c.scope, c.type_index, c.value, w.value "
        "FROM json_each(?) AS w CROSS JOIN cps AS c ON c.holder_kind = ? AND c.holder = ? "
        "AND c.owner_kind = (w.value >> 48) AND c.owner_index = (w.value & 4294967295) - ((w.value & 2147483648) << 1) "
        "WHERE (w.value & -4294967296) | ((c.scope & 65535) << 16) | (c.type_index & 65535) "
        "IN (SELECT value FROM json_each(?))",
        {jsonNumbers(ownerCodes), in.m_holderKind, in.m_holder, jsonNumbers(names)}, [&](const DatabaseRow& row) {
            ConfigProperty p = make<ConfigProperty>(core, net);
            p.m_id = row.integer(0);
            p.m_name = row.text(1);
            const qint64 scope = row.integer(2);
            const qint64 typeIndex = row.integer(3);
            p.m_scope = static_cast<int>(scope);
            p.m_typeIndex = static_cast<int>(typeIndex);
            if (snapshot != 0) {
                p.m_keptValue = row.text(4);
                p.m_keptIn = snapshot;
            }
            const quint64 name = (quint64(row.integer(5)) & ~quint64(0xFFFFFFFF)) | quint64(quint16(scope)) << 16
                | quint16(typeIndex);
            found.append({name, p});
        });
    return found;
}

} // namespace lns::detail
