#pragma once
// A database opened on a worker thread while the process does other work
// (building its window), taken by the thread that uses it at its first use.
// Opening a connection costs most of a millisecond: SQLite sets up the
// write-ahead log's files and reads the schema.
#include "platform/objectserver/Database.h"

#include <future>
#include <memory>

namespace lns::detail {

class DatabaseOpenedAhead {
public:
    DatabaseOpenedAhead() = default;
    DatabaseOpenedAhead(const DatabaseOpenedAhead&) = delete;
    DatabaseOpenedAhead& operator=(const DatabaseOpenedAhead&) = delete;
    // Waits for an open still running.
    ~DatabaseOpenedAhead();

    // Starts opening the file when none is being opened: only a file that
    // exists at the schema version, so no database is created or upgraded
    // (SQLite's log files appear beside it, as for any connection).
    void start(const QString& file, const QStringList& schema, int schemaVersion);
    // The connection for the file, once opened, when the file's path still
    // names the file it opened; else null (the caller opens it as before).
    // Whatever failed ahead is the caller's own open to find again.
    std::unique_ptr<Database> take(const QString& file);
    // Waits until the open running ahead has ended (take() waits as well).
    void wait() const;

private:
    struct Opened;
    QString m_file;
    std::future<std::unique_ptr<Opened>> m_opening;
};

} // namespace lns::detail
