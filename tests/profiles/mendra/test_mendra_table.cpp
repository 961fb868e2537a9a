/*
 * Checks the KT-Mendra row table and the profile's constants without opening a window. The rows
 * are first checked as plain data: their count, their NV numbers and the uniqueness of owner and
 * name. Then fillTable joins them to bare QObjects that carry the names of the window's text
 * boxes, so a wrong box index shows up as a wrong object name. The expected values are literals,
 * so adding, removing or moving a row means changing the totals and the worked rows behind it too.
 */
#include "framework/engine/TableFill.h"
#include "profiles/mendra/MendraConstants.h"
#include "profiles/mendra/MendraTable.h"
#include "support/ProfileChecks.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace fw;

namespace {

// Text boxes as the window pages make them, named as the window names them.
struct Boxes {
    ControlArrays arrays;
    // The arrays receive raw pointers from get(), so these objects must live as long as the arrays
    // are used.
    std::vector<std::unique_ptr<QObject>> owned;
    Boxes()
    {
        // The counts add up to 9 + 34 + 50 = 93, one box for each row of the table. The first
        // std::pair is spelled out because it fixes the element type for the braced entries after
        // it.
        for (auto [name, count] : {std::pair{InputBoxes, 9}, {OutputBoxes, 34}, {PropertyBoxes, 50}})
            for (int k = 0; k < count; ++k) {
                owned.push_back(std::make_unique<QObject>());
                // Gives names such as txtNvi(0), the form that WorkedRows compares with.
                owned.back()->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(k));
                arrays.add(name, k, owned.back().get());
            }
    }
};

} // namespace

TEST(MendraTable, IsASoundTableOfNinetyThreeRows)
{
    lnstest::expectSoundTable(mendra::tableRows(), 93);
}

TEST(MendraTable, FortyThreeNvsOnceEachAndOwnerWithNameUnique)
{
    const auto& rows = mendra::tableRows();
    QSet<int> nvs;
    QSet<QString> keys;
    QHash<QString, int> kinds;
    const QStringList tabs = mendra::constants().tabCaptions;
    for (const RowSpec& r : rows) {
        ++kinds[r.Kind];
        // A property address such as F:0/C:0:49 is not a plain number. toInt() would turn it into
        // 0 and hide a missing NV 0.
        if (r.Kind != RowKind::Property)
            nvs.insert(r.Address.toInt());
        // The binding's key: no two rows may share it.
        const QString key = r.Owner + ':' + r.Name;
        // The name alone would not do: SCPTinvrtOut appears under both nvoHigh_1 and nvoLow_1, and
        // the owner is what keeps those keys apart.
        EXPECT_FALSE(keys.contains(key)) << key.toStdString();
        keys.insert(key);
        EXPECT_TRUE(tabs.contains(r.Group)) << r.Group.toStdString();
    }
    EXPECT_EQ(kinds.value("NVI"), 9);
    EXPECT_EQ(kinds.value("NVO"), 34);
    EXPECT_EQ(kinds.value("CP"), 50);
    // There are 9 + 34 = 43 NV rows, so 43 distinct numbers mean that none is used twice. With 0
    // as the lowest and 42 as the highest, there is no gap either.
    EXPECT_EQ(nvs.size(), 43);
    EXPECT_EQ(*std::min_element(nvs.begin(), nvs.end()), 0);
    EXPECT_EQ(*std::max_element(nvs.begin(), nvs.end()), 42);
}

