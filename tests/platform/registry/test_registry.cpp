/*
 * Exercises a registry of hives, keys and typed values kept in an SQLite file, mostly through the
 * Registry calls themselves. Tests about rollback and kept reads also open registry.db with a
 * second SQL connection, to make inserts fail or to change data behind the registry's back. The
 * fixture supplies a temporary root, so a test first creates the keys it needs and then checks
 * both the result of a call and what a later read finds. Failure cases look for partial changes as
 * well as for the returned false. One test starts the lns program several times at once to make
 * separate processes compete for the file.
 */
#include "platform/registry/Registry.h"
#include "support/TempRoot.h"

#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

using namespace lns;

namespace {

class RegistryTest : public ::testing::Test {
protected:
    // A fixture member, so it outlives the Registry objects declared in a test body: those locals
    // are destroyed before the fixture is.
    lnstest::TempRoot root;
};

// Two levels deep: creating it in an empty registry also makes SOFTWARE, which has to remain when
// only this key is deleted.
const QString Key = QStringLiteral("SOFTWARE\\LonWorks");

// Makes every new value fail inside the database, as a full disk or a lock
// would, after the key's own rows went in.
void refuseNewValues(const QString& databaseFile)
{
    {
        // The inner block ends the lives of db and q before removeDatabase runs; Qt complains
        // about a connection removed while a handle to it still exists.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("refuse"));
        db.setDatabaseName(databaseFile);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // The trigger is stored in the database file, so it also acts on registry connections that
        // are already open. It stops inserts into vals only; rows for keys still go in. ABORT
        // undoes the failing statement but leaves the surrounding transaction and its earlier
        // changes in place, so the key rows vanish only if the registry rolls back.
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TRIGGER refuse_values BEFORE INSERT ON vals "
                                          "BEGIN SELECT RAISE(ABORT, 'values refused'); END")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("refuse"));
}

} // namespace

TEST_F(RegistryTest, KeysAreCaseInsensitiveAndKeepTheirSpelling)
{
    Registry r;
    ASSERT_TRUE(r.createKey(Hive::LocalMachine, "SOFTWARE\\LonWorks\\LCA"));
    EXPECT_TRUE(r.keyExists(Hive::LocalMachine, "software\\LONWORKS\\lca"));
    EXPECT_TRUE(r.createKey(Hive::LocalMachine, "SOFTWARE\\lonworks"));   // exists already: no second key
    EXPECT_EQ(r.subKeys(Hive::LocalMachine, "SOFTWARE"), QStringList{"LonWorks"});
    EXPECT_FALSE(r.keyExists(Hive::CurrentUser, "SOFTWARE\\LonWorks"));  // hives are apart

    ASSERT_TRUE(r.setValue(Hive::LocalMachine, Key, "LonWorks Path", RegValue::string("/opt/lon")));
    // A name differing only in case addresses the existing value: the data is replaced, while the
    // name keeps the spelling of the first write.
    ASSERT_TRUE(r.setValue(Hive::LocalMachine, Key, "LONWORKS PATH", RegValue::string("/opt/lon2")));
    EXPECT_EQ(r.valueNames(Hive::LocalMachine, Key), QStringList{"LonWorks Path"});
    EXPECT_EQ(r.value(Hive::LocalMachine, Key, "lonworks path")->text(), "/opt/lon2");
}

