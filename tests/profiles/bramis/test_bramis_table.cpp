/*
 * Checks one device profile's static data without configuring a demo device. The row table must
 * pass the shared soundness check at 27 rows, and sampled rows and the program's constants must
 * match literal values. The table and the constants come from separate functions, so the last test
 * also compares rowCount with the table's size.
 */
#include "profiles/bramis/BramisConstants.h"
#include "profiles/bramis/BramisTable.h"
#include "support/ProfileChecks.h"

#include <gtest/gtest.h>

TEST(BramisTable, IsSound)
{
    lnstest::expectSoundTable(bramis::tableRows(), 27);
}

TEST(BramisTable, WorkedRows)
{
    // Each entry gives the row number, counted from 0, then name, kind, group, address, type and
    // owner. Input n takes three rows from 4 + 3 * (n - 1), so input 3 starts at row 10 and its
    // inversion is row 12. A variable's address is its index, and a property's names the variable
    // that carries it: N:4 belongs to nvoIn_switch_3, one above nvoIn_switch_2 at 3.
    lnstest::expectWorkedRows(bramis::tableRows(), {
        {2, "nvoFileDirectory", "NVO", "Information", "15", "SNVT_address", "NodeObject"},
        {3, "SCPTmaxSendTime", "CP", "Information", "F:0/C:0:49", "SCPTmaxSendTime", "NodeObject"},
        {7, "nvoIn_switch_2", "NVO", "DigIn 1 - 4", "3", "SNVT_switch", "DigitalIn"},
        {12, "SCPTinvrtOut", "CP", "DigIn 1 - 4", "N:4/C:0:16", "SCPTinvrtOut", "nvoIn_switch_3"},
        {14, "SCPTminSendTime", "CP", "DigIn 1 - 4", "N:5/C:0:52", "SCPTminSendTime", "nvoIn_switch_4"},
        {16, "nvoIn_state", "NVO", "DigIn 1 - 4", "6", "SNVT_state", "DigitalIn"},
        {17, "nviValue1", "NVI", "R 1/2", "7", "SNVT_switch", "R1"},
        {19, "SCPTdelayTime", "CP", "R 1/2", "N:8/C:0:96", "SCPTdelayTime", "nvoFeedback1"},
        {21, "nvoManualFb1_c", "NVO", "R 1/2", "10", "SNVT_count", "R1"},
        {22, "nviValue2", "NVI", "R 1/2", "11", "SNVT_switch", "R2"},
        {24, "SCPTdelayTime", "CP", "R 1/2", "N:12/C:0:96", "SCPTdelayTime", "nvoFeedback2"},
        {26, "nvoManualFb2_c", "NVO", "R 1/2", "14", "SNVT_count", "R2"},
    });
}

TEST(BramisConstants, TheProgramsNamesAndCommand)
{
    const fw::ProfileConstants& k = bramis::constants();
    EXPECT_EQ(k.pluginName, "KT-Bramis PlugIn");
    EXPECT_EQ(k.progId, "KT_Bramis.LNSPlugInAPI");
    EXPECT_EQ(k.applicationTitle, "KT-Bramis");
    EXPECT_EQ(k.description, "Configuration tool for KT-Bramis devices");
    EXPECT_EQ(k.commandName, "TALV Linwave GmbH Configure");
    EXPECT_EQ(k.commandDescription, "Configure KT-Bramis device");
    EXPECT_EQ(k.programIdTemplate, "9C4B72051F0A0400");
    EXPECT_EQ(k.templateName, "KT-Bramis");
    // ASSERT ends the test here when there is no resource set, because the next lines dereference
    // the optional.
    ASSERT_TRUE(k.resourceSet.has_value());
    EXPECT_EQ(k.resourceSet->pathSuffix, "\\Types\\User\\Zev\\zev");
    EXPECT_EQ(k.resourceSet->programIdTemplate, "9C4B720000000000");
    EXPECT_EQ(k.version.productName, "KT-Bramis PlugIn");
    EXPECT_EQ(k.rowCount, bramis::tableRows().size());
    EXPECT_EQ(k.tabCaptions.size(), k.tabsPerRow);   // all tabs in one row
}
