/*
 * Checks the static data of a profile with four outputs, again without configuring a demo device.
 * The table must be sound at 27 rows, sampled rows must match in each listed field, and the
 * constants must match literal texts and agree with the table's size.
 */
#include "profiles/fenrik/FenrikConstants.h"
#include "profiles/fenrik/FenrikTable.h"
#include "support/ProfileChecks.h"

#include <gtest/gtest.h>

TEST(FenrikTable, IsSound)
{
    lnstest::expectSoundTable(fenrik::tableRows(), 27);
}

TEST(FenrikTable, WorkedRows)
{
    // Each output takes five rows from row 7 on, so output n starts at 7 + 5 * (n - 1). Output 4
    // starts at row 22 and ends at 26, the last row. The input variable of output n has index n +
    // 2 and its feedback n + 6: nvoFeedback_2 is variable 8, and the properties at N:9 belong to
    // nvoFeedback_3. The owner's index counts from 0, so output 4 is DO[3].
    lnstest::expectWorkedRows(fenrik::tableRows(), {
        {0, "nviRequest", "NVI", "Information", "0", "SNVT_obj_request", "NodeObject"},
        {2, "nvoFileDirectory", "NVO", "Information", "2", "SNVT_address", "NodeObject"},
        {3, "SCPTmaxSendTime", "CP", "Information", "F:0/C:0:49", "SCPTmaxSendTime", "NodeObject"},
        {4, "nviZEV", "NVI", "Information", "15", "SNVT_state", "ZEV"},
        {6, "UCPTZEV", "CP", "Information", "F:5/C:3:18", "UCPTZEV", "ZEV"},
        {7, "nviValue_1", "NVI", "DO 1", "3", "SNVT_switch", "DO[0]"},
        {9, "SCPTinvrtOut", "CP", "DO 1", "N:7/C:0:16", "SCPTinvrtOut", "nvoFeedback_1"},
        {13, "nvoFeedback_2", "NVO", "DO 2", "8", "SNVT_switch", "DO[1]"},
        {20, "SCPTdelayTime", "CP", "DO 3", "N:9/C:0:96", "SCPTdelayTime", "nvoFeedback_3"},
        {22, "nviValue_4", "NVI", "DO 4", "6", "SNVT_switch", "DO[3]"},
        {24, "SCPTinvrtOut", "CP", "DO 4", "N:10/C:0:16", "SCPTinvrtOut", "nvoFeedback_4"},
        {26, "nvoManualFb_4", "NVO", "DO 4", "14", "SNVT_switch", "DO[3]"},
    });
}

TEST(FenrikConstants, TheProgramsNamesAndCommand)
{
    const fw::ProfileConstants& k = fenrik::constants();
    EXPECT_EQ(k.pluginName, "KT-Fenrik PlugIn");
    EXPECT_EQ(k.progId, "KT_Fenrik.LNSPlugInAPI");
    EXPECT_EQ(k.applicationTitle, "KT-Fenrik");
    EXPECT_EQ(k.description, "Configuration tool for KT-Fenrik devices");
    EXPECT_EQ(k.commandName, "TALV Linwave GmbH Configure");
    EXPECT_EQ(k.commandDescription, "Configure KT-Fenrik device");
    EXPECT_EQ(k.programIdTemplate, "9C4B72053E0A0400");
    EXPECT_EQ(k.templateName, "KT-Fenrik");
    // The set must exist before its fields are read through the optional, so a missing one ends
    // the test here.
    ASSERT_TRUE(k.resourceSet.has_value());
    EXPECT_EQ(k.resourceSet->pathSuffix, "\\Types\\User\\Zev\\zev");
    EXPECT_EQ(k.resourceSet->programIdTemplate, "9C4B720000000000");
    EXPECT_EQ(k.version.productName, "KT-Fenrik PlugIn");
    // The row count is stored apart from the table. Whoever adds or removes a row must change
    // both, along with the 27 above.
    EXPECT_EQ(k.rowCount, fenrik::tableRows().size());
    EXPECT_EQ(k.tabCaptions.size(), k.tabsPerRow);   // all tabs in one row
}
