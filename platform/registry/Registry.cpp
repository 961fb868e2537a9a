#include "platform/registry/Registry.h"

#include "platform/root/InstallationRoot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QtEndian>
#include <atomic>
#include <map>
#include <memory>

namespace lns {

// Stored as UTF-8 with a closing zero byte, so "ab" takes three bytes and the empty text one.
RegValue RegValue::string(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    bytes.append('\0');
    return {RegType::String, bytes};
}

// Always four bytes, lowest first, whatever the machine's byte order: 258 becomes 02 01 00 00.
RegValue RegValue::dword(quint32 number)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(number, bytes.data());
    return {RegType::Dword, bytes};
}

RegValue RegValue::binary(const QByteArray& bytes) { return {RegType::Binary, bytes}; }

QString RegValue::text() const
{
    // The text ends at the first zero byte; data without one is taken whole. The type is not
    // looked at.
    const int nul = data.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? data : data.left(nul));
}

std::optional<quint32> RegValue::number() const
{
    // Only the size decides, not the type: anything but exactly four bytes gives no number.
    if (data.size() != 4)
        return std::nullopt;
    return qFromLittleEndian<quint32>(data.constData());
}

namespace {

// Shared by all registries of the process and atomic, since each thread may have its own.
std::atomic<bool> g_denied{false};

// Empty parts are dropped, so "A\\B\" and "A\B" name the same key, and a path of backslashes alone
// means the hive's top.
QStringList levels(const QString& path)
{
    return path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

// These numbers are stored in the hive column; changing them would cut existing files off from
// their keys.
int hiveId(Hive h) { return h == Hive::LocalMachine ? 1 : 2; }

} // namespace

// A write transaction that takes the write lock at its start, so two
// processes never both read and then fail to upgrade (SQLite's BEGIN would).
class WriteTransaction {
public:
    explicit WriteTransaction(QSqlDatabase& db) : m_db(db)
    {
        QSqlQuery q(m_db);
        m_open = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
        if (!m_open)
            m_error = q.lastError().text();
    }
    // Covers every way out without a successful commit, including a commit that failed, because
    // m_open is cleared only after COMMIT has succeeded.
    ~WriteTransaction()
    {
        if (m_open)
            QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
    }
    bool isOpen() const { return m_open; }
    bool commit()
    {
        QSqlQuery q(m_db);
        if (!q.exec(QStringLiteral("COMMIT"))) {
            m_error = q.lastError().text();
            return false;
        }
        m_open = false;
        return true;
    }
    QString error() const { return m_error; }

private:
    // A reference, so the connection object must outlive the transaction.
    QSqlDatabase& m_db;
    bool m_open = false;
    QString m_error;
};

namespace {

// The reads every registry look-up runs, prepared once per connection and
// kept while the connection stays open: a registry is made for every single
// read, and preparing a statement costs several times more than running it.
// Each run ends with finish(), so no read transaction outlives the read and
// the next one sees what other connections committed meanwhile.
struct KeptReads {
    QSqlQuery findKey;    // a key's id by its hive, parent and lower-case name
    QSqlQuery readValue;  // a value's type and data by its key and lower-case name
};

// This thread's kept reads by connection name (each connection belongs to one
// thread).
std::map<QString, std::unique_ptr<KeptReads>>& keptReadsOfThisThread()
{
    thread_local std::map<QString, std::unique_ptr<KeptReads>> kept;
    return kept;
}

// The connection's kept query, prepared at its first use; null when it cannot
// be prepared (then it is tried again at the next use).
QSqlQuery* keptQuery(const QString& connection, const QSqlDatabase& db, QSqlQuery KeptReads::*query,
                     const QString& sql)
{
    std::unique_ptr<KeptReads>& reads = keptReadsOfThisThread()[connection];
    if (!reads)
        reads = std::make_unique<KeptReads>(KeptReads{QSqlQuery(db), QSqlQuery(db)});
    QSqlQuery& q = (*reads).*query;
    if (q.lastQuery().isEmpty() && !q.prepare(sql)) {
        q = QSqlQuery(db);
        return nullptr;
    }
    return &q;
}

// Ends a kept query's run, whatever its reader returns.
struct Finished {
    QSqlQuery& query;
    ~Finished() { query.finish(); }
};

// Drops the kept queries of a connection that is about to close: the close
// ends their statements.
void forgetKeptReads(const QString& connection) { keptReadsOfThisThread().erase(connection); }

} // namespace

struct Registry::Private {
    QString connection;
    QSqlDatabase db;
    bool open = false;

