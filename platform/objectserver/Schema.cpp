/*
 * Supplies the SQL statements that lay out a new database, one list for the global file and one
 * for each network's file. ServerCore passes each list to Database together with its version
 * number. The order within a list matters, as an index or a first row can only follow the table it
 * belongs to. Both lists include the same component_apps statement, so a change to it alters both
 * layouts.
 */
#include "platform/objectserver/Schema.h"

namespace lns::detail {

namespace {

// Component applications live in both databases: at server scope in the
// global one, at system, template and LonMark-object scope in the network's.
// owner is the template id (scopes 3 and 4), lmo the LonMark object index (4).
const QString ComponentApps = QStringLiteral(
    "CREATE TABLE component_apps (id INTEGER PRIMARY KEY AUTOINCREMENT, scope INTEGER NOT NULL, "
    "owner INTEGER NOT NULL DEFAULT 0, lmo INTEGER NOT NULL DEFAULT -1, name TEXT NOT NULL COLLATE NOCASE, "
    "prog_id TEXT NOT NULL DEFAULT '', command_id INTEGER NOT NULL DEFAULT 0, object_type INTEGER NOT NULL DEFAULT 0, "
    "description TEXT NOT NULL DEFAULT '', version TEXT NOT NULL DEFAULT '', manufacturer_id TEXT NOT NULL DEFAULT '', "
    "is_default INTEGER NOT NULL DEFAULT 0, UNIQUE (scope, owner, lmo, name))");

} // namespace

// AUTOINCREMENT keeps SQLite from giving a removed network's id to a new one, which matters
// because that id names the network's file. NOCASE makes the names unique without regard to ASCII
// case, so "Plant" and "plant" cannot both exist.
QStringList globalSchema()
{
    // In component_apps, owner and lmo default to 0 and -1 instead of NULL, because SQLite treats
    // NULLs as distinct and the UNIQUE rule would then let duplicates through.
    return {
        QStringLiteral("CREATE TABLE networks (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                       "name TEXT NOT NULL UNIQUE COLLATE NOCASE)"),
        QStringLiteral("CREATE TABLE network_interfaces (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                       "name TEXT NOT NULL UNIQUE COLLATE NOCASE)"),
        QStringLiteral("INSERT INTO network_interfaces (name) VALUES ('LON1')"),
        ComponentApps,
    };
}

// Rows in nvs, lmos and cps name their holder by holder_kind and holder together, using the Holder
// values: kind 0 with holder 5 is device 5, kind 1 with holder 5 is template 5. These tables
// declare no foreign key for that pair, so removing a device or template does not by itself remove
// its rows.
QStringList networkSchema()
{
    // The CHECK limits system to a single row with id 1. Subsystem and device names need be unique
    // only within their parent or subsystem. Variables are unique by index, not by name, and their
    // names compare with case; cps has no UNIQUE rule at all.
    return {
        QStringLiteral("CREATE TABLE system (id INTEGER PRIMARY KEY CHECK (id = 1), name TEXT NOT NULL, "
                       "mgmt_mode INTEGER NOT NULL DEFAULT 0, directory TEXT NOT NULL DEFAULT '', "
                       "service_interface TEXT NOT NULL DEFAULT '')"),
        QStringLiteral("CREATE TABLE subsystems (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                       "parent INTEGER NOT NULL DEFAULT 0, name TEXT NOT NULL COLLATE NOCASE, UNIQUE (parent, name))"),
        QStringLiteral("CREATE TABLE templates (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                       "name TEXT NOT NULL UNIQUE COLLATE NOCASE, program_id TEXT NOT NULL DEFAULT '', "
                       "kind INTEGER NOT NULL DEFAULT 0)"),
        QStringLiteral("CREATE INDEX templates_by_program_id ON templates (program_id)"),
        QStringLiteral("CREATE TABLE devices (id INTEGER PRIMARY KEY AUTOINCREMENT, subsystem INTEGER NOT NULL, "
                       "name TEXT NOT NULL COLLATE NOCASE, template INTEGER NOT NULL REFERENCES templates (id), "
                       "program_id TEXT NOT NULL, state INTEGER NOT NULL DEFAULT 4, "
                       "commissioned INTEGER NOT NULL DEFAULT 1, test_result INTEGER NOT NULL DEFAULT 0, "
                       "UNIQUE (subsystem, name))"),
        QStringLiteral("CREATE TABLE nvs (id INTEGER PRIMARY KEY AUTOINCREMENT, holder_kind INTEGER NOT NULL, "
                       "holder INTEGER NOT NULL, nv_index INTEGER NOT NULL, name TEXT NOT NULL, "
                       "type_name TEXT NOT NULL DEFAULT '', direction INTEGER NOT NULL DEFAULT 1, "
                       "value TEXT NOT NULL DEFAULT '', UNIQUE (holder_kind, holder, nv_index))"),
        QStringLiteral("CREATE INDEX nvs_by_name ON nvs (holder_kind, holder, name)"),
        QStringLiteral("CREATE TABLE lmos (id INTEGER PRIMARY KEY AUTOINCREMENT, holder_kind INTEGER NOT NULL, "
                       "holder INTEGER NOT NULL, lm_index INTEGER NOT NULL, name TEXT NOT NULL, "
                       "type_index INTEGER NOT NULL DEFAULT 0, mode INTEGER NOT NULL DEFAULT 0, "
                       "UNIQUE (holder_kind, holder, lm_index))"),
        // owner_kind 0 device interface, 1 LonMark object, 2 network variable;
        // owner_index the block or NV index.
        QStringLiteral("CREATE TABLE cps (id INTEGER PRIMARY KEY AUTOINCREMENT, holder_kind INTEGER NOT NULL, "
                       "holder INTEGER NOT NULL, owner_kind INTEGER NOT NULL, owner_index INTEGER NOT NULL, "
                       "scope INTEGER NOT NULL, type_index INTEGER NOT NULL, name TEXT NOT NULL, "
                       "value TEXT NOT NULL DEFAULT '')"),
        QStringLiteral("CREATE INDEX cps_by_owner ON cps (holder_kind, holder, owner_kind, owner_index)"),
        ComponentApps,
    };
}

} // namespace lns::detail
