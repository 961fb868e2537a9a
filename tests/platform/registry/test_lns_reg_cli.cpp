// The lns tool's setup and registry commands, run as a separate process.
#include "platform/registry/Registry.h"
#include "support/TempRoot.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

struct CliRun {
    int status;
    QString out;
    QString err;
};

// The child gets this process's environment with extra laid over it, so a variable in extra
// replaces an inherited one of the same name.
CliRun runLns(const QStringList& args, const QProcessEnvironment& extra = {})
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(extra);
    p.setProcessEnvironment(env);
    p.start(lnstest::builtProgram("lns"), args);
    p.waitForFinished(30000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

TEST(LnsSetup, CreatesTheFoldersAndRecordsTheRoot)
{
    // The root has to stand before the first run and last to the end of the test, since both runs
    // and the folder checks work on it.
    lnstest::TempRoot root;
    const CliRun r = runLns({"setup"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    for (const char* f : {"lns", "Types", "bin", "Import"})
        EXPECT_TRUE(QFileInfo(root.file(f)).isDir()) << f;
    // A second process reads the path back, so the first must have stored it and not merely held
    // it in memory.
    const CliRun q = runLns({"reg", "query", "HKLM\\SOFTWARE\\LonWorks", "LonWorks Path"});
    EXPECT_EQ(q.status, 0);
    EXPECT_TRUE(q.out.contains("LonWorks Path    REG_SZ    " + root.path())) << q.out.toStdString();
}

TEST(LnsReg, SetQueryDeleteRoundTrip)
{
    lnstest::TempRoot root;
    // The empty name means the key's default value, which a query prints as "(Default)". Setting
    // it also creates SOFTWARE\T on the way to Sub.
    EXPECT_EQ(runLns({"reg", "set", "HKCU\\SOFTWARE\\T\\Sub", "", "def"}).status, 0);
    EXPECT_EQ(runLns({"reg", "set", "HKCU\\SOFTWARE\\T", "n", "0x10", "--dword"}).status, 0);
    const CliRun q = runLns({"reg", "query", "HKCU\\SOFTWARE\\T"});
    EXPECT_TRUE(q.out.contains("n    REG_DWORD    0x10")) << q.out.toStdString();
    EXPECT_TRUE(q.out.contains("HKCU\\SOFTWARE\\T\\Sub"));
    EXPECT_TRUE(runLns({"reg", "query", "HKCU\\SOFTWARE\\T\\Sub", ""}).out.contains("(Default)    REG_SZ    def"));
    // T still has the sub-key Sub here. The command deletes it all the same, where
    // Registry::deleteKey refuses a key with sub-keys.
    EXPECT_EQ(runLns({"reg", "delete", "HKCU\\SOFTWARE\\T"}).status, 0);
    EXPECT_EQ(runLns({"reg", "query", "HKCU\\SOFTWARE\\T"}).status, 1);
}

TEST(LnsReg, BadInputGetsOneLineAndStatusTwo)
{
    lnstest::TempRoot root;
    const QList<QStringList> cases = {
        {"reg", "query", "HKXX\\SOFTWARE"},
        {"reg", "query"},
        {"reg", "set", "HKLM\\A", "v"},
        {"reg", "set", "HKLM\\A", "v", "twelve", "--dword"},
        {"reg", "delete"},
        {"reg", "delete", "HKLM"},
        {"reg", "frobnicate"},
        {"reg"},
        {"setup", "extra"},
    };
    for (const QStringList& args : cases) {
        const CliRun r = runLns(args);
        EXPECT_EQ(r.status, 2) << args.join(' ').toStdString();
        // No line break left after trimming means one line at most. Silence would pass this too,
        // hence the check for some text after it.
        EXPECT_EQ(r.err.trimmed().count('\n'), 0) << args.join(' ').toStdString() << ": " << r.err.toStdString();
        EXPECT_FALSE(r.err.isEmpty());
    }
    EXPECT_EQ(runLns({"nothing-like-this"}).status, 2);
}

TEST(LnsReg, MissingValueAndDeniedWriteFail)
{
    lnstest::TempRoot root;
    EXPECT_EQ(runLns({"reg", "query", "HKLM\\SOFTWARE\\Nope"}).status, 1);
    // The variable goes to the child alone, so this process's own environment stays as it was.
    QProcessEnvironment deny;
    deny.insert("LNS_REGISTRY_DENY_WRITES", "1");
    const CliRun r = runLns({"reg", "set", "HKLM\\SOFTWARE\\X", "v", "1"}, deny);
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains("cannot write"));
    EXPECT_FALSE(lns::Registry().keyExists(lns::Hive::LocalMachine, "SOFTWARE\\X"));
}

TEST(LnsReg, SetOnANewKeyWritesTheKeyAndTheValueInOneStep)
{
    // A value write that fails after the key went in must not leave the key:
    // a process killed between two steps would leave it just so.
    lnstest::TempRoot root;
    // Opening the registry once creates registry.db with its vals table, without which the trigger
    // below could not be made.
    ASSERT_TRUE(lns::Registry().isOpen());
    {
        // The block ends the handle's life before removeDatabase, which Qt requires to find the
        // connection no longer in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("refuse"));
        db.setDatabaseName(root.file("registry.db"));
        ASSERT_TRUE(db.open());
        // A trigger is stored in the database file, so it also acts on the lns process started
        // below.
        ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral(
            "CREATE TRIGGER refuse_values BEFORE INSERT ON vals BEGIN SELECT RAISE(ABORT, 'values refused'); END")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("refuse"));
    const CliRun r = runLns({"reg", "set", "HKLM\\SOFTWARE\\New\\Key", "v", "1"});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains("values refused")) << r.err.toStdString();
    // The upper of the two new levels is checked: had either been left behind, SOFTWARE\New would
    // exist.
    EXPECT_FALSE(lns::Registry().keyExists(lns::Hive::LocalMachine, "SOFTWARE\\New"));
}
