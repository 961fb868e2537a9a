/*
 * Checks the meter's row table by itself, without a window, a device or a network. One test looks
 * at the whole table, one compares chosen rows field by field, and one checks that rows 7 to 58
 * form four channel blocks of equal shape behind the seven rows 0 to 6. The tests only read the
 * table and share no other state, so their order does not matter.
 */
#include "profiles/varnel/VarnelTable.h"
#include "support/ProfileChecks.h"

#include <gtest/gtest.h>

using varnel::tableRows;

TEST(VarnelTable, IsASoundTableOfFiftyNineRows)
{
    lnstest::expectSoundTable(tableRows(), 59);
}

TEST(VarnelTable, WorkedRows)
{
    // A CP's address is its owner, then scope and index. N:9 is the network variable with address
    // 9, nvoMeterVal_1; F:1 is utilityMeter[0] and F:4 utilityMeter[3]. SCPTsndDelta has the type
    // of the variable that owns it, not its own name.
    lnstest::expectWorkedRows(tableRows(), {
        {0, "nviRequest", "NVI", "Information", "0", "SNVT_obj_request", "NodeObject"},
        {4, "nvoTime", "NVO", "Information", "4", "SNVT_time_stamp", "NodeObject"},
        {5, "SCPTmaxSendTime", "CP", "Information", "F:0/C:0:49", "SCPTmaxSendTime", "NodeObject"},
        {6, "SCPTminSendTime", "CP", "Information", "F:0/C:0:52", "SCPTminSendTime", "NodeObject"},
        {7, "nviHistTime_1", "NVI", "Kanal 1", "5", "SNVT_time_stamp", "utilityMeter[0]"},
        {8, "nvoMeterVal_1", "NVO", "Kanal 1", "9", "SNVT_reg_val_ts", "utilityMeter[0]"},
        {9, "SCPTsndDelta", "CP", "Kanal 1", "N:9/C:0:27", "SNVT_reg_val_ts", "nvoMeterVal_1"},
        {10, "SCPTinvrtOut", "CP", "Kanal 1", "N:9/C:0:16", "SCPTinvrtOut", "nvoMeterVal_1"},
        {11, "nvoHistVal_1", "NVO", "Kanal 1", "13", "SNVT_reg_val_ts", "utilityMeter[0]"},
        {12, "SCPTtimePeriod", "CP", "Kanal 1", "N:13/C:0:291", "SCPTtimePeriod", "nvoHistVal_1"},
        {13, "SCPTlocation", "CP", "Kanal 1", "F:1/C:0:17", "SCPTlocation", "utilityMeter[0]"},
        {17, "SCPTpulseValue", "CP", "Kanal 1", "F:1/C:0:292", "SCPTpulseValue", "utilityMeter[0]"},
        {19, "SCPTinvrtOut", "CP", "Kanal 1", "F:1/C:0:16", "SCPTinvrtOut", "utilityMeter[0]"},
        {20, "nviHistTime_2", "NVI", "Kanal 2", "6", "SNVT_time_stamp", "utilityMeter[1]"},
        {24, "nvoHistVal_2", "NVO", "Kanal 2", "14", "SNVT_reg_val_ts", "utilityMeter[1]"},
        {41, "SCPTobjMajVer", "CP", "Kanal 3", "F:3/C:0:167", "SCPTobjMajVer", "utilityMeter[2]"},
        {42, "SCPTobjMinVer", "CP", "Kanal 3", "F:3/C:0:168", "SCPTobjMinVer", "utilityMeter[2]"},
        {47, "nvoMeterVal_4", "NVO", "Kanal 4", "12", "SNVT_reg_val_ts", "utilityMeter[3]"},
        {48, "SCPTsndDelta", "CP", "Kanal 4", "N:12/C:0:27", "SNVT_reg_val_ts", "nvoMeterVal_4"},
        {51, "SCPTtimePeriod", "CP", "Kanal 4", "N:16/C:0:291", "SCPTtimePeriod", "nvoHistVal_4"},
        {58, "SCPTinvrtOut", "CP", "Kanal 4", "F:4/C:0:16", "SCPTinvrtOut", "utilityMeter[3]"},
    });
}

TEST(VarnelTable, EachChannelHoldsThirteenRowsOfItsTab)
{
    const auto& rows = tableRows();
    for (int n = 1; n <= 4; ++n) {
        // 13 rows to a channel: the blocks start at rows 7, 20, 33 and 46.
        const int b = varnel::channelFirstRow(n);
        int nvi = 0, nvo = 0, cp = 0;
        for (int r = b; r < b + 13; ++r) {
            EXPECT_EQ(rows[r].Group, QStringLiteral("Kanal %1").arg(n)) << r;
            nvi += rows[r].Kind == "NVI";
            nvo += rows[r].Kind == "NVO";
            cp += rows[r].Kind == "CP";
        }
        // 1 + 2 + 10 = 13, so a row of any other kind would show as a missing one here.
        EXPECT_EQ(std::tuple(nvi, nvo, cp), std::tuple(1, 2, 10)) << n;
    }
    // 46 + 13 = 59: the last channel ends with the table, and no rows follow it.
    EXPECT_EQ(varnel::channelFirstRow(4) + 13, rows.size());
}
