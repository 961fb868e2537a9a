/*
 * Checks the Pradun row table by itself, without a window: its soundness at 36 rows, then a sample
 * of rows field by field. The binding tests address rows by number and depend on this order.
 */
#include "profiles/pradun/PradunTable.h"
#include "support/ProfileChecks.h"

#include <gtest/gtest.h>

TEST(PradunTable, IsSound) { lnstest::expectSoundTable(pradun::tableRows(), 36); }

TEST(PradunTable, WorkedRows)
{
    struct Row {
        int row;
        const char *name, *kind, *group, *address, *type, *owner;
    };
    // Eight Information rows come first, then seven for each output, so output n starts at 8 + 7(n
    // - 1): nviPercent_4 is 29 + 1 = row 30, and 8 + 4 x 7 makes 36 rows.
    const Row rows[] = {
        {0, "nviRequest", "NVI", "Information", "0", "SNVT_obj_request", "NodeObject"},
        {4, "SCPTdirection", "CP", "Information", "F:0/C:0:44", "SCPTdirection", "NodeObject"},
        {5, "nviZEV", "NVI", "Information", "23", "SNVT_state", "ZEV"},
        {7, "UCPTZEV", "CP", "Information", "F:5/C:3:18", "UCPTZEV", "ZEV"},
        {8, "nviValue_1", "NVI", "DigOut 1", "3", "SNVT_switch", "DO[0]"},
        {11, "SCPTdefScale", "CP", "DigOut 1", "N:7/C:0:162", "SCPTdefScale", "nviPercent_1"},
        {21, "nvoManualFb_c_2", "NVO", "DigOut 2", "20", "SNVT_count", "DO[1]"},
        {24, "SCPTdriveTime", "CP", "DigOut 3", "N:9/C:0:45", "SCPTdriveTime", "nviPercent_3"},
        {30, "nviPercent_4", "NVI", "DigOut 4", "10", "SNVT_lev_percent", "DO[3]"},
        {32, "SCPTdefScale", "CP", "DigOut 4", "N:10/C:0:162", "SCPTdefScale", "nviPercent_4"},
        {35, "nvoManualFb_c_4", "NVO", "DigOut 4", "22", "SNVT_count", "DO[3]"},
    };
    const auto& table = pradun::tableRows();
    for (const Row& r : rows) {
        // Names the row in a failure message, since the field checks alone would not tell which
        // case failed.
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
