#include "platform/objectserver/Database.h"

#include "platform/objectserver/ObjectServerErrors.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <utility>
#include <sqlite3.h>

namespace lns::detail {

namespace {

// A value bound as Qt Sql's SQLite driver binds it: NULL for an invalid
// value and for a null string or byte array; a string as UTF-16 text;
// numbers as themselves, anything else as its text.
int bind(sqlite3_stmt* statement, int i, const QVariant& value)
{
    const auto text = [&](const QString& s, void (*lifetime)(void*)) {
        return sqlite3_bind_text16(statement, i, s.utf16(), int(s.size() * sizeof(QChar)), lifetime);
    };
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return sqlite3_bind_null(statement, i);
    case QMetaType::QString: {
        // The string lives in the caller's value until the statement is run
        // again, which binds every parameter anew.
        const QString* s = static_cast<const QString*>(value.constData());
        return s->isNull() ? sqlite3_bind_null(statement, i) : text(*s, SQLITE_STATIC);
    }
    case QMetaType::Int:
    case QMetaType::Bool:
        return sqlite3_bind_int(statement, i, value.toInt());
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return sqlite3_bind_int64(statement, i, value.toLongLong());
    case QMetaType::Double:
        return sqlite3_bind_double(statement, i, value.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray* b = static_cast<const QByteArray*>(value.constData());
        return b->isNull() ? sqlite3_bind_null(statement, i)
                           : sqlite3_bind_blob(statement, i, b->constData(), int(b->size()), SQLITE_STATIC);
    }
    default:
        return value.isNull() ? sqlite3_bind_null(statement, i) : text(value.toString(), SQLITE_TRANSIENT);
    }
}

} // namespace

QVariant DatabaseRow::value(int column) const
{
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(m_statement, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_statement, column));
    case SQLITE_BLOB: {
        const char* data = static_cast<const char*>(sqlite3_column_blob(m_statement, column));
        return QVariant(QByteArray(data, sqlite3_column_bytes(m_statement, column)));
    }
    case SQLITE_NULL:
        return QVariant(QMetaType::fromType<QString>());
    default:
        return QVariant(columnText(column));
    }
}

QString DatabaseRow::columnText(int column) const
{
    // Text as SQLite turns it into UTF-16, as Qt Sql reads it; text that is
    // all ASCII, nearly all the server holds, is the same read as it is
    // stored, without SQLite's conversion into a buffer of its own.
    const auto* utf8 = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    const int size = sqlite3_column_bytes(m_statement, column);
    if (std::all_of(utf8, utf8 + size, [](char c) { return uchar(c) < 0x80; }))
        return QString::fromLatin1(utf8, size);
    const auto* data = static_cast<const QChar*>(sqlite3_column_text16(m_statement, column));
    return QString(data, sqlite3_column_bytes16(m_statement, column) / qsizetype(sizeof(QChar)));
}

QString DatabaseRow::text(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_TEXT ? columnText(column) : value(column).toString();
}

qint64 DatabaseRow::integer(int column) const
{
    if (sqlite3_column_type(m_statement, column) != SQLITE_INTEGER)
        return value(column).toLongLong();
    return sqlite3_column_int64(m_statement, column);
}

Database::Database(const QString& file, const QStringList& schema, int schemaVersion, Opening opening)
    : m_file(file)
{
    if (opening == Opening::CreateOrUpgrade)
        QDir().mkpath(QFileInfo(file).absolutePath());
    try {
        open(schema, schemaVersion, opening);
    } catch (const LnsError&) {
        close();
        throw;
    }
}

void Database::open(const QStringList& schema, int schemaVersion, Opening opening)
{
    // Opened as Qt Sql's SQLite driver opens a file: read-write (created when
    // missing), a cache of its own, no mutex (one thread at a time uses the
    // connection), a busy timeout, and extended result codes.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_PRIVATECACHE | SQLITE_OPEN_NOMUTEX;
    if (opening == Opening::CreateOrUpgrade)
        flags |= SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(m_file.toUtf8().constData(), &m_handle, flags, nullptr) != SQLITE_OK)
        fail(QStringLiteral("open"), sqliteDetail("Error opening database"));
    sqlite3_busy_timeout(m_handle, 10000);
    sqlite3_extended_result_codes(m_handle, 1);
    exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    // With the write-ahead log a commit needs no sync of its own to keep the
    // database whole; the log is synced at each checkpoint. Every value the
    // window writes is then one quick commit instead of a wait for the disk.
    exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    exec(QStringLiteral("PRAGMA foreign_keys=ON"));
    if (scalar("PRAGMA user_version").toInt() >= schemaVersion)
        return;
    if (opening == Opening::ExistingOnly)
        fail(QStringLiteral("open"), QStringLiteral("the schema is older than this version's"));
    Transaction t(*this);
    // Another process may have created the schema while this one waited.
    if (scalar("PRAGMA user_version").toInt() < schemaVersion) {
        for (const QString& statement : schema)
            exec(statement);
        exec(QStringLiteral("PRAGMA user_version=%1").arg(schemaVersion));
    }
    t.commit();
}

Database::~Database() { close(); }

void Database::close() noexcept
{
    // Every statement ends before the connection closes, or it would not close.
    for (sqlite3_stmt* statement : std::as_const(m_statements))
        sqlite3_finalize(statement);
    m_statements.clear();
    // A connection SQLite failed to open is closed too: it holds the error.
    sqlite3_close(std::exchange(m_handle, nullptr));
}

