// What the Object Server's database connection gives back for each kind of
// value bound and each declared column type: the value's type, its value and
// NULL, the same through scalar(), rows() and forEachRow(), and a row's text
// and integer as its value gives them.
#include "platform/objectserver/Database.h"
#include "platform/objectserver/ObjectServerErrors.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using lns::detail::Database;

namespace {

// The column n has no declared type, so SQLite applies no conversion to what is stored there,
// while the other columns convert by their type. The id is the row's own key, so a test can choose
// it and find the row again by it.
const QStringList schema{QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, i INTEGER, s TEXT, r REAL, b BLOB, n)")};

// What is bound and what is read differ where the column converts: the text "42" stored in i reads
// back as the number 42, the number 12 stored in s as the text "12". A NULL has its own expected
// type too, QString whatever the column.
struct Case {
    const char* name;
    const char* column;
    QVariant bound;
    QMetaType readType;
    QVariant read;  // what reading gives; compared only when not NULL
    bool null;
};

// Picks the way of reading by name; a name that is none of "scalar", "rows" and "Qt Sql" falls
// through to forEachRow().
QVariant readOne(Database& db, const char* how, const QString& column, qint64 id)
{
    // Each statement text is one cached statement: one per column and way of reading.
    static QHash<QString, QByteArray> texts;
    // The map is static so that the bytes outlive the call: the pointer handed to the database
    // stays valid, and the same, for every later read of that column.
    QByteArray& sql = texts[column];
    if (sql.isEmpty())
        sql = QStringLiteral("SELECT %1 FROM t WHERE id = ?").arg(column).toUtf8();
    const char* text = sql.constData();
    if (qstrcmp(how, "scalar") == 0)
        return db.scalar(text, {id});
    if (qstrcmp(how, "rows") == 0) {
        const QList<QVariantList> rows = db.rows(text, {id});
        // A missing row becomes a text that is not null, so it fails the checks of a NULL case as
        // well as those of a value.
        return rows.size() == 1 && rows[0].size() == 1 ? rows[0][0] : QVariant(QStringLiteral("<no row>"));
    }
    QVariant result(QStringLiteral("<no row>"));
    if (qstrcmp(how, "Qt Sql") == 0) {
        // What Qt Sql's own SQLite driver reads from the same file.
        QSqlDatabase qt = QSqlDatabase::database(QStringLiteral("qt-sql"));
        // The first read opens the named connection and later ones find it again. It is a second
        // connection to the file, so it sees a row only once db has committed it.
        if (!qt.isValid()) {
            qt = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("qt-sql"));
            qt.setDatabaseName(db.file());
            qt.open();
        }
        QSqlQuery q(qt);
        q.setForwardOnly(true);
        q.prepare(QString::fromUtf8(text));
        q.addBindValue(id);
        // A failed exec() and an empty result both leave "<no row>" in place.
        if (q.exec() && q.next())
            result = q.value(0);
        return result;
    }
    // The id is the primary key, so the callback runs at most once and cannot overwrite an earlier
    // row's value.
    db.forEachRow(text, {id}, [&](const auto& row) { result = row.value(0); });
    return result;
}

} // namespace

