// The KT-Zeltra window: pages, binding, registrations, edits, files.
#include "ZeltraFixture.h"

#include "controls/composite/OptionSelector.h"
#include "framework/window/TextBox.h"
#include "platform/controls/TabControl.h"
#include "profiles/zeltra/ZeltraTable.h"
#include "support/ProfileChecks.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace zeltratest;

namespace {

class ZeltraWindow : public ZeltraFixture {};

// The editors of the window, the row each shows after binding, and the NV an
// edit in it holds until Apply or Cancel (-1: a configuration property).
struct BoundEditor {
    const char* array;
    int index;
    int row;
    int heldNv;
    const char* edit;   // a value other than the demo device's
};
// Rows 0 to 2, 6, 7, 14 and 17 are absent because no editor shows them. The SHAPE_SWITCH_4x1 edits
// are the opposite of the demo values: nviDOut1 has "+100.0 1" there, so its edit is "0 0".
const BoundEditor Editors[] = {
    {"TIMESEC1", 0, 3, -1, "45.0"},
    {"SHAPE_SWITCH_4x1", 0, 4, 2, "0 0"},
    {"SHAPE_SWITCH_4x1", 1, 5, 3, "100 1"},
    {"LEVPERCENT1", 0, 8, 6, "12.5"},
    {"LEVPERCENT1", 1, 9, 7, "12.5"},
    {"SHAPE_SWITCH_4x1", 2, 10, 8, "100 1"},
    {"LEVPERCENT1", 2, 11, -1, "12.5"},
    {"SHAPE_SWITCH_4x1", 3, 12, 9, "0 0"},
    {"LEVPERCENT1", 3, 13, -1, "12.5"},
    {"LEVPERCENT1", 4, 15, -1, "2.5"},
    {"TIMESEC1", 1, 16, -1, "7.5"},
    {"LEVPERCENT1", 5, 18, -1, "2.5"},
    {"TIMESEC1", 2, 19, -1, "7.5"},
};

// One key for each editor with heldNv -1, in binding order, which is not row order: the deltas of
// rows 15 and 18 come before the send times of rows 16 and 19. The first key is a bare name; the
// others carry owner and path.
const QStringList GoldenKeys = {
    "SCPTmaxSendTime",
    "nviAOutFixed1:SCPTmaxSetpoint|N:8/C:0:50",
    "nviAOutFixed2:SCPTmaxSetpoint|N:9/C:0:50",
    "nvoAIn1:SCPTsndDelta|N:10/C:0:27",
    "nvoAIn2:SCPTsndDelta|N:11/C:0:27",
    "nvoAIn1:SCPTminSendTime|N:10/C:0:52",
    "nvoAIn2:SCPTminSendTime|N:11/C:0:52",
};

} // namespace

TEST_F(ZeltraWindow, FiveTabsInOneRowEveryRowWithItsBoxAndLabelAndTheDeviceImage)
{
    demo.configure();
    lns::TabControl* tabs = window().tabData();
    // The captions are read by index below, so a wrong count ends the test here.
    ASSERT_EQ(tabs->tabs(), 5);
    EXPECT_EQ(tabs->tabsPerRow(), 5);
    const QStringList captions{"Information", "DigOut", "AOut", "AIn", "Copyright"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(tabs->TabCaption(i), captions[i]);
    EXPECT_EQ(window().windowTitle(), "KT-Zeltra PlugIn");
    lnstest::expectEveryRowHasItsBoxAndLabel(window(), zeltra::tableRows());
    lnstest::expectPagesLaidOut(window());

    // Only the four feedback and input boxes are shown; the node's rows are not.
    int shown = 0;
    // Each box that is not hidden adds 1. isHidden() tells about the box itself, whereas
    // isVisible() would also be False for a box on a tab that is not in front.
    for (const char* array : {"txtNvi", "txtNvo", "txtCp"})
        for (int k = 0; k < window().controls().count(QString::fromLatin1(array)); ++k)
            shown += !qobject_cast<QWidget*>(control(array, k))->isHidden();
    EXPECT_EQ(shown, 4);
    // The index of lblNv is the row number, so these are the labels of the three node rows, which
    // must be hidden along with their boxes.
    for (int row : {0, 1, 2})
        EXPECT_TRUE(qobject_cast<QWidget*>(control("lblNv", row))->isHidden()) << row;

    auto* image = window().findChild<QWidget*>("vZEVRavlin_QZEL_US1");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), QSize(148, 194));   // 2220 x 2910 twips
    // A resize from outside must not change the picture's size, which is 2220 / 15 by 2910 / 15
    // pixels.
    image->resize(20, 20);
    EXPECT_EQ(image->size(), QSize(148, 194));
    EXPECT_EQ(image->findChild<QLabel*>("lab_LON_Modulinfo")->toolTip(), "virtual QZEL device");
    EXPECT_FALSE(tabs->geometry().intersects(image->geometry()));
}