TEST_F(RegistryTest, ValuesKeepTheirTypeAndRawBytes)
{
    Registry r;
    ASSERT_TRUE(r.createKey(Hive::CurrentUser, Key));
    ASSERT_TRUE(r.setValue(Hive::CurrentUser, Key, "s", RegValue::string("Grüße")));
    ASSERT_TRUE(r.setValue(Hive::CurrentUser, Key, "d", RegValue::dword(0x12345678)));
    // The length is given because the second byte is zero; without it QByteArray would stop after
    // one byte.
    ASSERT_TRUE(r.setValue(Hive::CurrentUser, Key, "b", RegValue::binary(QByteArray("\x01\x00\x02", 3))));
    ASSERT_TRUE(r.setValue(Hive::CurrentUser, Key, "", RegValue::string("default")));

    const auto s = r.value(Hive::CurrentUser, Key, "s");
    EXPECT_EQ(s->type, RegType::String);
    // Strings are stored as UTF-8 with a terminating zero byte. Here ü and ß take two bytes each,
    // so the text has 7 bytes and the data 8. The literal is split before "e" because that letter
    // is a hex digit and would be read as part of the \x9f escape.
    EXPECT_EQ(s->data, QByteArray("Gr\xc3\xbc\xc3\x9f" "e", 7) + QByteArray(1, '\0'));
    EXPECT_EQ(s->text(), "Grüße");
    EXPECT_EQ(r.value(Hive::CurrentUser, Key, "d")->type, RegType::Dword);
    EXPECT_EQ(r.value(Hive::CurrentUser, Key, "d")->number(), 0x12345678u);
    EXPECT_EQ(r.value(Hive::CurrentUser, Key, "b")->data, QByteArray("\x01\x00\x02", 3));
    EXPECT_EQ(r.value(Hive::CurrentUser, Key, "")->text(), "default");
    // A missing value and a missing key both give an empty result, so value() alone does not tell
    // them apart.
    EXPECT_FALSE(r.value(Hive::CurrentUser, Key, "missing"));
    EXPECT_FALSE(r.value(Hive::CurrentUser, "SOFTWARE\\None", "s"));
}

TEST_F(RegistryTest, CreateMakesMissingLevelsAndEnumeratesByIndex)
{
    Registry r;
    ASSERT_TRUE(r.createKey(Hive::LocalMachine, "A\\B\\C\\D"));
    ASSERT_TRUE(r.createKey(Hive::LocalMachine, "A\\B\\x"));
    EXPECT_TRUE(r.keyExists(Hive::LocalMachine, "A\\B\\C"));
    EXPECT_EQ(r.subKeyAt(Hive::LocalMachine, "A\\B", 0), QString("C"));
    EXPECT_EQ(r.subKeyAt(Hive::LocalMachine, "A\\B", 1), QString("x"));
    // Indexes start at 0, and the first one past the end gives an empty result, which lets a
    // caller enumerate until nothing comes back.
    EXPECT_FALSE(r.subKeyAt(Hive::LocalMachine, "A\\B", 2));
    EXPECT_FALSE(r.subKeyAt(Hive::LocalMachine, "A\\Nothing", 0));
}

TEST_F(RegistryTest, DeleteTakesOnlyKeysWithoutSubKeys)
{
    Registry r;
    ASSERT_TRUE(r.createKey(Hive::LocalMachine, "A\\B\\C"));
    ASSERT_TRUE(r.setValue(Hive::LocalMachine, "A\\B\\C", "v", RegValue::string("x")));
    // Refused because C lies below B. Values are no obstacle: C still holds "v" when it is deleted
    // next.
    EXPECT_FALSE(r.deleteKey(Hive::LocalMachine, "A\\B"));
    EXPECT_TRUE(r.keyExists(Hive::LocalMachine, "A\\B"));
    EXPECT_TRUE(r.deleteKey(Hive::LocalMachine, "A\\B\\C"));
    EXPECT_FALSE(r.keyExists(Hive::LocalMachine, "A\\B\\C"));
    EXPECT_FALSE(r.deleteKey(Hive::LocalMachine, "A\\B\\C"));
    // The empty path means the top of the hive, which cannot be deleted.
    EXPECT_FALSE(r.deleteKey(Hive::LocalMachine, ""));
    // A key made again has none of the deleted key's values.
    ASSERT_TRUE(r.createKey(Hive::LocalMachine, "A\\B\\C"));
    EXPECT_FALSE(r.value(Hive::LocalMachine, "A\\B\\C", "v"));
}