    // The id of the key at the path, or 0 when it does not exist. Each hive's
    // top is the implicit key 0 of that hive.
    qint64 find(Hive hive, const QString& path) const
    {
        const QStringList names = levels(path);
        if (names.isEmpty())
            return 0;
        QSqlQuery* q = keptQuery(connection, db, &KeptReads::findKey,
                                 QStringLiteral("SELECT id FROM keys WHERE hive = ? AND parent = ? AND lname = ?"));
        if (!q)
            return 0;
        qint64 parent = 0;
        for (const QString& name : names) {
            const Finished finished{*q};
            q->bindValue(0, hiveId(hive));
            q->bindValue(1, parent);
            q->bindValue(2, name.toLower());
            if (!q->exec() || !q->next())
                return 0;
            parent = q->value(0).toLongLong();
        }
        return parent;
    }

    // Inside an open write transaction: the key's id, its missing levels
    // created; 0 with the reason when a level cannot be inserted.
    qint64 createLevels(Hive hive, const QString& path, QString* error)
    {
        qint64 parent = 0;
        for (const QString& name : levels(path)) {
            QSqlQuery q(db);
            q.prepare(QStringLiteral("SELECT id FROM keys WHERE hive = ? AND parent = ? AND lname = ?"));
            q.addBindValue(hiveId(hive));
            q.addBindValue(parent);
            q.addBindValue(name.toLower());
            // An existing level is only stepped through and keeps the spelling it was created
            // with.
            if (q.exec() && q.next()) {
                parent = q.value(0).toLongLong();
                continue;
            }
            QSqlQuery ins(db);
            ins.prepare(QStringLiteral("INSERT INTO keys (hive, parent, name, lname) VALUES (?, ?, ?, ?)"));
            ins.addBindValue(hiveId(hive));
            ins.addBindValue(parent);
            ins.addBindValue(name);
            ins.addBindValue(name.toLower());
            if (!ins.exec()) {
                *error = ins.lastError().text();
                return 0;
            }
            // The id column is the table's integer primary key, so the last insert id is the id of
            // the new key and the parent of the next level.
            parent = ins.lastInsertId().toLongLong();
        }
        return parent;
    }

    // Inserts the value or, when the key has one of that name in any letter case, replaces its
    // type and data. It needs no transaction of its own and also works inside an open one.
    bool putValue(qint64 key, const QString& name, const RegValue& value, QString* error)
    {
        QSqlQuery q(db);
        // Keeps the spelling the value was created with, as the registry does.
        q.prepare(QStringLiteral("INSERT INTO vals (key, name, lname, type, data) VALUES (?, ?, ?, ?, ?) "
                                 "ON CONFLICT (key, lname) DO UPDATE SET type = excluded.type, data = excluded.data"));
        q.addBindValue(key);
        q.addBindValue(name);
        q.addBindValue(name.toLower());
        q.addBindValue(int(value.type));
        // A null byte array would be bound as SQL NULL, which the NOT NULL column refuses; an
        // empty one is stored as empty data.
        q.addBindValue(value.data.isNull() ? QByteArray("") : value.data);
        if (!q.exec()) {
            *error = q.lastError().text();
            return false;
        }
        return true;
    }

