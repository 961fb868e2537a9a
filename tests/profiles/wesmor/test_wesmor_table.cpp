/*
 * Checks the Wesmor row table without a window or a device: first the table as a whole against the
 * declared row count, then picked rows field by field. The window tests look rows up by number, so
 * they rest on the same positions.
 */
#include "profiles/wesmor/WesmorConstants.h"
#include "profiles/wesmor/WesmorTable.h"
#include "support/ProfileChecks.h"

#include <gtest/gtest.h>

TEST(WesmorTable, IsSound)
{
    lnstest::expectSoundTable(wesmor::tableRows(), wesmor::constants().rowCount);
}

TEST(WesmorTable, WorkedRows)
{
    // Each channel takes eight rows from row 4 on, so channel 4 covers rows 28 to 35. The N: part
    // of a property's path is the NV index of its owner: row 32 has index 14, row 33 the path
    // N:14/C:0:50.
    lnstest::expectWorkedRows(wesmor::tableRows(), {
        {2, "nvoFileDirectory", "NVO", "Information", "2", "SNVT_address", "NodeObject"},
        {3, "SCPTmaxSendTime", "CP", "Information", "F:0/C:0:49", "SCPTmaxSendTime", "NodeObject"},
        {4, "nviAnalog_1", "NVI", "UOut 1", "3", "SNVT_lev_percent", "UOut[0]"},
        {5, "SCPTminSetpoint", "CP", "UOut 1", "N:3/C:0:53", "SCPTminSetpoint", "nviAnalog_1"},
        {9, "SCPTmaxSetpoint", "CP", "UOut 1", "N:11/C:0:50", "SCPTmaxSetpoint", "nviFixedValue_1"},
        {11, "nvoManualFb_1", "NVO", "UOut 1", "19", "SNVT_switch", "UOut[0]"},
        {14, "SCPTmaxSetpoint", "CP", "UOut 2", "N:4/C:0:50", "SCPTmaxSetpoint", "nviAnalog_2"},
        {28, "nviAnalog_4", "NVI", "UOut 4", "6", "SNVT_lev_percent", "UOut[3]"},
        {31, "nviOutput_4", "NVI", "UOut 4", "10", "SNVT_switch", "UOut[3]"},
        {32, "nviFixedValue_4", "NVI", "UOut 4", "14", "SNVT_switch", "UOut[3]"},
        {33, "SCPTmaxSetpoint", "CP", "UOut 4", "N:14/C:0:50", "SCPTmaxSetpoint", "nviFixedValue_4"},
        {34, "nvoFeedback_4", "NVO", "UOut 4", "18", "SNVT_switch", "UOut[3]"},
        {35, "nvoManualFb_4", "NVO", "UOut 4", "22", "SNVT_switch", "UOut[3]"},
    });
}
