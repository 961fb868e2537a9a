/*
 * Checks the Orbax row table by itself, without a plug-in window: first its general soundness and
 * length, then a sample of rows compared field by field. The sample pins down the row numbers that
 * the window tests use.
 */
#include "profiles/orbax/OrbaxConstants.h"
#include "profiles/orbax/OrbaxTable.h"
#include "support/ProfileChecks.h"

#include <gtest/gtest.h>

TEST(OrbaxTable, IsSound)
{
    // The expected length comes from the constants, so the table and rowCount have to change
    // together.
    lnstest::expectSoundTable(orbax::tableRows(), orbax::constants().rowCount);
}

TEST(OrbaxTable, WorkedRows)
{
    // Current channel k (from 0) starts at row 4 + 7k, voltage channel k at 32 + 5k: nvoAlarm_4 is
    // 4 + 21 + 5 = row 30, the last setpoint 32 + 15 + 4 = row 51.
    lnstest::expectWorkedRows(orbax::tableRows(), {
        {1, "nvoStatus", "NVO", "Information", "1", "SNVT_obj_status", "NodeObject"},
        {2, "nvoFileDirectory", "NVO", "Information", "10", "SNVT_address", "NodeObject"},
        {3, "SCPTmaxSendTime", "CP", "Information", "F:0/C:0:49", "SCPTmaxSendTime", "NodeObject"},
        {4, "nvoI_1", "NVO", "CurrIn 1", "2", "SNVT_lev_percent", "CurrentIn[0]"},
        {5, "SCPTsndDelta", "CP", "CurrIn 1", "N:2/C:0:27", "SNVT_lev_percent", "nvoI_1"},
        {7, "UCPTMode", "CP", "CurrIn 1", "N:2/C:3:22", "UCPTMode", "nvoI_1"},
        {8, "nvoWire_break_1", "NVO", "CurrIn 1", "11", "SNVT_switch", "CurrentIn[0]"},
        {10, "SCPTmaxSetpoint", "CP", "CurrIn 1", "N:15/C:0:50", "SCPTmaxSetpoint", "nvoAlarm_1"},
        {27, "SCPTminSendTime", "CP", "CurrIn 4", "N:5/C:0:52", "SCPTminSendTime", "nvoI_4"},
        {30, "nvoAlarm_4", "NVO", "CurrIn 4", "18", "SNVT_switch", "CurrentIn[3]"},
        {32, "nvoV_1", "NVO", "VoltIn 1", "6", "SNVT_lev_percent", "VoltageIn[0]"},
        {35, "nvoAlarm_5", "NVO", "VoltIn 1", "19", "SNVT_switch", "VoltageIn[0]"},
        {36, "SCPTmaxSetpoint", "CP", "VoltIn 1", "N:19/C:0:50", "SCPTmaxSetpoint", "nvoAlarm_5"},
        {48, "SCPTsndDelta", "CP", "VoltIn 4", "N:9/C:0:27", "SNVT_lev_percent", "nvoV_4"},
        {51, "SCPTmaxSetpoint", "CP", "VoltIn 4", "N:22/C:0:50", "SCPTmaxSetpoint", "nvoAlarm_8"},
    });
}
