#include "platform/registry/Registry.h"
#include "support/TempRoot.h"

#include <QProcess>
#include <gtest/gtest.h>

using namespace lns;

namespace {

class RegistryTest : public ::testing::Test {
protected:
    lnstest::TempRoot root;
};

const QString Key = QStringLiteral("SOFTWARE\\LonWorks");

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
    ASSERT_TRUE(r.setValue(Hive::CurrentUser, Key, "b", RegValue::binary(QByteArray("\x01\x00\x02", 3))));
    ASSERT_TRUE(r.setValue(Hive::CurrentUser, Key, "", RegValue::string("default")));

    const auto s = r.value(Hive::CurrentUser, Key, "s");
    EXPECT_EQ(s->type, RegType::String);
    EXPECT_EQ(s->data, QByteArray("Gr\xc3\xbc\xc3\x9f" "e", 7) + QByteArray(1, '\0'));
    EXPECT_EQ(s->text(), "Grüße");
    EXPECT_EQ(r.value(Hive::CurrentUser, Key, "d")->type, RegType::Dword);
    EXPECT_EQ(r.value(Hive::CurrentUser, Key, "d")->number(), 0x12345678u);
    EXPECT_EQ(r.value(Hive::CurrentUser, Key, "b")->data, QByteArray("\x01\x00\x02", 3));
    EXPECT_EQ(r.value(Hive::CurrentUser, Key, "")->text(), "default");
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
    EXPECT_FALSE(r.subKeyAt(Hive::LocalMachine, "A\\B", 2));
    EXPECT_FALSE(r.subKeyAt(Hive::LocalMachine, "A\\Nothing", 0));
}

TEST_F(RegistryTest, DeleteTakesOnlyKeysWithoutSubKeys)
{
    Registry r;
    ASSERT_TRUE(r.createKey(Hive::LocalMachine, "A\\B\\C"));
    ASSERT_TRUE(r.setValue(Hive::LocalMachine, "A\\B\\C", "v", RegValue::string("x")));
    EXPECT_FALSE(r.deleteKey(Hive::LocalMachine, "A\\B"));
    EXPECT_TRUE(r.keyExists(Hive::LocalMachine, "A\\B"));
    EXPECT_TRUE(r.deleteKey(Hive::LocalMachine, "A\\B\\C"));
    EXPECT_FALSE(r.keyExists(Hive::LocalMachine, "A\\B\\C"));
    EXPECT_FALSE(r.deleteKey(Hive::LocalMachine, "A\\B\\C"));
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
    EXPECT_FALSE(r.deleteTree(Hive::LocalMachine, "T\\P"));
}

TEST_F(RegistryTest, DeniedWritesFailAndChangeNothing)
{
    Registry r;
    ASSERT_TRUE(r.createKey(Hive::LocalMachine, Key));
    ASSERT_TRUE(r.setValue(Hive::LocalMachine, Key, "v", RegValue::string("old")));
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

TEST_F(RegistryTest, ProcessesWritingAtOnceLoseNothing)
{
    // Several lns processes write values under one key at the same time.
    const QString lns = lnstest::builtProgram("lns");
    constexpr int Rounds = 4, PerRound = 8;
    for (int round = 0; round < Rounds; ++round) {
        QList<QProcess*> running;
        for (int i = 0; i < PerRound; ++i) {
            auto* p = new QProcess;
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
    EXPECT_EQ(r.valueNames(Hive::LocalMachine, "SOFTWARE\\Race").size(), Rounds * PerRound);
    EXPECT_EQ(r.value(Hive::LocalMachine, "SOFTWARE\\Race", "v3_7")->text(), "307");
}

TEST(RegistryPaths, HiveNamesSplitOffTheKeyPath)
{
    Hive h;
    QString p;
    ASSERT_TRUE(Registry::splitHivePath("HKLM\\SOFTWARE\\LonWorks", &h, &p));
    EXPECT_EQ(h, Hive::LocalMachine);
    EXPECT_EQ(p, "SOFTWARE\\LonWorks");
    ASSERT_TRUE(Registry::splitHivePath("hkey_current_user\\X", &h, &p));
    EXPECT_EQ(h, Hive::CurrentUser);
    EXPECT_FALSE(Registry::splitHivePath("HKCR\\X", &h, &p));
}

TEST_F(RegistryTest, TheDefaultValueIsReachedByANullOrAnEmptyName)
{
    Registry r;
    ASSERT_TRUE(r.createKey(Hive::LocalMachine, Key));
    ASSERT_TRUE(r.setValue(Hive::LocalMachine, Key, QString(), RegValue::string("progid")));
    EXPECT_EQ(r.value(Hive::LocalMachine, Key, QStringLiteral(""))->text(), "progid");
    ASSERT_TRUE(r.setValue(Hive::LocalMachine, Key, QStringLiteral(""), RegValue::string("other")));
    EXPECT_EQ(r.value(Hive::LocalMachine, Key, QString())->text(), "other");
    EXPECT_TRUE(r.deleteValue(Hive::LocalMachine, Key, QString()));
}
