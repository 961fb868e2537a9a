// The template library and its device templates.
#include "platform/objectserver/Access.h"
#include "platform/objectserver/InterfaceRows.h"
#include "platform/objectserver/XfbFile.h"

namespace lns {

using detail::Access;
using detail::Holder;

// ---- DeviceTemplate ----------------------------------------------------------

QString DeviceTemplate::ProgramId() const
{
    // Each call is reported to the core before the open check, so a call that then fails on a
    // closed system has still been reported.
    core().call("DeviceTemplate", m_name, "ProgramId");
    m_core->requireSystemOpen(m_net);
    // The row is looked up by id at each call, so a template object that outlives its row ends in
    // ObjectNotFound.
    const QVariant v = db().scalar("SELECT program_id FROM templates WHERE id = ?", {m_id});
    if (!v.isValid())
        throw objectServerError(ErrorCode::ObjectNotFound);
    return v.toString();
}

// Replaces the template's interface and program ID with those of the compiled file beside the
// given .XIF; the .XIF itself is not read here. The file is found and parsed before the
// transaction starts, so a missing or unsound file fails without touching the database.
void DeviceTemplate::Import(const QString& xifPath) const
{
    core().call("DeviceTemplate", m_name, "Import", xifPath);
    m_core->requireSystemOpen(m_net);
    const QString xfb = XfbFile::besideXif(xifPath);
    if (xfb.isEmpty())
        throw objectServerError(ErrorCode::ImportFailed,
                                QStringLiteral("The compiled interface file for %1 could not be found").arg(xifPath));
    InterfaceDefinition definition;
    QString why;
    if (!XfbFile::read(xfb, &definition, &why))
        throw objectServerError(ErrorCode::ImportFailed, why);

    detail::Database& d = db();
    detail::Database::Transaction t(d);
    // Checked inside the transaction, because the interface rows below would otherwise be written
    // for a template that no longer exists.
    if (!d.scalar("SELECT 1 FROM templates WHERE id = ?", {m_id}).isValid())
        throw objectServerError(ErrorCode::ObjectNotFound);
    // A program ID may belong to one template only. The template's own row is left out, so
    // importing the same file again passes: template 5 may take the ID it has already, but not one
    // that template 7 holds.
    const QVariant other =
        d.scalar("SELECT name FROM templates WHERE program_id = ? AND id <> ?", {definition.programId, m_id});
    if (other.isValid())
        throw objectServerError(ErrorCode::NameInUse,
                                QStringLiteral("The device template %1 has the program ID %2 already")
                                    .arg(other.toString(), definition.programId));
    // The old interface goes first, so an import replaces it instead of adding to it. The
    // deletion, the new rows and the program ID become visible together at the commit.
    detail::deleteInterface(d, Holder::Template, m_id);
    detail::insertInterface(d, Holder::Template, m_id, definition);
    d.change("UPDATE templates SET program_id = ? WHERE id = ?", {definition.programId, m_id});
    t.commit();
}

ComponentAppCollection DeviceTemplate::ComponentApps() const
{
    core().call("DeviceTemplate", m_name, "ComponentApps");
    m_core->requireSystemOpen(m_net);
    return Access::apps(m_core, m_net, detail::AppScope::DeviceTemplate, m_id, -1);
}

Interface DeviceTemplate::Interface() const
{
    core().call("DeviceTemplate", m_name, "Interface");
    m_core->requireSystemOpen(m_net);
    return Access::interfaceOf(m_core, m_net, Holder::Template, m_id, m_name);
}

// Hands out the devices selected by this template's id, not by its name.
AppDeviceCollection DeviceTemplate::AppDevices() const
{
    core().call("DeviceTemplate", m_name, "AppDevices");
    m_core->requireSystemOpen(m_net);
    return Access::devicesWhere(m_core, m_net, true, m_id);
}

// ---- DeviceTemplateCollection --------------------------------------------

DeviceTemplate DeviceTemplateCollection::ItemByProgramId(const QString& programId) const
{
    // The lookup is a function that TemplateLibrary::DeviceTemplates() installs. A collection
    // without it behaves as an empty one and finds nothing.
    if (!m_byProgramId)
        throw objectServerError(ErrorCode::ObjectNotFound);
    return m_byProgramId(programId);
}

DeviceTemplate DeviceTemplateCollection::Add(const QString& name, int kind) const
{
    // Without the installed function there is no database to change, so this reports NotOpen where
    // the lookup above reports ObjectNotFound.
    if (!m_add)
        throw objectServerError(ErrorCode::NotOpen);
    return m_add(name, kind);
}

void DeviceTemplateCollection::Remove(const QString& name) const
{
    if (!m_remove)
        throw objectServerError(ErrorCode::NotOpen);
    m_remove(name);
}

// ---- TemplateLibrary -----------------------------------------------------

DeviceTemplateCollection TemplateLibrary::DeviceTemplates() const
{
    // Builds the collection out of functions that query the database at each call. Nothing is
    // cached: Count and the positions follow later calls of Add and Remove.
    core().call("TemplateLibrary", QString(), "DeviceTemplates");
    m_core->requireSystemOpen(m_net);
    // Local copies for the functions below. Capturing the members by [=] would capture this, and
    // the library object may be gone while the collection is still in use. The network store is
    // held as a plain pointer and must outlive the collection.
    const auto core = m_core;
    auto* net = m_net;
    // Turns the first row of a result into a template; its queries must select id and name in this
    // order. No row means ObjectNotFound.
    auto one = [=](const QList<QVariantList>& rows) {
        if (rows.isEmpty())
            throw objectServerError(ErrorCode::ObjectNotFound);
        return Access::deviceTemplate(core, net, rows[0][0].toLongLong(), rows[0][1].toString());
    };
    DeviceTemplateCollection c;
    // Only the base part of the collection is assigned: count, item by position and item by name.
    // The functions of the derived class are set separately below.
    static_cast<Collection<DeviceTemplate>&>(c) = Collection<DeviceTemplate>({
        [=] {
            core->call("DeviceTemplateCollection", QString(), "Count");
            return net->db->scalar("SELECT COUNT(*) FROM templates").toInt();
        },
        [=](int position) {
            core->call("DeviceTemplateCollection", QString(), "Item", QString::number(position));
            // Positions count from 1 and OFFSET from 0, so Item(3) skips two rows. Ordering by id
            // keeps the positions steady between calls as long as no template is removed.
            return one(net->db->rows("SELECT id, name FROM templates ORDER BY id LIMIT 1 OFFSET ?", {position - 1}));
        },
        [=](const QString& name) {
            core->call("DeviceTemplateCollection", QString(), "Item", name);
            return one(net->db->rows("SELECT id, name FROM templates WHERE name = ?", {name}));
        },
    });
    Access::setByProgramId(c, [=](const QString& programId) {
        core->call("DeviceTemplateCollection", QString(), "ItemByProgramId", programId);
        // The text is brought to the normal form of program IDs before the comparison; an empty
        // result cannot match a template and fails without a query.
        const QString wanted = programIdUpper(programId);
        if (wanted.isEmpty())
            throw objectServerError(ErrorCode::ObjectNotFound);
        return one(net->db->rows("SELECT id, name FROM templates WHERE program_id = ? ORDER BY id LIMIT 1", {wanted}));
    });
    Access::setAdd(c, [=](const QString& name, int kind) {
        core->call("DeviceTemplateCollection", QString(), "Add", name);
        // Trimming serves the test only: a name of nothing but blanks is refused, while " A " is
        // stored with its blanks.
        if (name.trimmed().isEmpty())
            throw objectServerError(ErrorCode::InvalidArgument);
        // The name check and the insert share one transaction, so they act as one step.
        detail::Database::Transaction t(*net->db);
        if (net->db->scalar("SELECT 1 FROM templates WHERE name = ?", {name}).isValid())
            throw objectServerError(ErrorCode::NameInUse);
        net->db->change("INSERT INTO templates (name, kind) VALUES (?, ?)", {name, kind});
        // Must be read before any other insert on this connection, which would replace it.
        const qint64 id = net->db->lastInsertId();
        t.commit();
        return Access::deviceTemplate(core, net, id, name);
    });
    Access::setRemove(c, [=](const QString& name) {
        core->call("DeviceTemplateCollection", QString(), "Remove", name);
        detail::Database& d = *net->db;
        detail::Database::Transaction t(d);
        const QVariant id = d.scalar("SELECT id FROM templates WHERE name = ?", {name});
        if (!id.isValid())
            throw objectServerError(ErrorCode::ObjectNotFound);
        // A template that devices still refer to stays; this is tested before the first deletion.
        if (d.scalar("SELECT COUNT(*) FROM devices WHERE template = ?", {id}).toInt() > 0)
            throw objectServerError(ErrorCode::TemplateInUse);
        // The rows that hang on the template go before the template itself, all under the same id
        // and in one transaction, so no orphans remain for a later template.
        d.change("DELETE FROM component_apps WHERE scope IN (3, 4) AND owner = ?", {id});
        detail::deleteInterface(d, Holder::Template, id.toLongLong());
        d.change("DELETE FROM templates WHERE id = ?", {id});
        t.commit();
    });
    return c;
}

// Unlike DeviceTemplates(), these four neither report the call nor need an open system; they share
// one result.
OtherCollection TemplateLibrary::HardwareTemplates() const { return Access::none(); }
OtherCollection TemplateLibrary::BuildTemplates() const { return Access::none(); }
OtherCollection TemplateLibrary::ProgramTemplates() const { return Access::none(); }
OtherCollection TemplateLibrary::ConnectionDescTemplates() const { return Access::none(); }

} // namespace lns

namespace lns::detail {

// The id is what queries use afterwards; the name is carried along for call reports and for the
// interface object.
DeviceTemplate Access::deviceTemplate(const Core& core, NetworkStore* net, qint64 id, const QString& name)
{
    DeviceTemplate t = make<DeviceTemplate>(core, net);
    t.m_id = id;
    t.m_name = name;
    return t;
}

} // namespace lns::detail
