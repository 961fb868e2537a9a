// The KT-Wesmor window: pages, binding, registrations, edits, files.
#include "WesmorFixture.h"

#include "controls/composite/OptionSelector.h"
#include "framework/window/Binding.h"
#include "framework/window/TextBox.h"
#include "profiles/wesmor/WesmorTable.h"
#include "support/ProfileChecks.h"

#include <QLabel>
#include <QRadioButton>

using namespace wesmortest;

namespace {

// Checks the plug-in window against a scripted demo device: what is shown and bound, which
// registrations are written, and how edits travel to the device. The tables that boundEditors()
// and goldenKeys() return give the expected wiring, and the tests compare the live window with
// them. Every test calls demo.configure() before it looks at the window, since that command binds
// the controls to a device. From there values go from the device into the editors, and back to it
// through Apply; the file test adds a detour through a saved file.
class WesmorWindow : public WesmorFixture {};

// The editors of the window, the row each shows after binding, and the NV an
// edit in it holds until Apply or Cancel (-1: a configuration property).
struct BoundEditor {
    // An editor is addressed by control array name and index, because one array serves several
    // channels and purposes: LEVPERCENT1 alone covers an NV and three properties per channel.
    QString array;
    int index;
    int row;
    // Doubles as the kind of the row: tests take a negative value to mean a property, which holds
    // no NV and stays enabled on an offline device.
    int heldNv;
    QString edit;   // a value other than the demo device's
};

// Rows are grouped by channel, while the indexes of LEVPERCENT1 are grouped by purpose in blocks
// of four. Channel 2 (k = 1) therefore has LEVPERCENT1 indexes 1, 5, 9 and 13 in rows 12, 13, 14
// and 17.
QVector<BoundEditor> boundEditors()
{
    QVector<BoundEditor> e{{"TIMESEC1", 0, 3, -1, "45.0"}};   // a single control
    for (int k = 0; k < 4; ++k) {
        // Each channel takes eight rows, starting at 4, 12, 20 and 28. The first six hold editors;
        // the last two, b + 6 and b + 7, are not listed here.
        const int b = 4 + 8 * k;
        e << BoundEditor{"LEVPERCENT1", k, b, 3 + k, "12.5"}
          << BoundEditor{"LEVPERCENT1", 4 + k, b + 1, -1, "12.5"}
          << BoundEditor{"LEVPERCENT1", 8 + k, b + 2, -1, "12.5"}
          << BoundEditor{"SWITCH1", k, b + 3, 7 + k, "50 1"}
          << BoundEditor{"SHAPE_SWITCH_4x1", k, b + 4, 11 + k, "100 1"}
          << BoundEditor{"LEVPERCENT1", 12 + k, b + 5, -1, "12.5"};
    }
    return e;
}

// The order is part of the expectation: properties of one kind are listed for all four channels
// before the next kind, unlike the channel-by-channel rows of boundEditors(). One node property
// and three groups of four make 13.
QStringList goldenKeys()
{
    QStringList keys{"NodeObject:SCPTmaxSendTime|F:0/C:0:49"};
    // The number after N: is the NV index, so nviAnalog_1 to nviAnalog_4 are NVs 3 to 6, the same
    // ones boundEditors() expects to be held.
    for (int n = 1; n <= 4; ++n)
        keys << QStringLiteral("nviAnalog_%1:SCPTminSetpoint|N:%2/C:0:53").arg(n).arg(2 + n);
    for (int n = 1; n <= 4; ++n)
        keys << QStringLiteral("nviAnalog_%1:SCPTmaxSetpoint|N:%2/C:0:50").arg(n).arg(2 + n);
    // The fixed values start at NV 11, hence the offset of 10: nviFixedValue_4 is N:14.
    for (int n = 1; n <= 4; ++n)
        keys << QStringLiteral("nviFixedValue_%1:SCPTmaxSetpoint|N:%2/C:0:50").arg(n).arg(10 + n);
    return keys;
}

} // namespace

