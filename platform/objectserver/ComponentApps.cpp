// Component applications at server, system, device-template and
// LonMark-object scope.
#include "platform/objectserver/Access.h"

namespace lns {

using detail::Access;

// Reads one column of this app as text; the getters for numbers convert the result themselves. The
// statement must have a single placeholder, for the app's id.
QString ComponentApp::field(const char* member, const char* sql) const
{
    core().call("ComponentApp", m_name, member);
    const QVariant v = db().scalar(sql, {m_id});
    if (!v.isValid())
        throw objectServerError(ErrorCode::ObjectNotFound);
    return v.toString();
}

// Binds the value first and the id second, so the statement must have its SET placeholder before
// the one in WHERE. shown is only the text given to call(); value is what gets stored.
void ComponentApp::setField(const char* member, const char* sql, const QVariant& value, const QString& shown) const
{
    core().call("ComponentApp", m_name, member, shown);
    // A count other than 1 means the app's row is gone, for example after Remove() was called on
    // its collection.
    if (db().change(sql, {value, m_id}) != 1)
        throw objectServerError(ErrorCode::ObjectNotFound);
}

// Answers from the handle without a query, so unlike the other getters it still works after the
// row is deleted.
QString ComponentApp::Name() const { return m_name; }

QString ComponentApp::ProgId() const { return field("ProgId", "SELECT prog_id FROM component_apps WHERE id = ?"); }

long ComponentApp::CommandId() const
{
    // toLong() gives 0 for text that is no number, so an empty column reads as 0.
    return field("CommandId", "SELECT command_id FROM component_apps WHERE id = ?").toLong();
}

void ComponentApp::SetCommandId(long id) const
{
    // QVariant has no constructor for long, so the id is passed as qint64.
    setField("SetCommandId", "UPDATE component_apps SET command_id = ? WHERE id = ?", qint64(id), QString::number(id));
}

int ComponentApp::ObjectType() const
{
    return field("ObjectType", "SELECT object_type FROM component_apps WHERE id = ?").toInt();
}

QString ComponentApp::Description() const
{
    return field("Description", "SELECT description FROM component_apps WHERE id = ?");
}

void ComponentApp::SetDescription(const QString& text) const
{
    setField("SetDescription", "UPDATE component_apps SET description = ? WHERE id = ?", text, text);
}

QString ComponentApp::Version() const { return field("Version", "SELECT version FROM component_apps WHERE id = ?"); }

void ComponentApp::SetVersion(const QString& text) const
{
    setField("SetVersion", "UPDATE component_apps SET version = ? WHERE id = ?", text, text);
}

QString ComponentApp::ManufacturerId() const
{
    return field("ManufacturerId", "SELECT manufacturer_id FROM component_apps WHERE id = ?");
}

void ComponentApp::SetManufacturerId(const QString& text) const
{
    setField("SetManufacturerId", "UPDATE component_apps SET manufacturer_id = ? WHERE id = ?", text, text);
}

bool ComponentApp::IsDefault() const
{
    return field("IsDefault", "SELECT is_default FROM component_apps WHERE id = ?").toInt() != 0;
}

void ComponentApp::SetIsDefault(bool on) const
{
    // Stored as 1 or 0 to match the test in IsDefault(); the words are only for call().
    setField("SetIsDefault", "UPDATE component_apps SET is_default = ? WHERE id = ?", on ? 1 : 0,
             on ? QStringLiteral("true") : QStringLiteral("false"));
}

// m_add is filled in by Access::apps(). A default-constructed collection has none and raises
// NotOpen here, whereas its Count() simply gives 0.
ComponentApp ComponentAppCollection::Add(const QString& name, const QString& progId, int objectType) const
{
    if (!m_add)
        throw objectServerError(ErrorCode::NotOpen);
    return m_add(name, progId, objectType);
}

// Later items move up by one after a removal: with three apps, Remove(1) turns position 2 into
// position 1. A caller removing several by position should go from the highest down.
void ComponentAppCollection::Remove(int position) const
{
    if (!m_remove)
        throw objectServerError(ErrorCode::NotOpen);
    m_remove(position);
}

} // namespace lns

