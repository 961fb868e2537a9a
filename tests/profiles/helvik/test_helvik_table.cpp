/*
 * Checks the KT-Helvik table and constants as plain data, without opening a window. The table is
 * tested for soundness, then by worked rows written out in full, then by the number of rows of
 * each kind. The constants are compared with literal texts and with the table's size, so a row
 * added to the table also needs the row count here to agree.
 */
#include "profiles/helvik/HelvikConstants.h"
#include "profiles/helvik/HelvikTable.h"
#include "support/ProfileChecks.h"

#include <gtest/gtest.h>

TEST(HelvikTable, IsSound)
{
    lnstest::expectSoundTable(helvik::tableRows(), 29);
}

TEST(HelvikTable, WorkedRowsInTabOrderNotNvOrder)
{
    // Each line starts with its row index. Rows follow the tabs: NV 11 of DigOut is row 17, while
    // NV 7 of Relay comes later, at row 23. A property of an NV names that NV as its owner and in
    // its address: N:2/C:0:52 belongs to nvoIn_switch_1, which is NV 2.
    lnstest::expectWorkedRows(helvik::tableRows(), {
        {2, "nvoFileDirectory", "NVO", "Information", "15", "SNVT_address", "NodeObject"},
        {3, "SCPTmaxSendTime", "CP", "Information", "F:0/C:0:49", "SCPTmaxSendTime", "NodeObject"},
        {4, "nvoIn_switch_1", "NVO", "DigIn", "2", "SNVT_switch", "DigitalIn"},
        {5, "SCPTminSendTime", "CP", "DigIn", "N:2/C:0:52", "SCPTminSendTime", "nvoIn_switch_1"},
        {15, "SCPTinvrtOut", "CP", "DigIn", "N:5/C:0:16", "SCPTinvrtOut", "nvoIn_switch_4"},
        {16, "nvoIn_state", "NVO", "DigIn", "6", "SNVT_state", "DigitalIn"},
        {17, "nviDOut1", "NVI", "DigOut", "11", "SNVT_switch", "DigitalOut"},
        {22, "SCPTdelayTime", "CP", "DigOut", "N:14/C:0:96", "SCPTdelayTime", "nvoDOut2Fb"},
        {23, "nviValue1", "NVI", "Relay", "7", "SNVT_switch", "Relay"},
        {26, "SCPTdelayTime", "CP", "Relay", "N:9/C:0:96", "SCPTdelayTime", "nvoFeedback1"},
        {28, "SCPTdelayTime", "CP", "Relay", "N:10/C:0:96", "SCPTdelayTime", "nvoFeedback2"},
    });
    const auto& rows = helvik::tableRows();
    int cps = 0, nvis = 0, nvos = 0;
    for (const fw::RowSpec& r : rows) {
        // A comparison yields 0 or 1, so each sum counts the rows of one kind.
        cps += r.Kind == "CP";
        nvis += r.Kind == "NVI";
        nvos += r.Kind == "NVO";
    }
    EXPECT_EQ(cps, 13);
    EXPECT_EQ(nvis, 5);
    // 13 + 5 + 11 make 29, the number given to expectSoundTable above.
    EXPECT_EQ(nvos, 11);
}

TEST(HelvikConstants, TheProgramsNamesAndCommand)
{
    const fw::ProfileConstants& k = helvik::constants();
    EXPECT_EQ(k.pluginName, "KT-Helvik PlugIn");
    EXPECT_EQ(k.progId, "KT_Helvik.LNSPlugInAPI");
    EXPECT_EQ(k.applicationTitle, "LNS Device Plug-in");
    EXPECT_EQ(k.description, "Configuration tool for KT-Helvik devices");
    EXPECT_EQ(k.commandName, "TALV Linwave GmbH Configure");
    EXPECT_EQ(k.commandDescription, "Configure KT-Helvik device");
    EXPECT_EQ(k.programIdTemplate, "9C4B72050E0A0400");
    EXPECT_EQ(k.templateName, "KT-Helvik");
    // The lines below reach into the optional, which is only allowed when it holds a value.
    ASSERT_TRUE(k.resourceSet.has_value());
    EXPECT_EQ(k.resourceSet->pathSuffix, "\\Types\\User\\Zev\\zev");
    EXPECT_EQ(k.resourceSet->programIdTemplate, "9C4B720000000000");
    EXPECT_EQ(k.version.productName, "KT-Helvik PlugIn");
    EXPECT_EQ(k.rowCount, helvik::tableRows().size());
    EXPECT_EQ(k.tabCaptions.size(), k.tabsPerRow);   // all tabs in one row
}