TEST_F(WesmorWindow, SixTabsEveryRowWithItsBoxAndLabelAndTheDeviceImage)
{
    demo.configure();
    lns::TabControl* tabs = window().tabData();
    ASSERT_EQ(tabs->tabs(), 6);
    const QStringList captions{"Information", "UOut 1", "UOut 2", "UOut 3", "UOut 4", "Copyright"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(tabs->TabCaption(i), captions[i]);
    EXPECT_EQ(window().windowTitle(), "KT-Wesmor PlugIn");
    lnstest::expectEveryRowHasItsBoxAndLabel(window(), wesmor::tableRows());
    lnstest::expectPagesLaidOut(window());
    EXPECT_EQ(qobject_cast<QLabel*>(control("lblNv", 8))->text(), "nviFixedValue_1:");

    // Only the two feedback boxes of each channel are shown.
    QStringList shown;
    // isHidden() is true just for a box that is itself hidden, so boxes on pages not in front
    // still count; isVisible() would miss them. The box's tag leads back to its table row and so
    // to its name.
    for (const char* array : {"txtNvi", "txtNvo", "txtCp"})
        for (int k = 0; k < window().controls().count(QString::fromLatin1(array)); ++k)
            if (auto* box = qobject_cast<fw::TextBox*>(control(array, k)); !box->isHidden())
                shown << window().table()[box->tag().toInt()].Name;
    // Two boxes for each of four channels. The count also keeps the name check below from passing
    // on an empty list.
    EXPECT_EQ(shown.size(), 8);
    for (const QString& name : shown)
        EXPECT_TRUE(name.startsWith("nvoFeedback_") || name.startsWith("nvoManualFb_")) << name.toStdString();

    auto* image = window().findChild<QWidget*>("ZEVRavlin_QWES_US1");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), QSize(148, 194));   // 2220 x 2910 twips
    // The picture must keep its size whatever is asked of it, so the resize has to leave it
    // unchanged.
    image->resize(300, 10);
    EXPECT_EQ(image->size(), QSize(148, 194));
    EXPECT_EQ(image->findChild<QLabel*>("lab_LON_Modulinfo")->toolTip(), "virtual QTAM device");
    EXPECT_FALSE(tabs->geometry().intersects(image->geometry()));
}

TEST_F(WesmorWindow, ThirteenRegistrationsInBindingOrderNoneOfAnNvAndTheSameAfterASecondCommand)
{
    demo.configure();
    const QStringList keys = writtenKeys("first.cfg");
    EXPECT_EQ(keys, goldenKeys());
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), 13);
    // NV rows are checked from both sides: their key is absent from the file and their control
    // does not carry the option flag.
    for (const fw::NvCpEntry& row : window().table())
        if (row.isNv()) {
            EXPECT_FALSE(keys.contains(fw::ucptNameKey(row))) << row.Name.toStdString();
            EXPECT_FALSE(lns::member(row.Control, "UCPT_Option").toBool()) << row.Name.toStdString();
        }

    // The keys hold no device name, so a second device of the same kind must give the identical
    // list, with nothing left over or doubled from the first command.
    demo.addDevice(QStringLiteral("Floor2/Wesmor"));
    demo.configure(QStringLiteral("Floor2/Wesmor"));
    EXPECT_EQ(writtenKeys("second.cfg"), goldenKeys());
}

TEST_F(WesmorWindow, EachEditorCarriesItsRowAndAnEditHoldsOnlyItsOwnNv)
{
    demo.configure();
    const auto& table = window().table();
    for (const BoundEditor& e : boundEditors()) {
        SCOPED_TRACE(e.array.toStdString() + "(" + std::to_string(e.index) + ")");
        QObject* editor = window().control(e.array, e.index);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(lns::member(editor, "Tag").toString(), QString::number(e.row));
        EXPECT_EQ(table[e.row].Control, editor);
        EXPECT_EQ(lns::member(editor, "UCPT_Option").toBool(), e.heldNv < 0);

        ASSERT_EQ(lns::modifyByExtern(editor, e.edit), true);
        EXPECT_TRUE(window().cmdApply()->isEnabled());
        // A heldNv of -1 matches no index, so for a property editor this demands that none of the
        // 23 NVs is held.
        for (int i = 0; i <= 22; ++i)
            EXPECT_EQ(nv(i).UpdateHold(), i == e.heldNv) << "NV " << i;
        // Cancel must release the hold before the next editor is tried; an NV still held would
        // fail the next round's loop.
        window().cmdCancel()->click();
    }
    // Fixes one row by number, apart from the formula: 4 + 8 * 3 + 4 = 32.
    EXPECT_EQ(lns::member(control("SHAPE_SWITCH_4x1", 3), "Tag").toString(), "32");
}