    // Inside an open write transaction: the key, every key below it and all
    // their values.
    bool deleteSubtree(qint64 key, QString* error)
    {
        // Collects the key's id and then, round by round, the ids whose parent is already
        // collected. Hives are not compared, since ids are unique across them. The start must not
        // be 0: that is the parent of the top keys of both hives, so it would take in everything.
        static const QString below = QStringLiteral(
            "WITH RECURSIVE sub(id) AS (SELECT ? UNION ALL SELECT k.id FROM keys k JOIN sub ON k.parent = sub.id) ");
        QSqlQuery vals(db), keys(db);
        vals.prepare(below + QStringLiteral("DELETE FROM vals WHERE key IN (SELECT id FROM sub)"));
        vals.addBindValue(key);
        keys.prepare(below + QStringLiteral("DELETE FROM keys WHERE id IN (SELECT id FROM sub)"));
        keys.addBindValue(key);
        // The values must go first: the second statement removes the very keys from which the list
        // of ids is worked out.
        if (!vals.exec()) {
            *error = vals.lastError().text();
            return false;
        }
        if (!keys.exec()) {
            *error = keys.lastError().text();
            return false;
        }
        return true;
    }
};

namespace {

// One connection per registry file and thread, opened at the first use and
// kept: a registry is opened for every single read, and opening SQLite costs
// far more than the read. The connections close when the application ends.
QString connectionName(const QString& file)
{
    // The thread is part of the name because Qt allows a connection to be used only in the thread
    // that created it. The file name counts as written, so two spellings of one path get two
    // connections.
    return QStringLiteral("lns-registry:%1:%2")
        .arg(file)
        .arg(reinterpret_cast<quintptr>(QThread::currentThreadId()));
}

void closeConnections()
{
    for (const QString& name : QSqlDatabase::connectionNames())
        if (name.startsWith(QLatin1String("lns-registry:"))) {
            forgetKeptReads(name);
            QSqlDatabase::database(name, false).close();
            QSqlDatabase::removeDatabase(name);
        }
}

bool createSchema(QSqlDatabase& db, QString* error)
{
    QSqlQuery q(db);
    // With a write-ahead log, readers can go on while another connection writes.
    q.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    // The unique key on hive, parent and lower-case name rules out two sub-keys that differ only
    // in letter case; the primary key of vals does the same for values, and putValue() needs it
    // for its conflict clause.
    const bool ok =
        q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS keys (id INTEGER PRIMARY KEY, hive INTEGER NOT NULL, "
                              "parent INTEGER NOT NULL, name TEXT NOT NULL, lname TEXT NOT NULL, "
                              "UNIQUE (hive, parent, lname))"))
        && q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS vals (key INTEGER NOT NULL, name TEXT NOT NULL, "
                                 "lname TEXT NOT NULL, type INTEGER NOT NULL, data BLOB NOT NULL, "
                                 "PRIMARY KEY (key, lname))"));
    // The first failed statement stops the chain, so the query still holds the error of that one.
    if (!ok)
        *error = q.lastError().text();
    return ok;
}

} // namespace

Registry::Registry(const QString& databaseFile) : d(new Private)
{
    const QString file = databaseFile.isEmpty() ? rootPath(QStringLiteral("registry.db")) : databaseFile;
    d->connection = connectionName(file);
    if (QSqlDatabase::contains(d->connection)) {
        d->db = QSqlDatabase::database(d->connection, false);
        d->open = d->db.isOpen() && QFileInfo::exists(file);
        if (d->open)
            return;
        forgetKeptReads(d->connection);
        d->db.close();
    } else {
        static const bool cleanup = [] {
            qAddPostRoutine(closeConnections);
            return true;
        }();
        (void)cleanup;
        d->db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), d->connection);
    }
    QDir().mkpath(QFileInfo(file).absolutePath());
    d->db.setDatabaseName(file);
    d->db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    if (!d->db.open()) {
        m_lastError = d->db.lastError().text();
        return;
    }
    d->open = createSchema(d->db, &m_lastError);
}