TEST(DatabaseColumns, ValuesReadBackWithTheTypesTheyWereStoredAs)
{
    // The length is given because the first byte is zero: taken as a C string, the literal would
    // be empty.
    const QByteArray bytes("\x00\x01zwei", 6);
    // The position in the table is the row's id, and the end of the test reads row 8, the first
    // text into TEXT, so a new case belongs after that one. 4000000000 is beyond a signed 32-bit
    // integer and would come back as -294967296 if it were cut to one. The qulonglong 9 stays text
    // because n does not turn digits back into a number, as i does with "42".
    const Case cases[] = {
        {"int into INTEGER", "i", 7, QMetaType::fromType<qlonglong>(), qlonglong(7), false},
        {"bool into INTEGER", "i", true, QMetaType::fromType<qlonglong>(), qlonglong(1), false},
        {"uint into INTEGER", "i", 4000000000u, QMetaType::fromType<qlonglong>(), qlonglong(4000000000), false},
        {"qint64 into INTEGER", "i", qlonglong(1) << 40, QMetaType::fromType<qlonglong>(), qlonglong(1) << 40, false},
        {"text of digits into INTEGER", "i", QStringLiteral("42"), QMetaType::fromType<qlonglong>(), qlonglong(42),
         false},
        {"text into INTEGER", "i", QStringLiteral("x"), QMetaType::fromType<QString>(), QStringLiteral("x"), false},
        {"null into INTEGER", "i", QVariant(), QMetaType::fromType<QString>(), {}, true},
        {"text into TEXT", "s", QStringLiteral("Größe 21,5 °C"), QMetaType::fromType<QString>(),
         QStringLiteral("Größe 21,5 °C"), false},
        // SQLite stores what is not UTF-16 as the replacement character.
        {"lone surrogate into TEXT", "s", QString(QChar(0xd800)), QMetaType::fromType<QString>(),
         QString(QChar(0xfffd)), false},
        {"empty text into TEXT", "s", QString(""), QMetaType::fromType<QString>(), QString(""), false},
        {"null string into TEXT", "s", QString(), QMetaType::fromType<QString>(), {}, true},
        {"int into TEXT", "s", 12, QMetaType::fromType<QString>(), QStringLiteral("12"), false},
        {"double into TEXT", "s", 1.5, QMetaType::fromType<QString>(), QStringLiteral("1.5"), false},
        {"double into REAL", "r", 2.25, QMetaType::fromType<double>(), 2.25, false},
        {"int into REAL", "r", 3, QMetaType::fromType<double>(), 3.0, false},
        {"null into REAL", "r", QVariant(), QMetaType::fromType<QString>(), {}, true},
        {"bytes into BLOB", "b", bytes, QMetaType::fromType<QByteArray>(), bytes, false},
        {"null bytes into BLOB", "b", QByteArray(), QMetaType::fromType<QString>(), {}, true},
        {"text into BLOB", "b", QStringLiteral("t"), QMetaType::fromType<QString>(), QStringLiteral("t"), false},
        {"int into untyped", "n", 5, QMetaType::fromType<qlonglong>(), qlonglong(5), false},
        {"qint64 as text into untyped", "n", QVariant::fromValue<qulonglong>(9), QMetaType::fromType<QString>(),
         QStringLiteral("9"), false},
        {"double into untyped", "n", -0.5, QMetaType::fromType<double>(), -0.5, false},
        {"text into untyped", "n", QStringLiteral("+21.5"), QMetaType::fromType<QString>(), QStringLiteral("+21.5"),
         false},
    };
    // Declared before the database, so the folder is removed only after the database has closed
    // its file.
    QTemporaryDir dir;
    Database db(dir.filePath(QStringLiteral("columns.db")), schema, 1);
    qint64 id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++id;
        static QHash<QString, QByteArray> inserts;
        QByteArray& sql = inserts[QString::fromLatin1(c.column)];
        if (sql.isEmpty())
            sql = QStringLiteral("INSERT INTO t (id, %1) VALUES (?, ?)").arg(QLatin1String(c.column)).toUtf8();
        EXPECT_EQ(db.change(sql.constData(), {id, c.bound}), 1);
        EXPECT_EQ(db.lastInsertId(), id);
        // Qt's own driver is held to the same expected types and values, so the table describes
        // both.
        for (const char* how : {"scalar", "rows", "forEachRow", "Qt Sql"}) {
            SCOPED_TRACE(how);
            const QVariant v = readOne(db, how, QString::fromLatin1(c.column), id);
            EXPECT_EQ(v.metaType(), c.readType) << v.metaType().name();
            EXPECT_EQ(v.isNull(), c.null);
            if (!c.null) {
                EXPECT_EQ(v, c.read) << v.toString().toStdString();
            }
        }
        // A row's text and integer read as its value converts to them.
        const QVariant v = readOne(db, "forEachRow", QString::fromLatin1(c.column), id);
        QString text;
        // For a NULL or a text such as "x" the value converts to 0, so a callback that never ran
        // would show as -1.
        qint64 integer = -1;
        static QHash<QString, QByteArray> selects;  // one lasting text per column, as readOne() keeps
        QByteArray& select = selects[QString::fromLatin1(c.column)];
        if (select.isEmpty())
            select = QStringLiteral("SELECT %1 FROM t WHERE id = ?").arg(QLatin1String(c.column)).toUtf8();
        db.forEachRow(select.constData(), {id}, [&](const lns::detail::DatabaseRow& row) {
            text = row.text(0);
            integer = row.integer(0);
        });
        EXPECT_EQ(text, v.toString());
        // QString compares a null and an empty text as equal, so the line above cannot tell "null
        // string into TEXT" from "empty text into TEXT"; this one does.
        EXPECT_EQ(text.isNull(), v.toString().isNull());
        EXPECT_EQ(integer, v.toLongLong());
    }
    // Qt wants no query or handle of a connection left when it is removed; those in readOne() are
    // local and gone by now. Without the removal, a repeated run in the same process would find
    // the connection still on the old folder's file.
    QSqlDatabase::removeDatabase(QStringLiteral("qt-sql"));
    // A row that is not there.
    EXPECT_FALSE(db.scalar("SELECT i FROM t WHERE id = ?", {qlonglong(-1)}).isValid());
    // No row is an empty list here and an invalid QVariant from scalar(), unlike a NULL, which has
    // the type QString.
    EXPECT_TRUE(db.rows("SELECT i FROM t WHERE id = ?", {qlonglong(-1)}).isEmpty());
    // Several columns of one row, in order.
    const QList<QVariantList> rows = db.rows("SELECT id, s, i FROM t WHERE id = ?", {qlonglong(8)});
    ASSERT_EQ(rows.size(), 1);
    // Row 8 was inserted with s alone, so its i is NULL.
    EXPECT_EQ(rows[0], (QVariantList{qlonglong(8), QStringLiteral("Größe 21,5 °C"), QVariant(QMetaType::fromType<QString>())}));
}

