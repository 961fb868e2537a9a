/*
 * Checks the Sorvik row table without opening a window. Plain QObjects stand in for the text
 * boxes, fillTable joins them to the static rows, and the tests examine the resulting controls,
 * addresses and monitor tags. The table has 143 rows: 7 general ones, eight channel blocks of 16,
 * and 8 sensor tables. Further tests cover a second fill, the channel placeholders and the shared
 * table checker.
 */
#include "framework/engine/TableFill.h"
#include "profiles/sorvik/SorvikTable.h"
#include "support/ProfileChecks.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace fw;

namespace {

// Text boxes as the window pages make them: each carries its row in Tag,
// which the fill must agree with.
struct Boxes {
    ControlArrays arrays;
    // Owns the objects; the arrays hold plain pointers to them, so a Boxes must live as long as a
    // table filled from it is examined.
    std::vector<std::unique_ptr<QObject>> owned;
    Boxes()
    {
        // The counts match the rows of each kind, 2 NVI, 59 NVO and 82 CP, together 143.
        for (auto [name, count] : {std::pair{InputBoxes, 2}, {OutputBoxes, 59}, {PropertyBoxes, 82}})
            for (int k = 0; k < count; ++k) {
                owned.push_back(std::make_unique<QObject>());
                // The name, such as "txtCp(10)", lets a test tell which box a row received.
                owned.back()->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(k));
                arrays.add(name, k, owned.back().get());
            }
    }
};

NvCpTable filled(const Boxes& boxes)
{
    NvCpTable t;
    fillTable(t, sorvik::tableRows(), boxes.arrays);
    return t;
}

} // namespace

TEST(SorvikTable, EveryBoxIsTheControlOfExactlyOneRow)
{
    Boxes boxes;
    const NvCpTable t = filled(boxes);
    // With 143 boxes and 143 rows, non-null and distinct controls mean that no box is left over.
    ASSERT_EQ(t.size(), 143);
    QSet<QObject*> seen;
    for (const NvCpEntry& row : t) {
        ASSERT_NE(row.Control, nullptr) << row.Name.toStdString();
        EXPECT_FALSE(seen.contains(row.Control.data()));
        seen.insert(row.Control.data());
    }
    EXPECT_EQ(seen.size(), 143);
}

TEST(SorvikTable, NvAddressesAreZeroToSixtyOnceEachAndTagsFollowTheRow)
{
    Boxes boxes;
    const NvCpTable t = filled(boxes);
    QSet<int> nvs;
    int nvi = 0, nvo = 0, cp = 0;
    for (int i = 0; i < t.size(); ++i) {
        const NvCpEntry& row = t[i];
        if (row.isNv()) {
            // Monitor tags are the row index plus one, so row 39 has tag 40; the 0 expected of CP
            // rows below can't collide with an NV's tag.
            EXPECT_EQ(row.MonitorTag, i + 1);
            bool ok = false;
            const int index = row.Address.toInt(&ok);
            ASSERT_TRUE(ok);
            EXPECT_EQ(QString::number(index), row.Address);   // no leading zeros
            EXPECT_FALSE(nvs.contains(index));
            nvs.insert(index);
        } else {
            EXPECT_EQ(row.Kind, "CP");
            EXPECT_EQ(row.MonitorTag, 0);
        }
        nvi += row.Kind == "NVI";
        nvo += row.Kind == "NVO";
        cp += row.Kind == "CP";
    }
    // 61 distinct addresses with minimum 0 and maximum 60 leave no gap in between.
    EXPECT_EQ(nvs.size(), 61);
    EXPECT_EQ(*std::min_element(nvs.begin(), nvs.end()), 0);
    EXPECT_EQ(*std::max_element(nvs.begin(), nvs.end()), 60);
    EXPECT_EQ(nvi, 2);
    EXPECT_EQ(nvo, 59);
    EXPECT_EQ(cp, 82);
}