namespace lns::detail {

// Scope, owner and lmo together pick one list of apps, and every statement that reads or adds by
// list must use all three. The functions capture these by value and ask core for the database at
// each call, so building the collection reads nothing.
ComponentAppCollection Access::apps(const Core& core, NetworkStore* net, AppScope scope, qint64 owner, int lmo)
{
    // The number of the enumerator is what the scope column holds, so changing the numbering of
    // AppScope would attach stored rows to other scopes.
    const int s = static_cast<int>(scope);
    // Expects the id in column 0 and the name in column 1; the SELECTs below and the row put
    // together in Add keep that order.
    auto app = [=](const QVariantList& row) {
        ComponentApp a = make<ComponentApp>(core, net);
        a.m_id = row[0].toLongLong();
        a.m_name = row[1].toString();
        return a;
    };
    // The id at a 1-based position, or an invalid QVariant past the end. It must use the same
    // filter and order as Item, so that Remove(2) deletes the app that Item(2) returns.
    auto idAt = [=](int position) {
        return core->db(net).scalar("SELECT id FROM component_apps WHERE scope = ? AND owner = ? AND lmo = ? "
                                    "ORDER BY id LIMIT 1 OFFSET ?",
                                    {s, owner, lmo, position - 1});
    };
    ComponentAppCollection c;
    // Only the base part is assigned, because Collection takes just the three reading functions;
    // m_add and m_remove belong to the derived class and are set separately below.
    static_cast<Collection<ComponentApp>&>(c) = Collection<ComponentApp>({
        [=] {
            core->call("ComponentAppCollection", QString(), "Count");
            return core->db(net)
                .scalar("SELECT COUNT(*) FROM component_apps WHERE scope = ? AND owner = ? AND lmo = ?",
                        {s, owner, lmo})
                .toInt();
        },
        [=](int position) {
            core->call("ComponentAppCollection", QString(), "Item", QString::number(position));
            const auto rows = core->db(net).rows("SELECT id, name FROM component_apps WHERE scope = ? AND owner = ? "
                                                 "AND lmo = ? ORDER BY id LIMIT 1 OFFSET ?",
                                                 {s, owner, lmo, position - 1});
            if (rows.isEmpty())
                throw objectServerError(ErrorCode::ObjectNotFound);
            return app(rows.first());
        },
        [=](const QString& name) {
            core->call("ComponentAppCollection", QString(), "Item", name);
            // Add refuses a name already in the list, so the first row is enough here.
            const auto rows = core->db(net).rows("SELECT id, name FROM component_apps WHERE scope = ? AND owner = ? "
                                                 "AND lmo = ? AND name = ?",
                                                 {s, owner, lmo, name});
            if (rows.isEmpty())
                throw objectServerError(ErrorCode::ObjectNotFound);
            return app(rows.first());
        },
    });
    c.m_add = [=](const QString& name, const QString& progId, int objectType) {
        core->call("ComponentAppCollection", QString(), "Add", name);
        // Only the test uses the trimmed name: a name of blanks is refused, but other names are
        // stored with their outer blanks.
        if (name.trimmed().isEmpty())
            throw objectServerError(ErrorCode::InvalidArgument);
        Database& d = core->db(net);
        // The write lock is taken before looking for the name, so no other process can insert the
        // same one between the check and the INSERT. A raise below rolls back through the
        // destructor.
        Database::Transaction t(d);
        if (d.scalar("SELECT 1 FROM component_apps WHERE scope = ? AND owner = ? AND lmo = ? AND name = ?",
                     {s, owner, lmo, name})
                .isValid())
            throw objectServerError(ErrorCode::NameInUse);
        d.change("INSERT INTO component_apps (scope, owner, lmo, name, prog_id, object_type) VALUES (?, ?, ?, ?, ?, ?)",
                 {s, owner, lmo, name, progId, objectType});
        // Must be read before any further change() on this connection, which would replace it.
        const qint64 id = d.lastInsertId();
        t.commit();
        return app({id, name});
    };
    c.m_remove = [=](int position) {
        core->call("ComponentAppCollection", QString(), "Remove", QString::number(position));
        Database& d = core->db(net);
        Database::Transaction t(d);
        // Remove() passes the position on unchecked, unlike Item(). SQLite treats a negative
        // OFFSET as 0, so without this test Remove(0) would delete the first app.
        const QVariant id = position < 1 ? QVariant() : idAt(position);
        // Covers both a position below 1 and one past the end; the open transaction is rolled back
        // with nothing changed.
        if (!id.isValid())
            throw objectServerError(ErrorCode::ObjectNotFound);
        d.change("DELETE FROM component_apps WHERE id = ?", {id});
        t.commit();
    };
    return c;
}

} // namespace lns::detail