TEST_F(ZeltraWindow, SevenRegistrationsInBindingOrderNoneOfAnNvAndTheSameAfterASecondCommand)
{
    demo.configure();
    const QStringList keys = writtenKeys("first.cfg");
    EXPECT_EQ(keys, GoldenKeys);
    // The list keeps duplicates and the set does not, so equal sizes mean that each key is there
    // once.
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
    for (const fw::NvCpEntry& row : window().table())
        if (row.isNv()) {
            EXPECT_FALSE(keys.contains(row.Name)) << row.Name.toStdString();
            EXPECT_FALSE(lns::member(row.Control, "UCPT_Option").toBool()) << row.Name.toStdString();
        }
    EXPECT_EQ(lns::member(window().XPrinter1(), "Trace").toBool(), false);

    // Configures the same device again: registrations left over from the first command would show
    // up as extra keys in the second file.
    demo.configure();
    EXPECT_EQ(writtenKeys("second.cfg"), GoldenKeys);
}

TEST_F(ZeltraWindow, EachEditorCarriesItsRowAndAnEditHoldsOnlyItsOwnNv)
{
    demo.configure();
    const auto& table = window().table();
    for (const BoundEditor& e : Editors) {
        SCOPED_TRACE(std::string(e.array) + "(" + std::to_string(e.index) + ")");
        QObject* editor = control(e.array, e.index);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(lns::member(editor, "Tag").toString(), QString::number(e.row));
        // Tag leads from the editor to the row, and Control from the row back to the editor; both
        // directions must agree.
        EXPECT_EQ(table[e.row].Control, editor);
        EXPECT_EQ(lns::member(editor, "UCPT_Option").toBool(), e.heldNv < 0);

        // The edit is made from code, so the editor's tab need not be in front.
        ASSERT_EQ(lns::modifyByExtern(editor, QString::fromLatin1(e.edit)), true);
        EXPECT_TRUE(window().cmdApply()->isEnabled());
        // NV 12, nvoFileDirectory, has the highest index. A property has heldNv -1, which no i
        // equals, so its edit must leave all of them free.
        for (int i = 0; i <= 12; ++i)
            EXPECT_EQ(nv(i).UpdateHold(), i == e.heldNv) << "NV " << i;
        // Cancel releases the hold, so the next editor starts with no NV held. Apply must go back
        // to disabled, or the check that the next edit enables it would prove nothing.
        window().cmdCancel()->click();
        EXPECT_FALSE(window().cmdApply()->isEnabled());
    }
}