Registry::~Registry()
{
    // The connection stays open for the next registry of this file and thread.
    d->db = QSqlDatabase();
    delete d;
}

bool Registry::isOpen() const { return d->open; }

void Registry::setWritesDenied(bool denied) { g_denied = denied; }

// The environment is read at each call, and only the exact text "1" denies writes. Either source
// is enough.
bool Registry::writesDenied()
{
    return g_denied || qEnvironmentVariable("LNS_REGISTRY_DENY_WRITES") == QLatin1String("1");
}

// Runs the body between BEGIN IMMEDIATE and COMMIT. The body returns false to undo everything it
// did and sets the last error itself. It must not call another method that comes through here,
// because SQLite does not nest BEGIN. Callers check first that the database is open.
bool Registry::inWriteTransaction(const std::function<bool()>& body)
{
    if (writesDenied()) {
        m_lastError = QStringLiteral("Access denied");
        return false;
    }
    WriteTransaction tx(d->db);
    if (!tx.isOpen()) {
        m_lastError = tx.error();
        return false;
    }
    if (!body())
        return false;   // the transaction rolls back
    if (!tx.commit()) {
        m_lastError = tx.error();
        return false;
    }
    return true;
}

// Splits at the first backslash: "hkcu\A\B" gives the current user's hive and "A\B", and "HKLM"
// alone gives an empty path. The hive name may be in any letter case. With an unknown hive both
// outputs stay untouched.
bool Registry::splitHivePath(const QString& full, Hive* hive, QString* path)
{
    const int slash = full.indexOf(QLatin1Char('\\'));
    const QString head = (slash < 0 ? full : full.left(slash)).toUpper();
    if (head == QLatin1String("HKLM") || head == QLatin1String("HKEY_LOCAL_MACHINE"))
        *hive = Hive::LocalMachine;
    else if (head == QLatin1String("HKCU") || head == QLatin1String("HKEY_CURRENT_USER"))
        *hive = Hive::CurrentUser;
    else
        return false;
    *path = slash < 0 ? QString() : full.mid(slash + 1);
    return true;
}

bool Registry::keyExists(Hive hive, const QString& path) const
{
    // A hive's top has no row of its own and exists whenever the database is open.
    return d->open && (levels(path).isEmpty() || d->find(hive, path) != 0);
}

bool Registry::createKey(Hive hive, const QString& path)
{
    if (!d->open)
        return false;
    // An existing key is a success before writes are looked at, so this also holds while they are
    // denied. It covers the hive's top too, for which createLevels() would return 0 and look like
    // a failure.
    if (keyExists(hive, path))
        return true;
    return inWriteTransaction([&] { return d->createLevels(hive, path, &m_lastError) != 0; });
}

QStringList Registry::subKeys(Hive hive, const QString& path) const
{
    QStringList names;
    if (!d->open)
        return names;
    const qint64 id = levels(path).isEmpty() ? 0 : d->find(hive, path);
    // An id of 0 is right for the hive's top, but for a longer path it means that the key is
    // missing. Without this test a missing key would list the hive's top keys.
    if (id == 0 && !levels(path).isEmpty())
        return names;
    QSqlQuery q(d->db);
    q.prepare(QStringLiteral("SELECT name FROM keys WHERE hive = ? AND parent = ? ORDER BY lname"));
    q.addBindValue(hiveId(hive));
    q.addBindValue(id);
    if (q.exec())
        while (q.next())
            names << q.value(0).toString();
    return names;
}

// Indexes count from 0 in the order of the lower-case names. The list is read anew at each call,
// so adding or deleting a key during an enumeration shifts the indexes.
std::optional<QString> Registry::subKeyAt(Hive hive, const QString& path, int index) const
{
    const QStringList names = subKeys(hive, path);
    if (index < 0 || index >= names.size())
        return std::nullopt;
    return names[index];
}