TEST_F(RegistryTest, DeleteTreeRemovesEveryLevel)
{
    Registry r;
    for (const char* k : {"T\\P\\a\\1", "T\\P\\a\\2\\deep", "T\\P\\b", "T\\P\\c\\x"})
        ASSERT_TRUE(r.createKey(Hive::LocalMachine, k));
    ASSERT_TRUE(r.createKey(Hive::LocalMachine, "T\\Other"));
    EXPECT_TRUE(r.deleteTree(Hive::LocalMachine, "T\\P"));
    EXPECT_FALSE(r.keyExists(Hive::LocalMachine, "T\\P"));
    EXPECT_TRUE(r.keyExists(Hive::LocalMachine, "T\\Other"));
    // A tree that is already gone counts as a failure, as with deleteKey.
    EXPECT_FALSE(r.deleteTree(Hive::LocalMachine, "T\\P"));
}

TEST_F(RegistryTest, DeniedWritesFailAndChangeNothing)
{
    Registry r;
    ASSERT_TRUE(r.createKey(Hive::LocalMachine, Key));
    ASSERT_TRUE(r.setValue(Hive::LocalMachine, Key, "v", RegValue::string("old")));
    // The switch is static and not tied to r, so it has to be turned off again before the test
    // ends. The checks in between are EXPECT, not ASSERT, because a failing ASSERT would return
    // with writes still denied.
    Registry::setWritesDenied(true);
    EXPECT_FALSE(r.setValue(Hive::LocalMachine, Key, "v", RegValue::string("new")));
    EXPECT_FALSE(r.createKey(Hive::LocalMachine, "SOFTWARE\\New"));
    EXPECT_FALSE(r.deleteKey(Hive::LocalMachine, Key));
    EXPECT_FALSE(r.deleteValue(Hive::LocalMachine, Key, "v"));
    EXPECT_FALSE(r.lastError().isEmpty());
    Registry::setWritesDenied(false);
    EXPECT_EQ(r.value(Hive::LocalMachine, Key, "v")->text(), "old");
    EXPECT_FALSE(r.keyExists(Hive::LocalMachine, "SOFTWARE\\New"));
}

TEST_F(RegistryTest, TwoInstancesSeeEachOthersChanges)
{
    Registry a, b;
    ASSERT_TRUE(a.createKey(Hive::LocalMachine, Key));
    ASSERT_TRUE(a.setValue(Hive::LocalMachine, Key, "x", RegValue::string("1")));
    EXPECT_EQ(b.value(Hive::LocalMachine, Key, "x")->text(), "1");
}