void Database::exec(const QString& sql)
{
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_handle, text.constData(), int(text.size()), &statement, nullptr) != SQLITE_OK
        || !statement) {
        const QString detail = sqliteDetail("Unable to execute statement");
        sqlite3_finalize(statement);
        fail(sql.left(40), detail);
    }
    const int stepped = sqlite3_step(statement);
    const bool ran = stepped == SQLITE_ROW || stepped == SQLITE_DONE;
    const QString detail = ran ? QString() : sqliteDetail("Unable to fetch row");
    sqlite3_finalize(statement);
    if (!ran)
        fail(sql.left(40), detail);
}

void Database::fail(const QString& what, const QString& detail) const
{
    throw objectServerError(ErrorCode::DatabaseError,
                            QStringLiteral("Database error in %1 (%2): %3").arg(QFileInfo(m_file).fileName(), what, detail));
}

QString Database::sqliteDetail(const char* driverText) const
{
    // As Qt Sql words it: SQLite's message, then what failed.
    return QString::fromUtf8(sqlite3_errmsg(m_handle)) + u' ' + QString::fromUtf8(driverText);
}

void Database::failStatement(const char* sql, const char* driverText) const
{
    fail(QString::fromUtf8(sql).left(40), sqliteDetail(driverText));
}

sqlite3_stmt* Database::prepared(const char* sql)
{
    sqlite3_stmt*& statement = m_statements[sql];
    if (!statement) {
        const int prepared = sqlite3_prepare_v3(m_handle, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
        if (prepared != SQLITE_OK || !statement) {
            sqlite3_finalize(statement);
            m_statements.remove(sql);
            failStatement(sql, "Unable to execute statement");
        }
        ++m_statementsPrepared;
    }
    return statement;
}

void Database::exec(const char* sql)
{
    sqlite3_stmt* statement = prepared(sql);
    const Reset reset{statement};
    next(statement, sql);
}

void Database::execQuietly(const char* sql) noexcept
{
    sqlite3_stmt* statement = nullptr;
    try {
        statement = prepared(sql);
    } catch (const LnsError&) {
        return;
    }
    sqlite3_step(statement);
    sqlite3_reset(statement);
}

Database::Ran Database::run(const char* sql, std::initializer_list<QVariant> values)
{
    sqlite3_stmt* statement = prepared(sql);
    ++m_statementsRun;
    if (sqlite3_bind_parameter_count(statement) != int(values.size()))
        fail(QString::fromUtf8(sql).left(40), QStringLiteral("Parameter count mismatch"));
    int i = 0;
    for (const QVariant& v : values) {
        if (bind(statement, ++i, v) != SQLITE_OK) {
            sqlite3_reset(statement);
            failStatement(sql, "Unable to bind parameters");
        }
    }
    return {statement, next(statement, sql)};
}

bool Database::next(sqlite3_stmt* statement, const char* sql)
{
    switch (sqlite3_step(statement)) {
    case SQLITE_ROW:
        return true;
    case SQLITE_DONE:
        return false;
    default:
        // Reset, so that the failed statement holds no lock; its message
        // stays the connection's until the connection's next call.
        sqlite3_reset(statement);
        failStatement(sql, "Unable to fetch row");
    }
}

Database::Reset::~Reset() { sqlite3_reset(statement); }

void Database::enterRead()
{
    if (m_readScopes > 0 && !m_reading && m_writes == 0) {
        exec("BEGIN");
        m_reading = true;
        ++m_snapshot;
    }
}

void Database::leaveRead()
{
    if (!m_reading)
        return;
    m_reading = false;
    exec("COMMIT");
}

void Database::dropRead()
{
    try {
        leaveRead();
    } catch (const LnsError&) {
        // The next statement starts afresh.
        execQuietly("ROLLBACK");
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
    const Ran ran = run(sql, values);
    const Reset reset{ran.statement};
    if (!ran.onRow)
        return {};
    ++m_rowsRead;
    return DatabaseRow(ran.statement).value(0);
}

QList<QVariantList> Database::rows(const char* sql, std::initializer_list<QVariant> values)
{
    enterRead();
    const Ran ran = run(sql, values);
    const Reset reset{ran.statement};
    const int columns = sqlite3_column_count(ran.statement);
    const DatabaseRow current(ran.statement);
    QList<QVariantList> result;
    for (bool row = ran.onRow; row; row = next(ran.statement, sql)) {
        ++m_rowsRead;
        QVariantList values;
        values.reserve(columns);
        for (int c = 0; c < columns; ++c)
            values.append(current.value(c));
        result.append(values);
    }
    return result;
}

int Database::change(const char* sql, std::initializer_list<QVariant> values)
{
    leaveRead();
    const Reset reset{run(sql, values).statement};
    // Only a change has a row id to give; a read does not ask for one.
    m_lastInsertId = sqlite3_last_insert_rowid(m_handle);
    return sqlite3_changes(m_handle);
}

Database::Transaction::Transaction(Database& db) : m_db(db)
{
    m_db.leaveRead();
    m_db.exec("BEGIN IMMEDIATE");
    ++m_db.m_writes;
}

Database::Transaction::~Transaction()
{
    if (!m_done) {
        m_db.execQuietly("ROLLBACK");
        --m_db.m_writes;
    }
}

void Database::Transaction::commit()
{
    m_db.exec("COMMIT");
    m_done = true;
    --m_db.m_writes;
}

} // namespace lns::detail