TEST_F(WesmorWindow, SelectorsShowTheirTwoOptionsWithTheirToolTips)
{
    demo.configure();
    for (int index = 0; index < 4; ++index) {
        SCOPED_TRACE(index);
        auto* selector = qobject_cast<orvalis::OptionSelector*>(control("SHAPE_SWITCH_4x1", index));
        ASSERT_NE(selector, nullptr);
        EXPECT_FALSE(selector->isHidden());
        EXPECT_EQ(selector->optionButton(0)->text(), "x,x 1");
        EXPECT_EQ(selector->optionButton(1)->text(), "x,x 0");
        EXPECT_EQ(selector->optionButton(0)->toolTip(), "output = SCPmaxSetpoint");
        EXPECT_EQ(selector->optionButton(1)->toolTip(), "output = nviAnalog OR nviOutput");
        for (int n = 0; n < 4; ++n)
            EXPECT_EQ(selector->optionButton(n)->isHidden(), n >= 2) << n;
        EXPECT_TRUE(selector->innerEditor()->isHidden());
        // The demo's fixed values alternate: channels 1 and 3 "+0.0 0", 2 and 4 "+100.0 1".
        showTabOf(selector);
        // The index counts from 0, so index 0 is channel 1 with "+0.0 0", which checks button 1,
        // "x,x 0".
        EXPECT_TRUE(selector->optionButton(index % 2 == 0 ? 1 : 0)->isChecked());
    }
}