// Reads run through statements each connection keeps prepared: every read
// still sees what another connection committed just before it, holds no read
// transaction once it has returned, and a registry file removed and made anew
// is read as the new file.
TEST_F(RegistryTest, KeptReadsSeeTheFileAsItIsNow)
{
    const QString file = root.file(QStringLiteral("registry.db"));
    // Runs one statement on a short-lived connection of its own and returns the columns of the
    // first row, or an empty list for a statement without rows, such as UPDATE.
    const auto other = [&](const QString& sql) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        db.setDatabaseName(file);
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        QVariantList row;
        if (q.next())
            for (int c = 0; c < q.record().count(); ++c)
                row << q.value(c);
        q.finish();
        db.close();
        // Drops the last handle so that the connection can be removed; the next call then reuses
        // the name "other".
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
        return row;
    };
    Registry r;
    ASSERT_TRUE(r.createKey(Hive::LocalMachine, Key));
    ASSERT_TRUE(r.setValue(Hive::LocalMachine, Key, "v", RegValue::string("first")));
    // This first read gives r its prepared statement, so the reads after the outside updates test
    // a reused statement and not a new one.
    EXPECT_EQ(r.value(Hive::LocalMachine, Key, "v")->text(), "first");

    // Another connection changes the value, then folds its log into the file:
    // the fold is complete only when no reader still holds an older snapshot.
    other(QStringLiteral("UPDATE vals SET data = CAST('second' || char(0) AS BLOB) WHERE lname = 'v'"));
    EXPECT_EQ(r.value(Hive::LocalMachine, Key, "v")->text(), "second");
    EXPECT_EQ(Registry().value(Hive::LocalMachine, Key, "v")->text(), "second");
    // char(0) appends the terminating zero byte that stored strings carry, and the cast keeps the
    // data a blob.
    other(QStringLiteral("UPDATE vals SET data = CAST('third' || char(0) AS BLOB) WHERE lname = 'v'"));
    const QVariantList checkpoint = other(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    ASSERT_EQ(checkpoint.size(), 3);
    EXPECT_EQ(checkpoint[0].toInt(), 0) << "a read transaction was left open";
    EXPECT_EQ(r.value(Hive::LocalMachine, Key, "v")->text(), "third");

    // The log and shared-memory files go with the database, since a leftover log does not belong
    // to a newly made file. r still exists at this point, so fresh must not be served from the
    // removed file.
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(file + QLatin1String(suffix));
    Registry fresh;
    EXPECT_FALSE(fresh.keyExists(Hive::LocalMachine, Key));
    EXPECT_FALSE(fresh.value(Hive::LocalMachine, Key, "v"));
    ASSERT_TRUE(fresh.createKey(Hive::LocalMachine, Key));
    ASSERT_TRUE(fresh.setValue(Hive::LocalMachine, Key, "v", RegValue::string("new")));
    EXPECT_EQ(fresh.value(Hive::LocalMachine, Key, "v")->text(), "new");
}

TEST_F(RegistryTest, ProcessesWritingAtOnceLoseNothing)
{
    // Several lns processes write values under one key at the same time.
    const QString lns = lnstest::builtProgram("lns");
    constexpr int Rounds = 4, PerRound = 8;
    for (int round = 0; round < Rounds; ++round) {
        QList<QProcess*> running;
        for (int i = 0; i < PerRound; ++i) {
            auto* p = new QProcess;
            // All eight processes of a round are started before any is waited for, so their writes
            // can overlap. The key Race is not made beforehand, so the first round also competes
            // to create it.
            p->start(lns, {"reg", "set", "HKLM\\SOFTWARE\\Race", QString("v%1_%2").arg(round).arg(i),
                           QString::number(round * 100 + i)});
            running << p;
        }
        for (QProcess* p : running) {
            ASSERT_TRUE(p->waitForFinished(30000));
            EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
            delete p;
        }
    }
    Registry r;
    // The value names are all different, v0_0 to v3_7, so a lost write shows as a count below 4 *
    // 8 = 32.
    EXPECT_EQ(r.valueNames(Hive::LocalMachine, "SOFTWARE\\Race").size(), Rounds * PerRound);
    // Round 3, process 7 wrote 3 * 100 + 7 = 307, stored as text.
    EXPECT_EQ(r.value(Hive::LocalMachine, "SOFTWARE\\Race", "v3_7")->text(), "307");
}

TEST(RegistryPaths, HiveNamesSplitOffTheKeyPath)
{
    Hive h;
    QString p;
    ASSERT_TRUE(Registry::splitHivePath("HKLM\\SOFTWARE\\LonWorks", &h, &p));
    EXPECT_EQ(h, Hive::LocalMachine);
    EXPECT_EQ(p, "SOFTWARE\\LonWorks");
    // The long hive name works as well as the short one, and its case does not matter.
    ASSERT_TRUE(Registry::splitHivePath("hkey_current_user\\X", &h, &p));
    EXPECT_EQ(h, Hive::CurrentUser);
    EXPECT_FALSE(Registry::splitHivePath("HKCR\\X", &h, &p));
}

