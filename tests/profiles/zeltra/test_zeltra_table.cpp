/*
 * Checks the Zeltra row table without a window or a device: the whole table against the declared
 * row count, then picked rows field by field. The window tests rely on the same row numbers and
 * paths.
 */
#include "profiles/zeltra/ZeltraConstants.h"
#include "profiles/zeltra/ZeltraTable.h"
#include "support/ProfileChecks.h"

#include <gtest/gtest.h>

TEST(ZeltraTable, IsSound)
{
    lnstest::expectSoundTable(zeltra::tableRows(), zeltra::constants().rowCount);
}

TEST(ZeltraTable, WorkedRows)
{
    // Row order is not NV order: row 2 has NV index 12, row 5 index 3. A property's path names its
    // owner by NV index, not by row: row 12 is NV 9, so its setpoint in row 13 has N:9.
    lnstest::expectWorkedRows(zeltra::tableRows(), {
        {0, "nviRequest", "NVI", "Information", "0", "SNVT_obj_request", "NodeObject"},
        {2, "nvoFileDirectory", "NVO", "Information", "12", "SNVT_address", "NodeObject"},
        {3, "SCPTmaxSendTime", "CP", "Information", "F:0/C:0:49", "SCPTmaxSendTime", "NodeObject"},
        {5, "nviDOut2", "NVI", "DigOut", "3", "SNVT_switch", "DigitalOut"},
        {7, "nvoDOut2Fb", "NVO", "DigOut", "5", "SNVT_switch", "DigitalOut"},
        {8, "nviAOut1", "NVI", "AOut", "6", "SNVT_lev_percent", "AnalogOut"},
        {11, "SCPTmaxSetpoint", "CP", "AOut", "N:8/C:0:50", "SCPTmaxSetpoint", "nviAOutFixed1"},
        {12, "nviAOutFixed2", "NVI", "AOut", "9", "SNVT_switch", "AnalogOut"},
        {13, "SCPTmaxSetpoint", "CP", "AOut", "N:9/C:0:50", "SCPTmaxSetpoint", "nviAOutFixed2"},
        {15, "SCPTsndDelta", "CP", "AIn", "N:10/C:0:27", "SNVT_lev_percent", "nvoAIn1"},
        {17, "nvoAIn2", "NVO", "AIn", "11", "SNVT_lev_percent", "AnalogIn"},
        {19, "SCPTminSendTime", "CP", "AIn", "N:11/C:0:52", "SCPTminSendTime", "nvoAIn2"},
    });
}