TEST_F(WesmorWindow, PercentEditorsHoldToTheirDesignTimeRange)
{
    demo.configure();
    // One value typed into LEVPERCENT1(index) and the value the device must have after Apply.
    struct Case {
        int index;
        double rangeMax;
        const char* typed;
        double reaching;
        QString cpPath;   // empty: the NV below
        int nvIndex;
    };
    // Values above the range are cut to its maximum and others pass unchanged: at index 8, 160
    // arrives as 150, while at index 4, 140 stays 140. The same 140 at index 5 arrives as 100,
    // because the maximum there is 100.
    const Case cases[] = {
        {4, 150, "140", 140, "N:3/C:0:53", -1},
        {8, 150, "160", 150, "N:3/C:0:50", -1},
        {12, 150, "149.5", 149.5, "N:11/C:0:50", -1},
        {5, 100, "140", 100, "N:4/C:0:53", -1},
        {9, 100, "95", 95, "N:4/C:0:50", -1},
        {15, 100, "101", 100, "N:14/C:0:50", -1},
        {0, 100, "120", 100, {}, 3},
        {3, 100, "99.5", 99.5, {}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        QObject* editor = control("LEVPERCENT1", c.index);
        EXPECT_DOUBLE_EQ(lns::member(editor, "RangeMax").toDouble(), c.rangeMax);
        EXPECT_DOUBLE_EQ(lns::member(editor, "RangeMin").toDouble(), 0);
        showTabOf(editor);
        userTypes(editor, c.typed);
        QTest::mouseClick(window().cmdApply(), Qt::LeftButton);
        // The result is read from the demo device and not from the editor, so it covers the whole
        // way through Apply.
        const QString reached = c.cpPath.isEmpty() ? demo.nvValue(c.nvIndex) : demo.cpValue(c.cpPath);
        EXPECT_DOUBLE_EQ(reached.toDouble(), c.reaching) << reached.toStdString();
    }
}

TEST_F(WesmorWindow, AfterACommandForAnOfflineDeviceNvEditorsAreDisabledAndShowNoOtherDevicesValue)
{
    demo.addDevice(QStringLiteral("Floor1/Offline"));
    demo.setCpValue(QStringLiteral("N:3/C:0:53"), QStringLiteral("+7.0"), QStringLiteral("Floor1/Offline"));
    demo.setDeviceState(6, QStringLiteral("Floor1/Offline"));
    demo.configure();
    showTabOf(control("SWITCH1", 0));
    // The first device must have filled these editors; otherwise finding them empty after the next
    // command would prove nothing about clearing.
    ASSERT_FALSE(text("SWITCH1", 0).isEmpty());
    ASSERT_FALSE(text("LEVPERCENT1", 0).isEmpty());
    demo.configure(QStringLiteral("Floor1/Offline"));

    for (const BoundEditor& e : boundEditors()) {
        SCOPED_TRACE(e.array.toStdString() + "(" + std::to_string(e.index) + ")");
        QObject* editor = window().control(e.array, e.index);
        EXPECT_EQ(lns::member(editor, "Enabled").toBool(), e.heldNv < 0);
        if (e.heldNv >= 0) {
            EXPECT_FALSE(lns::member(editor, "HasValue").toBool());
        }
    }
    // Controls of other types give a null cast and are skipped, so this covers the plain text
    // boxes in the table.
    for (const fw::NvCpEntry& row : window().table())
        if (auto* box = qobject_cast<fw::TextBox*>(row.Control.data())) {
            EXPECT_TRUE(box->text().isEmpty()) << row.Name.toStdString();
        }
    // Properties can still be read from the offline device: 7.0 is the value set on it above, not
    // one left from the first device.
    EXPECT_DOUBLE_EQ(text("LEVPERCENT1", 4).toDouble(), 7.0);
}

TEST_F(WesmorWindow, EveryCommandReturnsToTheFirstTab)
{
    demo.configure();
    // Starts at 1 because a window already on tab 0 would pass without any switch back.
    for (int tab = 1; tab < 6; ++tab) {
        window().tabData()->setTab(tab);
        demo.configure();
        EXPECT_EQ(window().tabData()->tab(), 0) << tab;
    }
}

TEST_F(WesmorWindow, AnEditedPropertyIsAppliedAndReadBackByTheDevice)
{
    demo.configure();
    ASSERT_EQ(lns::modifyByExtern(control("TIMESEC1", 0), QStringLiteral("12.5")), true);
    // 130 is within this editor's maximum of 150, so it must arrive uncut.
    ASSERT_EQ(lns::modifyByExtern(control("LEVPERCENT1", 12), QStringLiteral("130")), true);
    window().cmdApply()->click();
    EXPECT_DOUBLE_EQ(cpOnDevice("F:0/C:0:49").toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(cpOnDevice("N:11/C:0:50").toDouble(), 130);
    // A second command loads the window afresh, so the text checked next comes from the device and
    // not from the edit.
    demo.configure();
    EXPECT_DOUBLE_EQ(text("TIMESEC1", 0).toDouble(), 12.5);
}

TEST_F(WesmorWindow, WriteFileThenReadFileThroughARealFile)
{
    demo.configure();
    ASSERT_EQ(writtenKeys("wesmor.cfg").size(), 13);
    // Changing the device after the file is written makes the two sources differ: 33.0 on the
    // device against 91.0 in the file. The command below brings the device's values into the
    // window first, so a later 91.0 must come from the file.
    demo.setCpValue(QStringLiteral("N:3/C:0:50"), QStringLiteral("+33.0"));
    demo.setCpValue(QStringLiteral("N:14/C:0:50"), QStringLiteral("+9.0"));
    demo.configure();
    ASSERT_DOUBLE_EQ(text("LEVPERCENT1", 8).toDouble(), 33.0);
    files.read(window(), "wesmor.cfg");
    EXPECT_DOUBLE_EQ(text("LEVPERCENT1", 8).toDouble(), 91.0);
    EXPECT_DOUBLE_EQ(text("LEVPERCENT1", 15).toDouble(), 74.0);
    window().cmdApply()->click();
    EXPECT_DOUBLE_EQ(demo.cpValue(QStringLiteral("N:3/C:0:50")).toDouble(), 91.0);
    EXPECT_DOUBLE_EQ(demo.cpValue(QStringLiteral("N:14/C:0:50")).toDouble(), 74.0);
    // The input NVs are in no file: nviAnalog_1 keeps the device's value.
    EXPECT_DOUBLE_EQ(demo.nvValue(3).toDouble(), 10.0);
}

TEST_F(WesmorWindow, EveryTextFitsItsControl)
{
    demo.configure();
    // An unset variable and an empty one both give an empty array, so pictures are saved only on
    // request and the check below runs either way.
    if (const QByteArray folder = qgetenv("LNS_WINDOW_PICTURES"); !folder.isEmpty())
        lnstest::saveTabPictures(window(), QString::fromLocal8Bit(folder), QStringLiteral("kt-wesmor"));
    const QStringList cut = lnstest::textsCutOff(window());
    EXPECT_TRUE(cut.isEmpty()) << cut.size() << " texts cut off:\n" << cut.join('\n').toStdString();
}