TEST_F(RegistryTest, TheDefaultValueIsReachedByANullOrAnEmptyName)
{
    Registry r;
    ASSERT_TRUE(r.createKey(Hive::LocalMachine, Key));
    ASSERT_TRUE(r.setValue(Hive::LocalMachine, Key, QString(), RegValue::string("progid")));
    // Qt binds a null QString as SQL NULL, which equals nothing, not even an empty string. Both
    // forms must therefore be treated as one name, or a value written under one would be missed
    // under the other.
    EXPECT_EQ(r.value(Hive::LocalMachine, Key, QStringLiteral(""))->text(), "progid");
    ASSERT_TRUE(r.setValue(Hive::LocalMachine, Key, QStringLiteral(""), RegValue::string("other")));
    EXPECT_EQ(r.value(Hive::LocalMachine, Key, QString())->text(), "other");
    EXPECT_TRUE(r.deleteValue(Hive::LocalMachine, Key, QString()));
}

TEST_F(RegistryTest, SetValuesCreatesTheKeyAndItsValuesTogetherOrNothing)
{
    Registry r;
    ASSERT_TRUE(r.setValues(Hive::LocalMachine, "SOFTWARE\\A\\B",
                            {{"", RegValue::string("default")}, {"n", RegValue::dword(7)}}));
    EXPECT_EQ(r.value(Hive::LocalMachine, "SOFTWARE\\A\\B", "")->text(), "default");
    EXPECT_EQ(r.value(Hive::LocalMachine, "SOFTWARE\\A\\B", "N")->number(), 7u);

    // Installed only after the successful call above, whose inserts it would have refused.
    refuseNewValues(root.file("registry.db"));
    EXPECT_FALSE(r.setValues(Hive::LocalMachine, "SOFTWARE\\New\\Key", {{"v", RegValue::string("x")}}));
    EXPECT_FALSE(r.lastError().isEmpty());
    // Looks at the parent, not the leaf: the intermediate level made on the way to Key must be
    // rolled back too.
    EXPECT_FALSE(r.keyExists(Hive::LocalMachine, "SOFTWARE\\New"));
    EXPECT_FALSE(r.setValues(Hive::LocalMachine, "", {{"v", RegValue::string("x")}}));
}

TEST_F(RegistryTest, RestoreKeyPutsBackWhatKeyValuesTook)
{
    Registry r;
    ASSERT_TRUE(r.setValues(Hive::LocalMachine, Key, {{"a", RegValue::string("1")}, {"b", RegValue::string("2")}}));
    ASSERT_TRUE(r.createKey(Hive::LocalMachine, Key + "\\Sub"));
    const auto before = r.keyValues(Hive::LocalMachine, Key);
    ASSERT_TRUE(before);
    EXPECT_EQ(before->size(), 2);
    EXPECT_FALSE(r.keyValues(Hive::LocalMachine, "SOFTWARE\\Missing"));

    // setValues merges into an existing key: "a" is overwritten, "c" is added and "b" stays.
    // Restoring therefore has to remove "c" as well as reset "a".
    ASSERT_TRUE(r.setValues(Hive::LocalMachine, Key, {{"a", RegValue::string("changed")}, {"c", RegValue::string("3")}}));
    ASSERT_TRUE(r.restoreKey(Hive::LocalMachine, Key, before));
    EXPECT_EQ(r.valueNames(Hive::LocalMachine, Key), (QStringList{"a", "b"}));
    EXPECT_EQ(r.value(Hive::LocalMachine, Key, "a")->text(), "1");
    EXPECT_TRUE(r.keyExists(Hive::LocalMachine, Key + "\\Sub"));

    // An empty optional stands for a key that did not exist, the same answer keyValues gives for a
    // missing key. Restoring that state removes the key with its subkeys, where deleteKey would
    // refuse.
    ASSERT_TRUE(r.restoreKey(Hive::LocalMachine, Key, std::nullopt));
    EXPECT_FALSE(r.keyExists(Hive::LocalMachine, Key));
    EXPECT_FALSE(r.keyExists(Hive::LocalMachine, Key + "\\Sub"));
    EXPECT_TRUE(r.keyExists(Hive::LocalMachine, "SOFTWARE"));
}