TEST(MendraTable, WorkedRows)
{
    // Declared before the table so that it is destroyed after it, as the filled entries point to
    // these boxes.
    Boxes boxes;
    NvCpTable t;
    fillTable(t, mendra::tableRows(), boxes.arrays);
    struct Expect {
        int row;
        const char *name, *kind, *group, *address, *type, *owner, *box;
        // In the rows below, an NV carries its row number plus 1, so row 5 has tag 6, and a
        // property carries 0.
        int tag;
    };
    // Boxes are numbered within their kind, not by row: row 5 is the third NVO and gets txtNvo(2).
    // A property owned by an NV has that NV's number in its address: nvoTemp_1 is 3, so its
    // UCPTTempMax is N:3/C:3:6. One owned by an object has an F number instead, such as F:1 for
    // UI[0] and F:4 for UI[3].
    const Expect cases[] = {
        {0, "nviRequest", "NVI", "Information", "0", "SNVT_obj_request", "NodeObject", "txtNvi(0)", 1},
        {2, "nvoFileDirectory", "NVO", "Information", "2", "SNVT_address", "NodeObject", "txtNvo(1)", 3},
        {3, "SCPTmaxSendTime", "CP", "Information", "F:0/C:0:49", "SCPTmaxSendTime", "NodeObject", "txtCp(0)", 0},
        {4, "SCPTdirection", "CP", "Information", "F:0/C:0:44", "SCPTdirection", "NodeObject", "txtCp(1)", 0},
        {5, "nvoTemp_1", "NVO", "Input 1", "3", "SNVT_temp#SI", "UI[0]", "txtNvo(2)", 6},
        {6, "UCPTTempMax", "CP", "Input 1", "N:3/C:3:6", "UCPTTempMax", "nvoTemp_1", "txtCp(2)", 0},
        {8, "nvoTempp_1", "NVO", "Input 1", "7", "SNVT_temp_p#SI", "UI[0]", "txtNvo(3)", 9},
        {14, "SCPTinvrtOut", "CP", "Input 1", "N:23/C:0:16", "SCPTinvrtOut", "nvoHigh_1", "txtCp(5)", 0},
        {17, "SCPTinvrtOut", "CP", "Input 1", "N:27/C:0:16", "SCPTinvrtOut", "nvoLow_1", "txtCp(7)", 0},
        {20, "SCPTminDeltaTemp", "CP", "Input 1", "F:1/C:0:64", "SCPTminDeltaTemp#SI", "UI[0]", "txtCp(10)", 0},
        {21, "UCPTHyst", "CP", "Input 1", "F:1/C:3:4", "UCPTHyst", "UI[0]", "txtCp(11)", 0},
        {39, "nvoTemp_3", "NVO", "Input 3", "5", "SNVT_temp#SI", "UI[2]", "txtNvo(16)", 40},
        {47, "UCPTHighT", "CP", "Input 3", "N:25/C:3:7", "UCPTHighT", "nvoHigh_3", "txtCp(24)", 0},
        {55, "UCPTHyst", "CP", "Input 3", "F:3/C:3:4", "UCPTHyst", "UI[2]", "txtCp(31)", 0},
        {68, "SCPTinvrtOut", "CP", "Input 4", "N:30/C:0:16", "SCPTinvrtOut", "nvoLow_4", "txtCp(37)", 0},
        {72, "UCPTHyst", "CP", "Input 4", "F:4/C:3:4", "UCPTHyst", "UI[3]", "txtCp(41)", 0},
        {73, "nviValue_1", "NVI", "Output 1", "31", "SNVT_switch", "DO[0]", "txtNvi(1)", 74},
        {74, "nviPercent_1", "NVI", "Output 1", "35", "SNVT_lev_percent", "DO[0]", "txtNvi(2)", 75},
        {77, "nviValue_2", "NVI", "Output 2", "32", "SNVT_switch", "DO[1]", "txtNvi(3)", 78},
        {79, "SCPTdriveTime", "CP", "Output 2", "N:36/C:0:45", "SCPTdriveTime", "nviPercent_2", "txtCp(43)", 0},
        {80, "nvoFeedback_2", "NVO", "Output 2", "40", "SNVT_switch", "DO[1]", "txtNvo(31)", 81},
        {86, "nviPercent_4", "NVI", "Output 4", "38", "SNVT_lev_percent", "DO[3]", "txtNvi(8)", 87},
        {87, "SCPTdriveTime", "CP", "Output 4", "N:38/C:0:45", "SCPTdriveTime", "nviPercent_4", "txtCp(45)", 0},
        {88, "nvoFeedback_4", "NVO", "Output 4", "42", "SNVT_switch", "DO[3]", "txtNvo(33)", 89},
        {89, "UCPTSensor_tab", "CP", "SensorTab 1", "F:1/C:3:10", "UCPTSensor_tab", "UI[0]", "txtCp(46)", 0},
        {92, "UCPTSensor_tab", "CP", "SensorTab 4", "F:4/C:3:10", "UCPTSensor_tab", "UI[3]", "txtCp(49)", 0},
    };
    for (const Expect& e : cases) {
        const NvCpEntry& r = t[e.row];
        // Adds the row number to a failure, since the loop runs the same checks for each case.
        SCOPED_TRACE(e.row);
        EXPECT_EQ(r.Name, e.name);
        EXPECT_EQ(r.Kind, e.kind);
        EXPECT_EQ(r.Group, e.group);
        EXPECT_EQ(r.Address, e.address);
        EXPECT_EQ(r.TypeName, e.type);
        EXPECT_EQ(r.Owner, e.owner);
        // Control is dereferenced here, so each row listed must have been joined to a box.
        EXPECT_EQ(r.Control->objectName(), e.box);
        EXPECT_EQ(r.MonitorTag, e.tag);
    }
}

TEST(MendraConstants, TheProgramsNamesAndCommand)
{
    const fw::ProfileConstants& k = mendra::constants();
    EXPECT_EQ(k.pluginName, "KT-Mendra-IP PlugIn");
    EXPECT_EQ(k.progId, "KT_Mendra.LNSPlugInAPI");
    EXPECT_EQ(k.applicationTitle, "KT-Mendra-IP");
    EXPECT_EQ(k.deviceName, "KT-Mendra");   // the identification in its files
    EXPECT_EQ(k.description, "Configuration tool for KT-Mendra devices");
    EXPECT_EQ(k.commandName, "TALV Linwave GmbH Configure");
    EXPECT_EQ(k.commandDescription, "Configure KT-Mendra device");
    EXPECT_EQ(k.programIdTemplate, "9C4B7205010A0400");
    EXPECT_EQ(k.templateName, "KT-Mendra");
    EXPECT_EQ(k.version.productName, "KT-Mendra-IP PlugIn");
    // The count held in the constants must follow the table when rows are added or removed.
    EXPECT_EQ(k.rowCount, mendra::tableRows().size());
}
