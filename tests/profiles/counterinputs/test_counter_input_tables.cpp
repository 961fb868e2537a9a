// The tables of KT-Gostan and KT-Nurvel, made by one rule over 10 and 4 inputs.
#include "CounterInputFixture.h"

#include "support/ProfileChecks.h"

using namespace countertest;

// Rows 0 to 7 are there whatever the number of inputs, and each input adds two, its value and its
// count: 8 + 2 * 10 = 28 and 8 + 2 * 4 = 16. The constants state the count separately and must
// agree.
TEST(CounterInputTables, AreSound)
{
    lnstest::expectSoundTable(profiles::counterInputRows(gostan::module()), 28);
    lnstest::expectSoundTable(profiles::counterInputRows(nurvel::module()), 16);
    EXPECT_EQ(gostan::constants().rowCount, 28);
    EXPECT_EQ(nurvel::constants().rowCount, 16);
}

TEST(CounterInputTables, WorkedRows)
{
    struct Row {
        const Program* program;
        int row;
        const char *name, *group, *address, *type, *owner;
    };
    // Input n has its value in row 6 + 2n and its count in row 7 + 2n. The value's address is n +
    // 2, and the count's is higher by the number of inputs. For input 5 of 10 that gives row 17
    // and address 5 + 2 + 10 = 17; for input 4 of 4, row 15 and address 10.
    const Row rows[] = {
        {&Gostan, 3, "SCPTmaxSendTime", "Information", "F:0/C:0:49", "SCPTmaxSendTime", "NodeObject"},
        {&Gostan, 5, "UCPTInvert", "Information", "F:0/C:3:23", "UCPTInvert", "NodeObject"},
        {&Gostan, 6, "UCPTSendOnDelta", "Information", "F:0/C:3:15", "UCPTSendOnDelta", "NodeObject"},
        {&Gostan, 7, "nvoIn_state", "Information", "23", "SNVT_state", "Network Variables:0"},
        {&Gostan, 8, "nvoDiValue_1", "DigIn 1 - 5", "3", "SNVT_switch", "DigitalIn[0]"},
        {&Gostan, 17, "nvoDiValueCnt_5", "DigIn 1 - 5", "17", "SNVT_count", "DigitalIn[4]"},
        {&Gostan, 18, "nvoDiValue_6", "DigIn 6 - 10", "8", "SNVT_switch", "DigitalIn[5]"},
        {&Gostan, 26, "nvoDiValue_10", "DigIn 6 - 10", "12", "SNVT_switch", "DigitalIn[9]"},
        {&Gostan, 27, "nvoDiValueCnt_10", "DigIn 6 - 10", "22", "SNVT_count", "DigitalIn[9]"},
        {&Nurvel, 4, "SCPTminSendTime", "Information", "F:0/C:0:52", "SCPTminSendTime", "NodeObject"},
        {&Nurvel, 7, "nvoIn_state", "Information", "11", "SNVT_state", "Network Variables:0"},
        {&Nurvel, 9, "nvoDiValueCnt_1", "DigIn 1 - 4", "7", "SNVT_count", "DigitalIn[0]"},
        {&Nurvel, 14, "nvoDiValue_4", "DigIn 1 - 4", "6", "SNVT_switch", "DigitalIn[3]"},
        {&Nurvel, 15, "nvoDiValueCnt_4", "DigIn 1 - 4", "10", "SNVT_count", "DigitalIn[3]"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(QStringLiteral("%1 row %2").arg(r.program->name).arg(r.row).toStdString());
        // The table is kept in a local variable because t refers into it until the end of the
        // pass.
        const auto table = profiles::counterInputRows(r.program->module());
        const fw::RowSpec& t = table[r.row];
        EXPECT_EQ(t.Name, r.name);
        // This rule fits the sampled rows, which start at 3. Rows 0 to 2 are not among them, so it
        // says nothing about their kind.
        EXPECT_EQ(t.Kind, r.row >= 3 && r.row <= 6 ? "CP" : "NVO");
        EXPECT_EQ(t.Group, r.group);
        EXPECT_EQ(t.Address, r.address);
        EXPECT_EQ(t.TypeName, r.type);
        EXPECT_EQ(t.Owner, r.owner);
    }
}

TEST(CounterInputTables, TabsAndMasksFollowTheInputs)
{
    EXPECT_EQ(gostan::constants().tabCaptions,
              (QStringList{"Information", "DigIn 1 - 5", "DigIn 6 - 10", "Copyright"}));
    EXPECT_EQ(nurvel::constants().tabCaptions, (QStringList{"Information", "DigIn 1 - 4", "Copyright"}));
    EXPECT_EQ(profiles::invertMask(10), Gostan.invertMask);
    EXPECT_EQ(profiles::invertMask(4), Nurvel.invertMask);
}