TEST(SorvikTable, WorkedRows)
{
    Boxes boxes;
    const NvCpTable t = filled(boxes);
    struct Expect {
        int row;
        const char *name, *kind, *group, *address, *type, *owner, *box;
        int tag;
    };
    // Boxes are numbered per kind in row order. The CP rows before the sensor tables number 2 + 8
    // * 9 = 74, so row 134 gets txtCp(73) and row 135 txtCp(74). Within a channel block the row is
    // 7 + 16 * (n - 1) + offset: UCPTTempMax, offset 1, is row 8 for channel 1 and row 40 for
    // channel 3.
    const Expect cases[] = {
        {0, "nviRequest", "NVI", "Information", "0", "SNVT_obj_request", "NodeObject", "txtNvi(0)", 1},
        {3, "SCPTmaxSendTime", "CP", "Information", "F:0/C:0:49", "SCPTmaxSendTime", "NodeObject", "txtCp(0)", 0},
        {5, "ABIn", "NVI", "Information", "59", "", "Network Variables:0", "txtNvi(1)", 6},
        {6, "ABOut", "NVO", "Information", "60", "", "Network Variables:0", "txtNvo(2)", 7},
        {8, "UCPTTempMax", "CP", "Channel 1", "N:3/C:3:6", "UCPTTempMax", "nvoTemp_1", "txtCp(2)", 0},
        {22, "SCPTminDeltaTemp", "CP", "Channel 1", "F:1/C:0:64", "SCPTminDeltaTemp#SI", "Temp[0]", "txtCp(10)", 0},
        {16, "SCPTinvrtOut", "CP", "Channel 1", "N:43/C:0:16", "SCPTinvrtOut", "nvoHigh_1", "txtCp(5)", 0},
        {19, "SCPTinvrtOut", "CP", "Channel 1", "N:51/C:0:16", "SCPTinvrtOut", "nvoLow_1", "txtCp(7)", 0},
        {39, "nvoTemp_3", "NVO", "Channel 3", "5", "SNVT_temp#SI", "Temp[2]", "txtNvo(17)", 40},
        {40, "UCPTTempMax", "CP", "Channel 3", "N:5/C:3:6", "UCPTTempMax", "nvoTemp_3", "txtCp(20)", 0},
        {47, "UCPTHighT", "CP", "Channel 3", "N:45/C:3:7", "UCPTHighT", "nvoHigh_3", "txtCp(22)", 0},
        {54, "SCPTminDeltaTemp", "CP", "Channel 3", "F:3/C:0:64", "SCPTminDeltaTemp#SI", "Temp[2]", "txtCp(28)", 0},
        {131, "SCPTinvrtOut", "CP", "Channel 8", "N:58/C:0:16", "SCPTinvrtOut", "nvoLow_8", "txtCp(70)", 0},
        {134, "SCPTminDeltaTemp", "CP", "Channel 8", "F:8/C:0:64", "SCPTminDeltaTemp#SI", "Temp[7]", "txtCp(73)", 0},
        {135, "UCPTSensor_tab", "CP", "Sensor 1", "F:1/C:3:10", "UCPTSensor_tab", "Temp[0]", "txtCp(74)", 0},
        {142, "UCPTSensor_tab", "CP", "Sensor 8", "F:8/C:3:10", "UCPTSensor_tab", "Temp[7]", "txtCp(81)", 0},
    };
    for (const Expect& e : cases) {
        const NvCpEntry& r = t[e.row];
        SCOPED_TRACE(e.row);
        EXPECT_EQ(r.Name, e.name);
        EXPECT_EQ(r.Kind, e.kind);
        EXPECT_EQ(r.Group, e.group);
        EXPECT_EQ(r.Address, e.address);
        EXPECT_EQ(r.TypeName, e.type);
        EXPECT_EQ(r.Owner, e.owner);
        EXPECT_EQ(r.Control->objectName(), e.box);
        EXPECT_EQ(r.MonitorTag, e.tag);
    }
}

TEST(SorvikTable, RefillPointsControlsBackAndKeepsLastValue)
{
    Boxes boxes;
    NvCpTable t;
    fillTable(t, sorvik::tableRows(), boxes.arrays);
    QObject editor;
    // Imitates a binding that moved the row from its text box to an editor. The second fill must
    // undo that but leave the last value alone, so refilling a table in use loses no values.
    t[3].Control = &editor;
    t[3].LastValue = "12.5";
    fillTable(t, sorvik::tableRows(), boxes.arrays);
    EXPECT_EQ(t[3].Control->objectName(), "txtCp(0)");
    EXPECT_EQ(t[3].LastValue, "12.5");
}

TEST(ChannelTemplates, PlaceholdersExpandToDecimalValues)
{
    EXPECT_EQ(expandChannelText("N:{42+n}/C:3:7", 3), "N:45/C:3:7");
    // Channels count from 1 but the owner index from 0, so the first channel has to give 0 and not
    // an empty or negative index.
    EXPECT_EQ(expandChannelText("Temp[{n-1}]", 1), "Temp[0]");
    EXPECT_EQ(expandChannelText("Channel {n}", 8), "Channel 8");
    EXPECT_EQ(expandChannelText("plain", 2), "plain");
}

TEST(SorvikTable, PassesTheTableChecker)
{
    // The checker gets the static rows themselves, before any fill, along with the expected row
    // count.
    lnstest::expectSoundTable(sorvik::tableRows(), 143);
}
