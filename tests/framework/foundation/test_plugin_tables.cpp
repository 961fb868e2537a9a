/*
 * Checks the tables that are filled from the active profile's constants: the supported commands
 * and the resource files. A profile has to be set before a table is filled, and the resource path
 * also depends on the registry at the time of filling. The tables outlast a single test, so the
 * tests fill them anew.
 */
#include "framework/ActiveProfile.h"
#include "framework/CRegistry.h"
#include "framework/PluginTables.h"
#include "support/TempRoot.h"
#include "support/TestProfile.h"

#include "profiles/sorvik/SorvikConstants.h"

#include <gtest/gtest.h>

using namespace fw;

TEST(PluginTables, SorvikSupportedCommandHoldsItsConstants)
{
    setProfileConstants(&sorvik::constants());
    FillSupportedCommands();
    // Filled twice on purpose: the size of 1 below shows that filling replaces the entries and
    // does not add to them.
    FillSupportedCommands();
    ASSERT_EQ(SupportedCommands().size(), 1);
    const SupportedCommand& c = SupportedCommands()[0];
    EXPECT_EQ(c.CommandId, 13);
    EXPECT_EQ(c.ObjectType, 7);
    EXPECT_EQ(c.Name, "TALV Linwave GmbH Configure");
    EXPECT_EQ(c.Description, "Configure KT-Sorvik device");
    EXPECT_FALSE(c.AskDefaultAction);
    EXPECT_EQ(c.Scope, 3);
    EXPECT_EQ(c.ProgramIdTemplate, "9C4B7205140A0400");
    EXPECT_EQ(c.TemplateName, "KT-Sorvik");
    EXPECT_EQ(c.LonMarkObject, "");
    EXPECT_EQ(profileConstants().pluginName, "KT-Sorvik PlugIn");
    EXPECT_EQ(profileConstants().progId, "KT_Sorvik.LNSPlugInAPI");
    EXPECT_EQ(profileConstants().rowCount, 143);
}

TEST(PluginTables, ResourcePathFollowsLonWorksPath)
{
    lnstest::TempRoot root;
    setProfileConstants(&sorvik::constants());

    FillResourceTable();   // no "LonWorks Path": the suffix alone
    ASSERT_EQ(Resources().size(), 1);
    EXPECT_EQ(Resources()[0].Path, "\\Types\\User\\Zev\\zev");

    // The stored path is put in front of the suffix only by the next filling; the table does not
    // follow the registry by itself.
    ASSERT_TRUE(CRegistry().setMachineSetting("SOFTWARE\\LonWorks", "LonWorks Path", "C:\\LonWorks"));
    FillResourceTable();
    FillResourceTable();
    ASSERT_EQ(Resources().size(), 1);
    EXPECT_EQ(Resources()[0].Path, "C:\\LonWorks\\Types\\User\\Zev\\zev");
    EXPECT_EQ(Resources()[0].ProgramIdTemplate, "9C4B720000000000");
    EXPECT_EQ(Resources()[0].Scope, 3);
}

TEST(PluginTables, PluginWithoutResourceSetHasAnEmptyTable)
{
    lnstest::TempRoot root;
    ProfileConstants k = lnstest::testProfileConstants();
    // Without a resource set, filling must leave no entry, not even one from an earlier test.
    k.resourceSet.reset();
    setProfileConstants(&k);
    FillResourceTable();
    int visited = 0;
    for (const auto& entry : Resources()) {
        (void)entry;
        ++visited;
    }
    EXPECT_EQ(visited, 0);
    // Puts the Sorvik constants back, so that the active profile is not left on the local k.
    setProfileConstants(&sorvik::constants());
}

TEST(PluginTables, SorvikTabsAreEighteenInRowsOfSix)
{
    const auto& k = sorvik::constants();
    ASSERT_EQ(k.tabCaptions.size(), 18);
    EXPECT_EQ(k.tabsPerRow, 6);
    EXPECT_EQ(k.tabCaptions.first(), "Information");
    // The first caption is "Information", so here a channel's number equals its tab index; the
    // sensors start at index 9.
    EXPECT_EQ(k.tabCaptions[8], "Channel 8");
    EXPECT_EQ(k.tabCaptions[9], "Sensor 1");
    EXPECT_EQ(k.tabCaptions.last(), "Copyright");
}