TEST(DatabaseColumns, FailuresNameTheFileTheStatementAndSQLitesMessage)
{
    QTemporaryDir dir;
    Database db(dir.filePath(QStringLiteral("columns.db")), schema, 1);
    // Only an LnsError is turned into text; another exception leaves the helper and fails the
    // test.
    const auto message = [&](auto&& f) {
        try {
            f();
        } catch (const lns::LnsError& e) {
            return e.description();
        }
        return QStringLiteral("<no error>");
    };
    // The schema runs in the constructor, so a bad statement in it already throws there. The
    // message gives the file's name without its folder.
    EXPECT_EQ(message([&] { Database bad(dir.filePath(QStringLiteral("bad.db")), {QStringLiteral("CREATE TABEL u (a)")}, 1); })
                  .toStdString(),
              "Database error in bad.db (CREATE TABEL u (a)): near \"TABEL\": syntax error Unable to execute statement");
    // A path SQLite cannot open as a file: the folder itself.
    EXPECT_EQ(message([&] { Database folder(dir.path(), schema, 1); }).toStdString(),
              QStringLiteral("Database error in %1 (open): unable to open database file Error opening database")
                  .arg(QFileInfo(dir.path()).fileName())
                  .toStdString());
    EXPECT_EQ(message([&] { db.scalar("SELECT missing FROM t"); }).toStdString(),
              "Database error in columns.db (SELECT missing FROM t): no such column: missing Unable to execute statement");
    db.change("INSERT INTO t (id) VALUES (?)", {1});
    // The id is taken by the insert above. A duplicate shows only when the statement runs, hence
    // "fetch row" at the end, where a missing column or a syntax error ends in "execute
    // statement".
    EXPECT_EQ(message([&] { db.change("INSERT INTO t (id) VALUES (?)", {1}); }).toStdString(),
              "Database error in columns.db (INSERT INTO t (id) VALUES (?)): UNIQUE constraint failed: t.id Unable to "
              "fetch row");
    // The statement that failed runs again once its cause is gone.
    db.change("DELETE FROM t WHERE id = ?", {1});
    EXPECT_EQ(db.change("INSERT INTO t (id) VALUES (?)", {1}), 1);
    // Two values for one placeholder are refused, and the message then holds the mismatch alone.
    EXPECT_EQ(message([&] { db.change("DELETE FROM t WHERE id = ?", {1, 2}); }).toStdString(),
              "Database error in columns.db (DELETE FROM t WHERE id = ?): Parameter count mismatch");
}
