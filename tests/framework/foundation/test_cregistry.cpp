/*
 * Checks the registry wrapper against a registry on a temporary root. Values are written either
 * through CRegistry or, by store(), directly through lns::Registry, and then read back through one
 * or the other. Reads report a failure as an empty text, writes and deletions as false. The
 * profile constants are set before each test, since the application settings lie under the
 * plug-in's name.
 */
#include "framework/ActiveProfile.h"
#include "framework/CRegistry.h"
#include "platform/registry/Registry.h"
#include "support/TempRoot.h"
#include "support/TestProfile.h"

#include <gtest/gtest.h>

using fw::CRegistry;
using lns::Hive;
using lns::RegValue;

namespace {

class CRegistryTest : public ::testing::Test {
protected:
    void SetUp() override { fw::setProfileConstants(&constants); }
    lnstest::TempRoot root;
    fw::ProfileConstants constants = lnstest::testProfileConstants();

    void store(const QString& key, const QString& name, const RegValue& v)
    {
        // Goes past CRegistry to create values that its string writer does not produce, such as a
        // number or text without a closing NUL. A failed ASSERT here leaves only this helper, not
        // the calling test.
        lns::Registry r;
        ASSERT_TRUE(r.createKey(Hive::LocalMachine, key));
        ASSERT_TRUE(r.setValue(Hive::LocalMachine, key, name, v));
    }
};

} // namespace

TEST_F(CRegistryTest, ReadsThatFindNothingGiveTheEmptyText)
{
    CRegistry reg;
    // A missing key, a missing value, an empty string and a number all read as "", so a caller
    // cannot tell them apart.
    EXPECT_EQ(reg.MachineSetting("SOFTWARE\\LonWorks", "LonWorks Path"), "");   // no key
    store("SOFTWARE\\LonWorks", "Other", RegValue::string("x"));
    EXPECT_EQ(reg.MachineSetting("SOFTWARE\\LonWorks", "LonWorks Path"), "");   // no value
    store("SOFTWARE\\LonWorks", "Empty", RegValue{lns::RegType::String, QByteArray()});
    EXPECT_EQ(reg.MachineSetting("SOFTWARE\\LonWorks", "Empty"), "");
    store("SOFTWARE\\LonWorks", "Number", RegValue::dword(7));
    EXPECT_EQ(reg.MachineSetting("SOFTWARE\\LonWorks", "Number"), "");           // not a string
}

TEST_F(CRegistryTest, StringsReadBackWholeOrUpToAnEmbeddedNul)
{
    CRegistry reg;
    // The write creates the missing key levels "New" and "Levels" itself.
    ASSERT_TRUE(reg.setMachineSetting("SOFTWARE\\New\\Levels", "v", "C:\\LonWorks"));
    EXPECT_EQ(reg.MachineSetting("SOFTWARE\\New\\Levels", "v"), "C:\\LonWorks");
    store("SOFTWARE\\LonWorks", "NoNul", RegValue{lns::RegType::String, QByteArray("abc")});
    EXPECT_EQ(reg.MachineSetting("SOFTWARE\\LonWorks", "NoNul"), "abc");
    // The length 5 is needed, because QByteArray would otherwise stop at the NUL by itself and the
    // test would prove nothing.
    store("SOFTWARE\\LonWorks", "Inner", RegValue{lns::RegType::String, QByteArray("ab\0cd", 5)});
    EXPECT_EQ(reg.MachineSetting("SOFTWARE\\LonWorks", "Inner"), "ab");
    // An empty name addresses the key's default value.
    ASSERT_TRUE(reg.setMachineSetting("SOFTWARE\\LonWorks", "", "KT_Test.LNSPlugInAPI"));
    EXPECT_EQ(lns::Registry().value(Hive::LocalMachine, "SOFTWARE\\LonWorks", "")->text(), "KT_Test.LNSPlugInAPI");
}

TEST_F(CRegistryTest, FailedWriteIsReported)
{
    CRegistry reg;
    lns::Registry::setWritesDenied(true);
    EXPECT_FALSE(reg.setMachineSetting("SOFTWARE\\LonWorks", "v", "x"));
    EXPECT_FALSE(reg.setAppSetting("Section", "v", "x"));
    // The denial is a static switch, so it is lifted again before the read and before other tests
    // run.
    lns::Registry::setWritesDenied(false);
    EXPECT_EQ(reg.MachineSetting("SOFTWARE\\LonWorks", "v"), "");
}

TEST_F(CRegistryTest, DeleteMachineKeyTakesTheTreeAndRefusesTopLevels)
{
    CRegistry reg;
    // Nested keys at different depths, so the deletion has to go down the tree and not just remove
    // one level.
    for (const char* k : {"a\\1", "a\\2\\x", "b", "c\\y\\z"})
        ASSERT_TRUE(reg.setMachineSetting(QString("SOFTWARE\\LonWorks\\LCA\\Plug-Ins\\KT-Test PlugIn\\") + k, "v", "1"));
    EXPECT_TRUE(reg.DeleteMachineKey("SOFTWARE\\LonWorks\\LCA\\Plug-Ins\\KT-Test PlugIn"));
    EXPECT_EQ(reg.FindFirstMachineKey("SOFTWARE\\LonWorks\\LCA\\Plug-Ins"), "");
    // The key is already gone, and deleting a missing key counts as a failure. The two calls after
    // it are refused for their path: an empty one and a single level.
    EXPECT_FALSE(reg.DeleteMachineKey("SOFTWARE\\LonWorks\\LCA\\Plug-Ins\\KT-Test PlugIn"));
    EXPECT_FALSE(reg.DeleteMachineKey(""));
    EXPECT_FALSE(reg.DeleteMachineKey("SOFTWARE"));
    EXPECT_TRUE(lns::Registry().keyExists(Hive::LocalMachine, "SOFTWARE\\LonWorks"));
}

TEST_F(CRegistryTest, EnumerationAndAppSettings)
{
    CRegistry reg;
    ASSERT_TRUE(reg.setMachineSetting("SOFTWARE\\E\\one", "v", "1"));
    ASSERT_TRUE(reg.setMachineSetting("SOFTWARE\\E\\two", "v", "1"));
    // The position is held in reg: the first call starts the listing, each further call moves on
    // by one, and "" marks the end.
    EXPECT_EQ(reg.FindFirstMachineKey("SOFTWARE\\E"), "one");
    EXPECT_EQ(reg.GetNextMachineKey(), "two");
    EXPECT_EQ(reg.GetNextMachineKey(), "");
    EXPECT_EQ(reg.FindFirstMachineKey("SOFTWARE\\Missing"), "");

    ASSERT_TRUE(reg.setAppSetting("Window", "Left", "120"));
    EXPECT_EQ(reg.AppSetting("Window", "Left"), "120");
    // Application settings go to the current user's hive, below the plug-in's name, not to the
    // machine's.
    EXPECT_TRUE(lns::Registry().keyExists(Hive::CurrentUser, "SOFTWARE\\LonWorks\\LCA\\Applets\\KT-Test PlugIn\\Window"));
}
