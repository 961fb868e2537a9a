// Application devices: simulated, their state in the network database.
#include "platform/objectserver/Access.h"

namespace lns {

using detail::Access;
using detail::Holder;

// The column number counts from 0 in the order of the SELECT below: 0 program_id, 1 commissioned,
// 2 state, 3 test_result. The getters pass these numbers, so a change to the order must be made in
// both places.
QVariant AppDevice::column(const char* member, int column) const
{
    core().call("AppDevice", m_name, member);
    m_core->requireSystemOpen(m_net);
    // One statement text for every member that reads the device's row, so a
    // connection prepares it once, not once per member; each call still
    // reads the row anew.
    QVariant v;
    db().forEachRow("SELECT program_id, commissioned, state, test_result FROM devices WHERE id = ?", {m_id},
                    [&](const detail::DatabaseRow& row) { v = row.value(column); });
    // v stays invalid only when no row came back: DatabaseRow::value() turns a NULL into a null
    // string, which is still a valid QVariant. A missing device therefore raises, while a NULL
    // state reads as 0.
    if (!v.isValid())
        throw objectServerError(ErrorCode::ObjectNotFound);
    return v;
}

QString AppDevice::ProgramId() const { return column("ProgramId", 0).toString(); }

bool AppDevice::Commissioned() const { return column("Commissioned", 1).toInt() != 0; }

int AppDevice::State() const { return column("State", 2).toInt(); }

int AppDevice::Test() const { return column("Test", 3).toInt(); }

Interface AppDevice::Interface() const
{
    core().call("AppDevice", m_name, "Interface");
    m_core->requireSystemOpen(m_net);
    return Access::interfaceOf(m_core, m_net, Holder::Device, m_id, m_name);
}

DeviceTemplate AppDevice::DeviceTemplate() const
{
    core().call("AppDevice", m_name, "DeviceTemplate");
    m_core->requireSystemOpen(m_net);
    // The template's row by the id the device's row names (a subquery, which
    // SQLite prepares more cheaply than the join of the two tables).
    const auto rows = db().rows("SELECT id, name FROM templates WHERE id = (SELECT template FROM devices WHERE id = ?)",
                                {m_id});
    // Empty when the device's row is gone as well as when its template is: without a device the
    // subquery gives NULL, and id = NULL matches nothing.
    if (rows.isEmpty())
        throw objectServerError(ErrorCode::ObjectNotFound);
    return Access::deviceTemplate(m_core, m_net, rows[0][0].toLongLong(), rows[0][1].toString());
}

void AppDevice::setState(int state) const
{
    core().call("AppDevice", m_name, "setState", QString::number(state));
    m_core->requireSystemOpen(m_net);
    // change() returns the number of rows the WHERE matched, so writing the value already stored
    // still gives 1, and 0 means the id has no row. It also ends an open read transaction first,
    // so later reads may see a newer snapshot.
    if (db().change("UPDATE devices SET state = ? WHERE id = ?", {state, m_id}) != 1)
        throw objectServerError(ErrorCode::ObjectNotFound);
}

void AppDevice::setCommissioned(bool on) const
{
    core().call("AppDevice", m_name, "setCommissioned", on ? QStringLiteral("true") : QStringLiteral("false"));
    m_core->requireSystemOpen(m_net);
    if (db().change("UPDATE devices SET commissioned = ? WHERE id = ?", {on ? 1 : 0, m_id}) != 1)
        throw objectServerError(ErrorCode::ObjectNotFound);
}

void AppDevice::setTestResult(int result) const
{
    core().call("AppDevice", m_name, "setTestResult", QString::number(result));
    m_core->requireSystemOpen(m_net);
    // The result is stored as given, with no range check, and Test() reads it back from the same
    // column.
    if (db().change("UPDATE devices SET test_result = ? WHERE id = ?", {result, m_id}) != 1)
        throw objectServerError(ErrorCode::ObjectNotFound);
}

} // namespace lns

namespace lns::detail {

// Fills the handle without a query, so id and name should come from a row just read. Statements go
// by m_id; m_name is a copy that does not follow a later rename.
AppDevice Access::device(const Core& core, NetworkStore* net, qint64 id, const QString& name)
{
    AppDevice d = make<AppDevice>(core, net);
    d.m_id = id;
    d.m_name = name;
    return d;
}

// The functions capture by value: the collection shares ownership of core, but net is a plain
// pointer and must outlive it. Nothing is read until a function is called, and each call queries
// anew, so a position can name another device after an insert or delete.
AppDeviceCollection Access::devicesWhere(const Core& core, NetworkStore* net, bool byTemplate, qint64 id)
{
    // Two fixed statements, one per owner column: the column is never spliced in.
    return AppDeviceCollection({
        [=] {
            core->call("AppDeviceCollection", QString(), "Count");
            return (byTemplate ? net->db->scalar("SELECT COUNT(*) FROM devices WHERE template = ?", {id})
                               : net->db->scalar("SELECT COUNT(*) FROM devices WHERE subsystem = ?", {id}))
                .toInt();
        },
        [=](int position) {
            core->call("AppDeviceCollection", QString(), "Item", QString::number(position));
            // Positions count from 1 and OFFSET from 0: with three devices, position 3 skips two
            // rows, and position 4 skips all three and raises below. Collection::Item() has
            // already refused positions under 1, which matters because SQLite treats a negative
            // OFFSET as 0.
            const auto rows = byTemplate ? net->db->rows("SELECT id, name FROM devices WHERE template = ? "
                                                         "ORDER BY id LIMIT 1 OFFSET ?",
                                                         {id, position - 1})
                                         : net->db->rows("SELECT id, name FROM devices WHERE subsystem = ? "
                                                         "ORDER BY id LIMIT 1 OFFSET ?",
                                                         {id, position - 1});
            if (rows.isEmpty())
                throw objectServerError(ErrorCode::ObjectNotFound);
            return device(core, net, rows[0][0].toLongLong(), rows[0][1].toString());
        },
        [=](const QString& name) {
            core->call("AppDeviceCollection", QString(), "Item", name);
            // Where devices of one template share a name, the lowest id wins. Letter case is
            // compared by the collation of the name column, as the statement sets none.
            const auto rows = byTemplate ? net->db->rows("SELECT id, name FROM devices WHERE template = ? "
                                                         "AND name = ? ORDER BY id LIMIT 1",
                                                         {id, name})
                                         : net->db->rows("SELECT id, name FROM devices WHERE subsystem = ? "
                                                         "AND name = ? LIMIT 1",
                                                         {id, name});
            if (rows.isEmpty())
                throw objectServerError(ErrorCode::ObjectNotFound);
            return device(core, net, rows[0][0].toLongLong(), rows[0][1].toString());
        },
    });
}

} // namespace lns::detail
