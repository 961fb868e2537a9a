#include "profiles/bramis/BramisTable.h"
#include "support/ProfileChecks.h"

#include <gtest/gtest.h>

TEST(BramisTable, IsSound)
{
    lnstest::expectSoundTable(bramis::tableRows(), 27);
}

TEST(BramisTable, WorkedRows)
{
    struct Expect {
        int row;
        const char *name, *kind, *group, *address, *type, *owner;
    };
    const Expect cases[] = {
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
    };
    const auto& rows = bramis::tableRows();
    for (const Expect& e : cases) {
        SCOPED_TRACE(e.row);
        const fw::RowSpec& r = rows[e.row];
        EXPECT_EQ(r.Name, e.name);
        EXPECT_EQ(r.Kind, e.kind);
        EXPECT_EQ(r.Group, e.group);
        EXPECT_EQ(r.Address, e.address);
        EXPECT_EQ(r.TypeName, e.type);
        EXPECT_EQ(r.Owner, e.owner);
    }
}
