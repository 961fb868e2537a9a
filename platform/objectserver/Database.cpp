#include "platform/objectserver/Database.h"

#include "platform/objectserver/ObjectServerErrors.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlRecord>
#include <atomic>

namespace lns::detail {

Database::Database(const QString& file, const QStringList& schema, int schemaVersion) : m_file(file)
{
    static std::atomic<int> counter{0};
    QDir().mkpath(QFileInfo(file).absolutePath());
    m_connection = QStringLiteral("lns-objectserver-%1").arg(counter.fetch_add(1));
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    m_db.setDatabaseName(file);
    m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    if (!m_db.open())
        fail(QStringLiteral("open"), m_db.lastError().text());
    exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    // With the write-ahead log a commit needs no sync of its own to keep the
    // database whole; the log is synced at each checkpoint. Every value the
    // window writes is then one quick commit instead of a wait for the disk.
    exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    exec(QStringLiteral("PRAGMA foreign_keys=ON"));
    if (scalar("PRAGMA user_version").toInt() >= schemaVersion)
        return;
    Transaction t(*this);
    // Another process may have created the schema while this one waited.
    if (scalar("PRAGMA user_version").toInt() < schemaVersion) {
        for (const QString& statement : schema)
            exec(statement);
        exec(QStringLiteral("PRAGMA user_version=%1").arg(schemaVersion));
    }
    t.commit();
}

Database::~Database()
{
    qDeleteAll(m_statements);
    m_statements.clear();
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
}

void Database::exec(const QString& sql)
{
    QSqlQuery q(m_db);
    if (!q.exec(sql))
        fail(sql.left(40), q.lastError().text());
    q.finish();
}

void Database::fail(const QString& what, const QString& detail) const
{
    throw objectServerError(ErrorCode::DatabaseError,
                            QStringLiteral("Database error in %1 (%2): %3").arg(QFileInfo(m_file).fileName(), what, detail));
}

QSqlQuery& Database::run(const char* sql, std::initializer_list<QVariant> values)
{
    QSqlQuery*& q = m_statements[sql];
    if (!q) {
        q = new QSqlQuery(m_db);
        // Rows are read once, in order: without this the driver sets up a
        // cache for scrolling back at every run of the statement.
        q->setForwardOnly(true);
        if (!q->prepare(QString::fromUtf8(sql))) {
            const QString error = q->lastError().text();
            delete q;
            m_statements.remove(sql);
            fail(QString::fromUtf8(sql).left(40), error);
        }
    }
    int i = 0;
    for (const QVariant& v : values)
        q->bindValue(i++, v);
    ++m_statementsRun;
    if (!q->exec()) {
        const QString error = q->lastError().text();
        q->finish();
        fail(QString::fromUtf8(sql).left(40), error);
    }
    return *q;
}

void Database::enterRead()
{
    if (m_readScopes > 0 && !m_reading && m_writes == 0) {
        exec(QStringLiteral("BEGIN"));
        m_reading = true;
        ++m_snapshot;
    }
}

void Database::leaveRead()
{
    if (!m_reading)
        return;
    m_reading = false;
    exec(QStringLiteral("COMMIT"));
}

void Database::dropRead()
{
    try {
        leaveRead();
    } catch (const LnsError&) {
        // The next statement starts afresh.
        QSqlQuery q(m_db);
        q.exec(QStringLiteral("ROLLBACK"));
    }
}

void Database::endReadScope()
{
    if (m_readScopes > 0 && --m_readScopes == 0)
        dropRead();
}

void Database::renewSnapshot() { dropRead(); }

QVariant Database::scalar(const char* sql, std::initializer_list<QVariant> values)
{
    enterRead();
    QSqlQuery& q = run(sql, values);
    QVariant result;
    if (q.next()) {
        ++m_rowsRead;
        result = q.value(0);
    }
    q.finish();
    return result;
}

QList<QVariantList> Database::rows(const char* sql, std::initializer_list<QVariant> values)
{
    enterRead();
    QSqlQuery& q = run(sql, values);
    QList<QVariantList> result;
    int& columns = m_columns[sql];
    if (columns == 0)
        columns = q.record().count();
    while (q.next()) {
        ++m_rowsRead;
        QVariantList row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row.append(q.value(c));
        result.append(row);
    }
    q.finish();
    return result;
}

int Database::change(const char* sql, std::initializer_list<QVariant> values)
{
    leaveRead();
    QSqlQuery& q = run(sql, values);
    // Only a change has a row id to give; a read does not ask for one.
    m_lastInsertId = q.lastInsertId().toLongLong();
    const int n = q.numRowsAffected();
    q.finish();
    return n;
}

Database::Transaction::Transaction(Database& db) : m_db(db)
{
    m_db.leaveRead();
    m_db.exec(QStringLiteral("BEGIN IMMEDIATE"));
    ++m_db.m_writes;
}

Database::Transaction::~Transaction()
{
    if (!m_done) {
        QSqlQuery q(m_db.m_db);
        q.exec(QStringLiteral("ROLLBACK"));
        --m_db.m_writes;
    }
}

void Database::Transaction::commit()
{
    m_db.exec(QStringLiteral("COMMIT"));
    m_done = true;
    --m_db.m_writes;
}

} // namespace lns::detail