bool Registry::deleteKey(Hive hive, const QString& path)
{
    if (!d->open || levels(path).isEmpty())
        return false;
    // The lookup and the test for sub-keys run under the write lock, so no other process can add a
    // sub-key between the test and the deletion.
    return inWriteTransaction([&] {
        const qint64 id = d->find(hive, path);
        if (id == 0) {
            m_lastError = QStringLiteral("The key does not exist");
            return false;
        }
        QSqlQuery children(d->db);
        children.prepare(QStringLiteral("SELECT 1 FROM keys WHERE parent = ? LIMIT 1"));
        children.addBindValue(id);
        if (!children.exec() || children.next()) {
            m_lastError = QStringLiteral("The key has sub-keys");
            return false;
        }
        // No foreign key ties values to keys, so the values must be deleted explicitly or they
        // would stay behind without a key.
        QSqlQuery delVals(d->db), delKey(d->db);
        delVals.prepare(QStringLiteral("DELETE FROM vals WHERE key = ?"));
        delVals.addBindValue(id);
        delKey.prepare(QStringLiteral("DELETE FROM keys WHERE id = ?"));
        delKey.addBindValue(id);
        if (!delVals.exec() || !delKey.exec()) {
            m_lastError = d->db.lastError().text();
            return false;
        }
        return true;
    });
}

bool Registry::deleteTree(Hive hive, const QString& path)
{
    // The hive's top is refused because its id 0 would make deleteSubtree() take in both hives.
    if (!d->open || levels(path).isEmpty())
        return false;
    return inWriteTransaction([&] {
        const qint64 id = d->find(hive, path);
        if (id == 0) {
            m_lastError = QStringLiteral("The key does not exist");
            return false;
        }
        return d->deleteSubtree(id, &m_lastError);
    });
}

namespace {
// The default value's name is the empty text, whether a caller passes it as
// an empty or as a null string.
QString valueKey(const QString& name)
{
    return name.isNull() ? QStringLiteral("") : name;
}
} // namespace

std::optional<RegValue> Registry::value(Hive hive, const QString& path, const QString& name) const
{
    if (!d->open)
        return std::nullopt;
    const qint64 id = d->find(hive, path);
    if (id == 0)
        return std::nullopt;
    QSqlQuery* q = keptQuery(d->connection, d->db, &KeptReads::readValue,
                             QStringLiteral("SELECT type, data FROM vals WHERE key = ? AND lname = ?"));
    if (!q)
        return std::nullopt;
    const Finished finished{*q};
    q->bindValue(0, id);
    q->bindValue(1, valueKey(name).toLower());
    if (!q->exec() || !q->next())
        return std::nullopt;
    return RegValue{RegType(q->value(0).toInt()), q->value(1).toByteArray()};
}

QStringList Registry::valueNames(Hive hive, const QString& path) const
{
    QStringList names;
    const qint64 id = d->open ? d->find(hive, path) : 0;
    if (id == 0)
        return names;
    QSqlQuery q(d->db);
    q.prepare(QStringLiteral("SELECT name FROM vals WHERE key = ? ORDER BY lname"));
    q.addBindValue(id);
    if (q.exec())
        while (q.next())
            names << q.value(0).toString();
    return names;
}

// Needs an existing key, unlike setValues(), which creates it. The change is one statement that
// SQLite commits by itself, so the denial of writes is tested here and not by
// inWriteTransaction().
bool Registry::setValue(Hive hive, const QString& path, const QString& name, const RegValue& value)
{
    if (!d->open)
        return false;
    if (writesDenied()) {
        m_lastError = QStringLiteral("Access denied");
        return false;
    }
    const qint64 id = d->find(hive, path);
    if (id == 0) {
        m_lastError = QStringLiteral("The key does not exist");
        return false;
    }
    return d->putValue(id, valueKey(name), value, &m_lastError);
}

