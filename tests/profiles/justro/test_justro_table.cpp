/*
 * Checks the KT-Justro table as plain data, without a window: first its soundness, then ten chosen
 * rows field by field. The rows are picked by index, so inserting or moving a row shows up here as
 * a mismatch.
 */
#include "profiles/justro/JustroTable.h"
#include "support/ProfileChecks.h"

#include <gtest/gtest.h>

TEST(JustroTable, IsSound) { lnstest::expectSoundTable(justro::tableRows(), 34); }

TEST(JustroTable, WorkedRows)
{
    // The expected values of one row, with the row index first.
    struct Row {
        int row;
        const char *name, *kind, *group, *address, *type, *owner;
    };
    // The rows follow the tabs, not the NV numbers: nviDOut1 with NV 26 is row 12, ahead of
    // nviOutput1ST1 with NV 10 on row 16. The two UCPTModus rows differ in the address, F:2 for
    // Channel1 and F:3 for Channel2.
    const Row rows[] = {
        {3, "SCPTmaxSendTime", "CP", "Information", "F:0/C:0:49", "SCPTmaxSendTime", "NodeObject"},
        {10, "nvoIn_state", "NVO", "DigIn", "9", "SNVT_state", "DigitalIn"},
        {11, "SCPTdirection", "CP", "DigIn", "F:1/C:0:44", "SCPTdirection", "DigitalIn"},
        {12, "nviDOut1", "NVI", "DigOut", "26", "SNVT_switch", "DigitalOut"},
        {15, "nvoDOut2Fb", "NVO", "DigOut", "29", "SNVT_switch", "DigitalOut"},
        {16, "nviOutput1ST1", "NVI", "Channel 1", "10", "SNVT_switch", "Channel1"},
        {22, "nviOutput1c", "NVI", "Channel 1", "16", "SNVT_count", "Channel1"},
        {24, "UCPTModus", "CP", "Channel 1", "F:2/C:3:24", "UCPTModus", "Channel1"},
        {30, "nvoManualFb2c", "NVO", "Channel 2", "23", "SNVT_count", "Channel2"},
        {33, "UCPTModus", "CP", "Channel 2", "F:3/C:3:24", "UCPTModus", "Channel2"},
    };
    const auto& table = justro::tableRows();
    for (const Row& r : rows) {
        // The trace adds the row index to a failure, since the same six comparisons serve every
        // case.
        SCOPED_TRACE(r.row);
        const fw::RowSpec& t = table[r.row];
        EXPECT_EQ(t.Name, r.name);
        EXPECT_EQ(t.Kind, r.kind);
        EXPECT_EQ(t.Group, r.group);
        EXPECT_EQ(t.Address, r.address);
        EXPECT_EQ(t.TypeName, r.type);
        EXPECT_EQ(t.Owner, r.owner);
    }
}