TEST_F(ZeltraWindow, SelectorsShowTheirTwoOptionsWithTheirToolTips)
{
    demo.configure();
    struct Case {
        int index;
        const char *caption0, *caption1, *info0, *info1;
    };
    // Indexes 0 and 1 are the digital outputs, 2 and 3 the fixed values of the analog outputs. The
    // texts are compared exactly, so the space at the end of "digital output is closed " counts.
    const Case cases[] = {
        {0, "close", "open", "digital output is closed ", "digital output is open"},
        {1, "close", "open", "digital output is closed ", "digital output is open"},
        {2, "voltage 1", "voltage 2", "output = SCPTmaxSetpoint", "output = nviAOut"},
        {3, "voltage 1", "voltage 2", "output = SCPTmaxSetpoint", "output = nviAOut"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        auto* selector = qobject_cast<orvalis::OptionSelector*>(control("SHAPE_SWITCH_4x1", c.index));
        ASSERT_NE(selector, nullptr);
        EXPECT_FALSE(selector->isHidden());
        EXPECT_EQ(selector->optionButton(0)->text(), c.caption0);
        EXPECT_EQ(selector->optionButton(1)->text(), c.caption1);
        EXPECT_EQ(selector->optionButton(0)->toolTip(), c.info0);
        EXPECT_EQ(selector->optionButton(1)->toolTip(), c.info1);
        // Of the four buttons, 0 and 1 carry an option; 2 and 3 must stay hidden.
        for (int n = 0; n < 4; ++n)
            EXPECT_EQ(selector->optionButton(n)->isHidden(), n >= 2) << n;
        EXPECT_TRUE(selector->innerEditor()->isHidden());
    }
    // The demo device's values select their options once their tab is
    // monitored: nviDOut1 "+100.0 1", nviDOut2 "+0.0 0", nviAOutFixed1 "+0.0 0",
    // nviAOutFixed2 "+100.0 1".
    const int checked[] = {0, 1, 1, 0};
    // "+100.0 1" selects button 0 and "+0.0 0" button 1: nviDOut1 therefore has "close" checked
    // and nviDOut2 "open".
    for (int index = 0; index < 4; ++index) {
        showTabOf(control("SHAPE_SWITCH_4x1", index));
        auto* selector = qobject_cast<orvalis::OptionSelector*>(control("SHAPE_SWITCH_4x1", index));
        EXPECT_TRUE(selector->optionButton(checked[index])->isChecked()) << index;
    }
}

// What the user types into a percent editor is held to the editor's range
// before anything reaches the device.
TEST_F(ZeltraWindow, PercentEditorsHoldToTheirDesignTimeRange)
{
    demo.configure();
    struct Case {
        int index;
        double rangeMax;
        const char* typed;
        double reaching;
        QString cpPath;   // empty: the NV below
        int nvIndex;
    };
    // The two maximum setpoints stop at 90, the other editors at 100. So 95 is cut to 90 at index
    // 2 but passes unchanged at indexes 1 and 4, and 89.5 shows that a value just below the limit
    // is kept.
    const Case cases[] = {
        {2, 90, "95", 90, "N:8/C:0:50", -1},
        {3, 90, "89.5", 89.5, "N:9/C:0:50", -1},
        {4, 100, "95", 95, "N:10/C:0:27", -1},
        {5, 100, "120", 100, "N:11/C:0:27", -1},
        {0, 100, "101", 100, {}, 6},
        {1, 100, "95", 95, {}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        QObject* editor = control("LEVPERCENT1", c.index);
        EXPECT_DOUBLE_EQ(lns::member(editor, "RangeMax").toDouble(), c.rangeMax);
        EXPECT_DOUBLE_EQ(lns::member(editor, "RangeMin").toDouble(), 0);
        // The typing goes through the user's path, so the editor's tab has to be in front first.
        showTabOf(editor);
        userTypes(editor, c.typed);
        QTest::mouseClick(window().cmdApply(), Qt::LeftButton);
        // An empty cpPath marks a case whose value goes to an NV; nvIndex is read in that case
        // alone, and the -1 of the others is never used.
        const QString reached = c.cpPath.isEmpty() ? demo.nvValue(c.nvIndex) : demo.cpValue(c.cpPath);
        EXPECT_DOUBLE_EQ(reached.toDouble(), c.reaching) << reached.toStdString();
    }
}

TEST_F(ZeltraWindow, AfterACommandForAnOfflineDeviceNvEditorsAreDisabledAndShowNoOtherDevicesValue)
{
    demo.addDevice(QStringLiteral("Floor1/Offline"));
    // Gives the offline device a value of its own, so that the last check can tell that the window
    // reads its properties.
    demo.setCpValue(QStringLiteral("N:8/C:0:50"), QStringLiteral("+11.0"), QStringLiteral("Floor1/Offline"));
    demo.setDeviceState(6, QStringLiteral("Floor1/Offline"));
    demo.configure();
    showTabOf(control("LEVPERCENT1", 0));
    // The editor must hold a value of the first device here; otherwise finding it without one
    // later would not show that it was cleared.
    ASSERT_FALSE(text("LEVPERCENT1", 0).isEmpty());
    demo.configure(QStringLiteral("Floor1/Offline"));

    for (const BoundEditor& e : Editors) {
        SCOPED_TRACE(std::string(e.array) + "(" + std::to_string(e.index) + ")");
        QObject* editor = control(e.array, e.index);
        // The offline state shuts the editors of NVs, while those of properties (heldNv -1) remain
        // enabled.
        EXPECT_EQ(lns::member(editor, "Enabled").toBool(), e.heldNv < 0);
        if (e.heldNv >= 0) {
            EXPECT_FALSE(lns::member(editor, "HasValue").toBool());
        }
    }
    // Looks at the rows shown in a plain box. For the other editors the cast gives null, so they
    // are passed over.
    for (const fw::NvCpEntry& row : window().table())
        if (auto* box = qobject_cast<fw::TextBox*>(row.Control.data())) {
            EXPECT_TRUE(box->text().isEmpty()) << row.Name.toStdString();
        }
    // N:8/C:0:50 is row 11, shown by LEVPERCENT1(2): the property is still read from a device that
    // is offline.
    EXPECT_DOUBLE_EQ(text("LEVPERCENT1", 2).toDouble(), 11.0);
}

TEST_F(ZeltraWindow, EveryCommandReturnsToTheFirstTab)
{
    demo.configure();
    // Tab 0 is left out, since a command given there could not show a return.
    for (int tab = 1; tab < 5; ++tab) {
        window().tabData()->setTab(tab);
        demo.configure();
        EXPECT_EQ(window().tabData()->tab(), 0) << tab;
    }
}

TEST_F(ZeltraWindow, AnEditedPropertyIsAppliedAndReadBackByTheDevice)
{
    demo.configure();
    // TIMESEC1(1) is bound to row 16, the minimum send time of nvoAIn1, hence the path N:10/C:0:52
    // below.
    ASSERT_EQ(lns::modifyByExtern(control("TIMESEC1", 1), QStringLiteral("12.5")), true);
    window().cmdApply()->click();
    EXPECT_DOUBLE_EQ(cpOnDevice("N:10/C:0:52").toDouble(), 12.5);
    // Configures once more so that the text comes from the device and is not just what the edit
    // left in the editor.
    demo.configure();
    EXPECT_DOUBLE_EQ(text("TIMESEC1", 1).toDouble(), 12.5);
}

TEST_F(ZeltraWindow, WriteFileThenReadFileThroughARealFile)
{
    demo.configure();
    ASSERT_EQ(writtenKeys("zeltra.cfg").size(), 7);
    // The device changes meanwhile; the file brings the saved values back.
    demo.setCpValue(QStringLiteral("N:8/C:0:50"), QStringLiteral("+33.0"));
    demo.setCpValue(QStringLiteral("N:11/C:0:52"), QStringLiteral("+9.0"));
    demo.configure();
    // Shows that the window had moved on to 33, so that the 75 after the read can come from
    // nowhere but the file.
    ASSERT_DOUBLE_EQ(text("LEVPERCENT1", 2).toDouble(), 33.0);
    files.read(window(), "zeltra.cfg");
    EXPECT_DOUBLE_EQ(text("LEVPERCENT1", 2).toDouble(), 75.0);
    EXPECT_DOUBLE_EQ(text("TIMESEC1", 2).toDouble(), 3.0);
    // Values read from a file are pending edits like typed ones: the editors show them, Apply
    // becomes available, and the device gets them on the click.
    EXPECT_TRUE(window().cmdApply()->isEnabled());
    window().cmdApply()->click();
    EXPECT_DOUBLE_EQ(demo.cpValue(QStringLiteral("N:8/C:0:50")).toDouble(), 75.0);
    EXPECT_DOUBLE_EQ(demo.cpValue(QStringLiteral("N:11/C:0:52")).toDouble(), 3.0);
    // The NVs of the outputs are in no file: nviAOut1 keeps the device's value.
    EXPECT_DOUBLE_EQ(demo.nvValue(6).toDouble(), 25.0);
}

TEST_F(ZeltraWindow, AFileValueBeyondTheRangeIsHeldToItToo)
{
    demo.configure();
    // Stops if the file is incomplete, as the rest of the test edits its contents.
    ASSERT_EQ(writtenKeys("zeltra.cfg").size(), 7);
    QFile file(files.path("zeltra.cfg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    // The same QFile is opened again for writing below, and opening it while it is still open
    // would fail.
    file.close();
    // The value must occur exactly once, because replace changes every match and could otherwise
    // alter another property too.
    ASSERT_EQ(bytes.count("%4%+75.0%4%"), 1) << "the maximum setpoint of nviAOutFixed1";
    // 95 lies above this editor's limit of 90 but below the 100 that other percent editors allow,
    // so it tests the editor's own range.
    bytes.replace("%4%+75.0%4%", "%4%+95.0%4%");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    // Closing writes out what is still buffered, so the window reads the complete changed file.
    file.close();

    files.read(window(), "zeltra.cfg");
    EXPECT_DOUBLE_EQ(text("LEVPERCENT1", 2).toDouble(), 90.0);
    // The device has to receive the limited 90 as well, not the 95 that stands in the file.
    window().cmdApply()->click();
    EXPECT_DOUBLE_EQ(demo.cpValue(QStringLiteral("N:8/C:0:50")).toDouble(), 90.0);
}

TEST_F(ZeltraWindow, EveryTextFitsItsControl)
{
    demo.configure();
    // Saves pictures of the tabs just when the variable names a folder; the result of the test
    // does not depend on it.
    if (const QByteArray folder = qgetenv("LNS_WINDOW_PICTURES"); !folder.isEmpty())
        lnstest::saveTabPictures(window(), QString::fromLocal8Bit(folder), QStringLiteral("kt-zeltra"));
    const QStringList cut = lnstest::textsCutOff(window());
    EXPECT_TRUE(cut.isEmpty()) << cut.size() << " texts cut off:\n" << cut.join('\n').toStdString();
}