TEST_F(RegistryTest, DeleteTreeIsOneStepThatADeniedWriteLeavesWhole)
{
    Registry r;
    ASSERT_TRUE(r.setValues(Hive::LocalMachine, "T\\P\\a", {{"v", RegValue::string("1")}}));
    ASSERT_TRUE(r.createKey(Hive::LocalMachine, "T\\P\\b"));
    Registry::setWritesDenied(true);
    EXPECT_FALSE(r.deleteTree(Hive::LocalMachine, "T\\P"));
    Registry::setWritesDenied(false);
    EXPECT_EQ(r.subKeys(Hive::LocalMachine, "T\\P"), (QStringList{"a", "b"}));
    EXPECT_EQ(r.value(Hive::LocalMachine, "T\\P\\a", "v")->text(), "1");
    EXPECT_TRUE(r.deleteTree(Hive::LocalMachine, "T\\P"));
    // Listing the values of a key that is gone gives an empty list.
    EXPECT_TRUE(r.valueNames(Hive::LocalMachine, "T\\P\\a").isEmpty());
    EXPECT_EQ(r.subKeys(Hive::LocalMachine, "T"), QStringList());
}

namespace {

// Several keys in one step: all of them as given, or none changed when one
// of them fails.
TEST_F(RegistryTest, SetKeysChangesEveryKeyOrNone)
{
    Registry r;
    ASSERT_TRUE(r.setValues(Hive::LocalMachine, "SOFTWARE\\Old", {{"v", RegValue::string("old")}}));
    // A list of values creates or fills its key, including missing parents such as B; nullopt
    // deletes the key.
    ASSERT_TRUE(r.setKeys({{Hive::LocalMachine, "SOFTWARE\\A", QList<std::pair<QString, RegValue>>{{"", RegValue::string("a")}}},
                           {Hive::LocalMachine, "SOFTWARE\\B\\C", QList<std::pair<QString, RegValue>>{{"x", RegValue::dword(1)}}},
                           {Hive::LocalMachine, "SOFTWARE\\Old", std::nullopt}}));
    EXPECT_EQ(r.value(Hive::LocalMachine, "SOFTWARE\\A", "")->text(), "a");
    EXPECT_EQ(r.value(Hive::LocalMachine, "SOFTWARE\\B\\C", "x")->number(), 1u);
    EXPECT_FALSE(r.keyExists(Hive::LocalMachine, "SOFTWARE\\Old"));

    // The second key's value is refused: the deletion before it stays undone too.
    refuseNewValues(root.file("registry.db"));
    EXPECT_FALSE(r.setKeys({{Hive::LocalMachine, "SOFTWARE\\A", std::nullopt},
                            {Hive::LocalMachine, "SOFTWARE\\D", QList<std::pair<QString, RegValue>>{{"y", RegValue::string("y")}}}}));
    EXPECT_FALSE(r.lastError().isEmpty());
    EXPECT_EQ(r.value(Hive::LocalMachine, "SOFTWARE\\A", "")->text(), "a");
    EXPECT_FALSE(r.keyExists(Hive::LocalMachine, "SOFTWARE\\D"));
    // A hive's top is never a key to set.
    EXPECT_FALSE(r.setKeys({{Hive::LocalMachine, "SOFTWARE\\A", std::nullopt}, {Hive::LocalMachine, "", std::nullopt}}));
    // Both entries were deletions, so the insert trigger plays no part: the empty path alone makes
    // the call fail, and the valid deletion listed before it does not take effect.
    EXPECT_TRUE(r.keyExists(Hive::LocalMachine, "SOFTWARE\\A"));
}

} // namespace