// Creates the key where needed and writes the values in one transaction: if the third of five
// fails, neither the first two nor a newly created key remain. Values not in the list are kept;
// when a name comes twice, the later one wins.
bool Registry::setValues(Hive hive, const QString& path, const QList<std::pair<QString, RegValue>>& values)
{
    if (!d->open)
        return false;
    if (levels(path).isEmpty()) {
        m_lastError = QStringLiteral("The key does not exist");
        return false;
    }
    return inWriteTransaction([&] {
        const qint64 id = d->createLevels(hive, path, &m_lastError);
        if (id == 0)
            return false;
        for (const auto& [name, value] : values)
            if (!d->putValue(id, valueKey(name), value, &m_lastError))
                return false;
        return true;
    });
}

// Takes a snapshot in the form that restoreKey() accepts: no list when the key is missing, an
// empty list when it has no values. Sub-keys are not included.
std::optional<QList<std::pair<QString, RegValue>>> Registry::keyValues(Hive hive, const QString& path) const
{
    if (!keyExists(hive, path))
        return std::nullopt;
    QList<std::pair<QString, RegValue>> values;
    for (const QString& name : valueNames(hive, path))
        if (const auto v = value(hive, path, name))
            values.append({name, *v});
    return values;
}

// Puts a key back to a state taken by keyValues(). Without a list the key did not exist then, so
// it is deleted with everything below it.
bool Registry::restoreKey(Hive hive, const QString& path,
                          const std::optional<QList<std::pair<QString, RegValue>>>& values)
{
    return setKeys({{hive, path, values}});
}

// Brings several keys to the given states in one transaction, in list order. The order matters:
// deleting "A" and then setting "A\B" ends with both keys present, while the reverse ends with
// neither.
bool Registry::setKeys(const QList<KeyState>& keys)
{
    if (!d->open)
        return false;
    // All paths are tested before the transaction starts, so a bad one costs no write lock.
    for (const KeyState& key : keys)
        if (levels(key.path).isEmpty()) {
            m_lastError = QStringLiteral("A hive's top cannot be set");
            return false;
        }
    return inWriteTransaction([&] {
        for (const KeyState& key : keys) {
            if (!key.values) {
                // A key that is missing already is as wanted and counts as done.
                if (const qint64 id = d->find(key.hive, key.path); id != 0 && !d->deleteSubtree(id, &m_lastError))
                    return false;
                continue;
            }
            const qint64 id = d->createLevels(key.hive, key.path, &m_lastError);
            if (id == 0)
                return false;
            // The old values are cleared so that exactly the listed ones remain. Sub-keys and
            // their values are not touched.
            QSqlQuery clear(d->db);
            clear.prepare(QStringLiteral("DELETE FROM vals WHERE key = ?"));
            clear.addBindValue(id);
            if (!clear.exec()) {
                m_lastError = clear.lastError().text();
                return false;
            }
            for (const auto& [name, value] : *key.values)
                if (!d->putValue(id, valueKey(name), value, &m_lastError))
                    return false;
        }
        return true;
    });
}

bool Registry::deleteValue(Hive hive, const QString& path, const QString& name)
{
    if (!d->open)
        return false;
    if (writesDenied()) {
        m_lastError = QStringLiteral("Access denied");
        return false;
    }
    const qint64 id = d->find(hive, path);
    QSqlQuery q(d->db);
    q.prepare(QStringLiteral("DELETE FROM vals WHERE key = ? AND lname = ?"));
    q.addBindValue(id);
    q.addBindValue(valueKey(name).toLower());
    // The key is tested first, so the statement does not run without one. A deletion that hits no
    // row counts as a failure, which tells the caller that the value was not there.
    if (id == 0 || !q.exec() || q.numRowsAffected() == 0) {
        m_lastError = QStringLiteral("The value does not exist");
        return false;
    }
    return true;
}

} // namespace lns
