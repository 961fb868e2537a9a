#pragma once
// One SQLite connection of the Object Server with its prepared statements.
// Each database file gets one connection per server; statements are prepared
// once and reused, and every value is a bound parameter.
//
// The connection and its statements go through SQLite itself, which spares
// Qt Sql's per-run reading of the result's columns, its named bindings and
// its copy of every row. A connection may be opened on one thread and then
// used on another, one thread at a time.
#include <QHash>
#include <QString>
#include <QVariant>
#include <initializer_list>

struct sqlite3;
struct sqlite3_stmt;

namespace lns::detail {

// The row a statement is on, for the readers of forEachRow(). Each value
// comes as Qt Sql's SQLite driver gives it: an integer as qlonglong, a real as
// double, text as QString, a blob as QByteArray, NULL as a null QString.
class DatabaseRow {
public:
    explicit DatabaseRow(sqlite3_stmt* statement) : m_statement(statement) {}
    QVariant value(int column) const;
    // value(column).toString() and value(column).toLongLong(), without the
    // QVariant in between for the column types they read most (text, and
    // integers).
    QString text(int column) const;
    qint64 integer(int column) const;

private:
    // A column of SQLite's type TEXT.
    QString columnText(int column) const;

    sqlite3_stmt* m_statement;
};

class Database {
public:
    // How a file is opened: created when missing, and its schema set up when
    // its version is below schemaVersion (the statements in one transaction);
    // or only a file that exists at the version, which changes nothing else.
    enum class Opening { CreateOrUpgrade, ExistingOnly };
    Database(const QString& file, const QStringList& schema, int schemaVersion,
             Opening opening = Opening::CreateOrUpgrade);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const QString& file() const { return m_file; }

    // The first column of the first row, or an invalid QVariant without rows.
    QVariant scalar(const char* sql, std::initializer_list<QVariant> values = {});
    // Every row's columns.
    QList<QVariantList> rows(const char* sql, std::initializer_list<QVariant> values = {});
    // Calls f(row) for every row (a const DatabaseRow&): for readers that
    // build their objects straight from the columns.
    template <class F>
    void forEachRow(const char* sql, std::initializer_list<QVariant> values, F&& f)
    {
        enterRead();
        const Ran ran = run(sql, values);
        const Reset reset{ran.statement};
        const DatabaseRow current(ran.statement);
        for (bool row = ran.onRow; row; row = next(ran.statement, sql)) {
            ++m_rowsRead;
            f(current);
        }
    }
    // A change; returns the rows affected.
    int change(const char* sql, std::initializer_list<QVariant> values = {});
    qint64 lastInsertId() const { return m_lastInsertId; }
    // The rows the reads of this connection have read so far (of scalar(),
    // rows() and forEachRow()).
    quint64 rowsRead() const { return m_rowsRead; }
    // The statements run() has run so far, reads and changes.
    quint64 statementsRun() const { return m_statementsRun; }
    // The statement texts this connection has prepared so far, each once at
    // its first use (those exec(QString) prepares for one run not counted):
    // a new connection pays for each of them anew.
    quint64 statementsPrepared() const { return m_statementsPrepared; }

    // Reads that share one snapshot: while at least one read scope is open,
    // the reads of scalar() and rows() run in one read transaction (begun at
    // the first of them) instead of one each. A change, or a write
    // transaction, first ends the read transaction, so it writes as it would
    // outside a scope; the next read begins a new one.
    void beginReadScope() { ++m_readScopes; }
    void endReadScope();
    // Ends the scopes' read transaction now; their next read begins a new
    // one, which sees what was committed meanwhile.
    void renewSnapshot();
    // Within a read scope: the number of the read transaction now running
    // (begun if none is), which no other transaction of this connection
    // shares, so what was read under it may be kept while it runs. Outside a
    // scope, 0: nothing read may be kept.
    quint64 snapshot()
    {
        enterRead();
        return m_reading ? m_snapshot : 0;
    }

    // A write transaction taken at once (BEGIN IMMEDIATE), so two processes never
    // both read and then write; commit() or the destructor's rollback.
    class Transaction {
    public:
        explicit Transaction(Database& db);
        ~Transaction();
        void commit();

    private:
        Database& m_db;
        bool m_done = false;
    };

private:
    // Opens the connection and sets up the schema; close() ends its
    // statements and the connection, also after a failed open().
    void open(const QStringList& schema, int schemaVersion, Opening opening);
    void close() noexcept;
    // A statement run() ran, and whether it stands on its first row.
    struct Ran {
        sqlite3_stmt* statement;
        bool onRow;
    };
    // Runs a cached prepared statement with the values bound in order, up to
    // its first row or its end. A statement read from must be reset
    // afterwards (Reset) so that no read transaction stays open and later
    // reads see what other processes committed. Raises LnsError on failure.
    Ran run(const char* sql, std::initializer_list<QVariant> values);
    // Steps to the statement's next row: false at its end.
    bool next(sqlite3_stmt* statement, const char* sql);
    struct Reset {
        sqlite3_stmt* statement;
        ~Reset();
    };
    // SQLite's message of the last failure followed by what failed.
    QString sqliteDetail(const char* driverText) const;
    [[noreturn]] void failStatement(const char* sql, const char* driverText) const;
    // The cached statement of the text, prepared at its first use.
    sqlite3_stmt* prepared(const char* sql);
    // Statements without values, up to their first row, which statementsRun()
    // does not count: exec(QString) prepared for the one run (pragmas,
    // schema), exec(const char*) cached (the transactions' BEGIN and COMMIT),
    // execQuietly() for a ROLLBACK, whose failure leaves nothing to undo.
    void exec(const QString& sql);
    void exec(const char* sql);
    void execQuietly(const char* sql) noexcept;
    void enterRead();
    void leaveRead();
    // leaveRead that never raises: a read transaction has nothing to keep.
    void dropRead();
    [[noreturn]] void fail(const QString& what, const QString& detail) const;

    QString m_file;
    sqlite3* m_handle = nullptr;
    QHash<const char*, sqlite3_stmt*> m_statements;
    qint64 m_lastInsertId = 0;
    quint64 m_rowsRead = 0;
    quint64 m_statementsRun = 0;
    quint64 m_statementsPrepared = 0;
    int m_readScopes = 0;
    bool m_reading = false;  // a read transaction of the open scopes is running
    quint64 m_snapshot = 0;  // the number of the last read transaction begun
    int m_writes = 0;        // write transactions open: their reads are theirs
};

} // namespace lns::detail
