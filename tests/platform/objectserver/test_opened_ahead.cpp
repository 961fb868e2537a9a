// A database opened ahead on a worker thread is taken by its user only when
// it is the connection the user would have opened itself: the same file, at
// the schema version, still the file its path names. Nothing is created or
// changed ahead.
#include "platform/objectserver/OpenedAhead.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>

using lns::detail::Database;
using lns::detail::DatabaseOpenedAhead;

namespace {

const QStringList schema{QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, s TEXT)")};

void makeFile(const QString& file, const QString& text, int version = 1)
{
    Database db(file, schema, version);
    db.change("INSERT INTO t (id, s) VALUES (1, ?)", {text});
}

QString textIn(Database& db) { return db.scalar("SELECT s FROM t WHERE id = 1").toString(); }

} // namespace

TEST(DatabaseOpenedAhead, ItsUserTakesTheConnectionOnceAndUsesItOnItsOwnThread)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.db"));
    makeFile(file, QStringLiteral("first"));
    DatabaseOpenedAhead ahead;
    ahead.start(file, schema, 1);
    std::unique_ptr<Database> db = ahead.take(file);
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(textIn(*db), QStringLiteral("first"));
    EXPECT_EQ(db->change("UPDATE t SET s = ? WHERE id = 1", {QStringLiteral("second")}), 1);
    EXPECT_EQ(textIn(*db), QStringLiteral("second"));
    EXPECT_EQ(ahead.take(file), nullptr);
}

TEST(DatabaseOpenedAhead, LeavesTheOpenToItsUserWhereTheConnectionWouldNotBeTheOneItOpens)
{
    struct Case {
        const char* name;
        std::function<void(const QString& file)> before;        // before the open ahead starts
        int version;                                            // the schema version asked for
        std::function<void(const QString& file)> meanwhile;     // after it ended, before the take
        const char* taken;                                      // the file taken, "" for the one opened
    };
    const auto replace = [](const QString& file) {
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(file + QLatin1String(suffix));
        makeFile(file, QStringLiteral("replaced"));
    };
    const Case cases[] = {
        {"another file is asked for", [](const QString& f) { makeFile(f, QStringLiteral("x")); }, 1, {}, "other.db"},
        {"no file", {}, 1, {}, ""},
        {"an older schema", [](const QString& f) { makeFile(f, QStringLiteral("x"), 1); }, 2, {}, ""},
        {"the file replaced", [](const QString& f) { makeFile(f, QStringLiteral("x")); }, 1, replace, ""},
        {"the file removed", [](const QString& f) { makeFile(f, QStringLiteral("x")); }, 1,
         [](const QString& f) { QFile::remove(f); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("a.db"));
        if (c.before)
            c.before(file);
        DatabaseOpenedAhead ahead;
        ahead.start(file, schema, c.version);
        ahead.wait();
        const bool existed = QFile::exists(file);
        if (c.meanwhile)
            c.meanwhile(file);
        const QString taken = *c.taken ? dir.filePath(QLatin1String(c.taken)) : file;
        EXPECT_EQ(ahead.take(taken), nullptr);
        if (!c.before) {
            EXPECT_FALSE(existed) << "the open ahead created the file";
        }
        if (c.version > 1) {
            Database asItWas(file, schema, 1);
            EXPECT_EQ(asItWas.scalar("PRAGMA user_version").toInt(), 1) << "the open ahead changed the schema";
        }
    }
}
