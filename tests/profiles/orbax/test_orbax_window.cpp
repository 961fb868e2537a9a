// The KT-Orbax window: pages, binding, registrations, edits, files.
#include "OrbaxFixture.h"

#include "controls/composite/OptionSelector.h"
#include "framework/PluginTables.h"
#include "framework/window/TextBox.h"
#include "platform/root/InstallationRoot.h"
#include "profiles/orbax/OrbaxTable.h"
#include "support/ProfileChecks.h"

#include <QDir>
#include <QLabel>
#include <QRadioButton>

using namespace orbaxtest;

namespace {

class OrbaxWindow : public OrbaxFixture {};

// Every editor of the window and the row it shows after binding: all are
// configuration properties.
struct BoundEditor {
    // Array and index are what window().control() takes; the index counts from 0 within its array.
    QString array;
    int index;
    // Index into window().table(), which the editor also carries as its Tag.
    int row;
};

// Computes the editor-to-row map from the regular layout of the table: seven rows for a current
// channel, five for a voltage channel. The result has 1 + 4 x 7 = 29 entries, as many as there are
// registrations.
QVector<BoundEditor> boundEditors()
{
    // Row 3 lies outside the channels and takes TIMESEC1(0), which shifts the channels' time
    // editors by one. For k = 1 the loop adds rows 12, 13, 14 and 17 of CurrIn 2 and rows 38, 39
    // and 41 of VoltIn 2.
    QVector<BoundEditor> e{{"TIMESEC1", 0, 3}};
    for (int k = 0; k < 4; ++k)
        e << BoundEditor{"LEVPERCENT1", k, 5 + 7 * k} << BoundEditor{"TIMESEC1", k + 1, 6 + 7 * k}
          << BoundEditor{"SHAPE_SWITCH_4x1", k, 7 + 7 * k} << BoundEditor{"LEVPERCENT1", k + 4, 10 + 7 * k}
          << BoundEditor{"LEVPERCENT1", k + 8, 33 + 5 * k} << BoundEditor{"TIMESEC1", k + 5, 34 + 5 * k}
          << BoundEditor{"LEVPERCENT1", k + 12, 36 + 5 * k};
    return e;
}

// The order counts, since whole lists are compared: the same property of channels 1 to 4 stands
// together, so this is not table order. Property names repeat, and the owner before the colon and
// the address after the bar keep the keys distinct. The send time goes by its bare name.
const QStringList GoldenKeys = {
    "SCPTmaxSendTime",
    "nvoI_1:SCPTsndDelta|N:2/C:0:27",
    "nvoI_2:SCPTsndDelta|N:3/C:0:27",
    "nvoI_3:SCPTsndDelta|N:4/C:0:27",
    "nvoI_4:SCPTsndDelta|N:5/C:0:27",
    "nvoI_1:SCPTminSendTime|N:2/C:0:52",
    "nvoI_2:SCPTminSendTime|N:3/C:0:52",
    "nvoI_3:SCPTminSendTime|N:4/C:0:52",
    "nvoI_4:SCPTminSendTime|N:5/C:0:52",
    "nvoI_1:UCPTMode|N:2/C:3:22",
    "nvoI_2:UCPTMode|N:3/C:3:22",
    "nvoI_3:UCPTMode|N:4/C:3:22",
    "nvoI_4:UCPTMode|N:5/C:3:22",
    "nvoAlarm_1:SCPTmaxSetpoint|N:15/C:0:50",
    "nvoAlarm_2:SCPTmaxSetpoint|N:16/C:0:50",
    "nvoAlarm_3:SCPTmaxSetpoint|N:17/C:0:50",
    "nvoAlarm_4:SCPTmaxSetpoint|N:18/C:0:50",
    "nvoV_1:SCPTsndDelta|N:6/C:0:27",
    "nvoV_2:SCPTsndDelta|N:7/C:0:27",
    "nvoV_3:SCPTsndDelta|N:8/C:0:27",
    "nvoV_4:SCPTsndDelta|N:9/C:0:27",
    "nvoV_1:SCPTminSendTime|N:6/C:0:52",
    "nvoV_2:SCPTminSendTime|N:7/C:0:52",
    "nvoV_3:SCPTminSendTime|N:8/C:0:52",
    "nvoV_4:SCPTminSendTime|N:9/C:0:52",
    "nvoAlarm_5:SCPTmaxSetpoint|N:19/C:0:50",
    "nvoAlarm_6:SCPTmaxSetpoint|N:20/C:0:50",
    "nvoAlarm_7:SCPTmaxSetpoint|N:21/C:0:50",
    "nvoAlarm_8:SCPTmaxSetpoint|N:22/C:0:50",
};

} // namespace

TEST_F(OrbaxWindow, TenTabsInTwoRowsEveryRowWithItsBoxAndLabelAndTheDeviceImage)
{
    demo.configure();
    lns::TabControl* tabs = window().tabData();
    ASSERT_EQ(tabs->tabs(), 10);
    EXPECT_EQ(tabs->tabsPerRow(), 5);
    EXPECT_EQ(tabs->rows(), 2);
    const QStringList captions{"Information", "CurrIn 1", "CurrIn 2", "CurrIn 3", "CurrIn 4",
                               "VoltIn 1",    "VoltIn 2", "VoltIn 3", "VoltIn 4", "Copyright"};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(tabs->TabCaption(i), captions[i]);
    EXPECT_EQ(window().windowTitle(), "KT-Orbax PlugIn");
    lnstest::expectEveryRowHasItsBoxAndLabel(window(), orbax::tableRows());
    lnstest::expectPagesLaidOut(window());

    // The channels' 20 NV boxes are shown, the node's and the 29 CP boxes are not.
    int shown = 0;
    // isHidden() asks whether the box itself was hidden, so boxes on pages behind the current tab
    // still count. Three NVs for a current channel and two for a voltage channel give 4 x 3 + 4 x
    // 2 = 20.
    for (const char* array : {"txtNvi", "txtNvo", "txtCp"})
        for (int k = 0; k < window().controls().count(QString::fromLatin1(array)); ++k)
            shown += !qobject_cast<QWidget*>(control(array, k))->isHidden();
    EXPECT_EQ(shown, 20);
    EXPECT_EQ(window().controls().count("txtCp"), 29);
    // txtCp counts property rows only: index 0 is row 3, the current channels take 1 to 16, and
    // VoltIn 1 has its rows 33, 34 and 36 at 17 to 19.
    EXPECT_EQ(qobject_cast<fw::TextBox*>(control("txtCp", 19))->tag(), "36");

    auto* image = window().findChild<QWidget*>("vZEVRavlin_QORB_US1");
    ASSERT_NE(image, nullptr);
    // At 15 twips to the pixel, 1575 / 15 = 105 and 2910 / 15 = 194.
    EXPECT_EQ(image->size(), QSize(105, 194));   // 1575 x 2910 twips
    // The image has to keep its size even when asked for another.
    image->resize(200, 300);
    EXPECT_EQ(image->size(), QSize(105, 194));
    EXPECT_EQ(image->pos(), QPoint(8, 32));       // 120, 480 twips
    EXPECT_EQ(image->findChild<QLabel*>("lab_LON_Modulinfo")->toolTip(), "virtual QORB device");
    EXPECT_FALSE(tabs->geometry().intersects(image->geometry()));
    EXPECT_TRUE(window().lblCopyright()->text().startsWith("KT-Orbax PlugIn\n\rProgramm-Id: 9C4B72053F0A0400\n\r"));
}

TEST_F(OrbaxWindow, TwentyNineRegistrationsInBindingOrderNoneOfAnNvAndTheSameAfterASecondCommand)
{
    demo.configure();
    const QStringList keys = writtenKeys("first.cfg");
    EXPECT_EQ(keys, GoldenKeys);
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), 29);
    // NV rows are tied to plain text boxes instead of property editors, which goes with their
    // absence from the key list.
    for (const fw::NvCpEntry& row : window().table())
        if (row.isNv()) {
            EXPECT_TRUE(qobject_cast<fw::TextBox*>(row.Control.data())) << row.Name.toStdString();
        }
    // Binding has to start over on a repeated command; registrations left from the first would
    // show up as extra keys.
    demo.configure();
    EXPECT_EQ(writtenKeys("second.cfg"), GoldenKeys);
}

// Takes the property editors one by one through an edit and checks their link to the table both
// ways: the Tag names the row, and the row's Control points back to the editor.
TEST_F(OrbaxWindow, EachEditorCarriesItsRowAndNoEditHoldsAnNv)
{
    demo.configure();
    window().SetNvMonitoring(true);
    const auto& table = window().table();
    for (const BoundEditor& e : boundEditors()) {
        SCOPED_TRACE(e.array.toStdString() + "(" + std::to_string(e.index) + ")");
        QObject* editor = window().control(e.array, e.index);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(lns::member(editor, "Tag").toString(), QString::number(e.row));
        EXPECT_EQ(table[e.row].Control, editor);
        EXPECT_TRUE(lns::member(editor, "UCPT_Option").toBool());
        EXPECT_EQ(lns::member(editor, "UCPT_Format").toString(), table[e.row].TypeName);

        // A selector gets the range its input does not have, so that the edit is a real change:
        // inputs 1 and 2 go to "0 0" (0...20mA), inputs 3 and 4 to "100 1" (4...20mA).
        const QString edit = e.array == "SHAPE_SWITCH_4x1" ? (e.index < 2 ? "0 0" : "100 1") : "4.5";
        ASSERT_EQ(lns::modifyByExtern(editor, edit), true);
        EXPECT_TRUE(window().cmdApply()->isEnabled());
        // The NVs are numbered 0 to 22. A channel property is addressed through its NV, as in
        // N:2/C:0:27, yet editing it must not hold that NV.
        for (int i = 0; i <= 22; ++i)
            EXPECT_FALSE(nv(i).UpdateHold()) << "NV " << i;
        // Withdraw this edit before the next editor's turn, so that the next Apply check does not
        // rest on it.
        window().cmdCancel()->click();
    }
}

TEST_F(OrbaxWindow, ModeSelectorsShowTheirTwoRangesWithTheirToolTips)
{
    demo.configure();
    for (int index = 0; index < 4; ++index) {
        SCOPED_TRACE(index);
        auto* selector = qobject_cast<orvalis::OptionSelector*>(control("SHAPE_SWITCH_4x1", index));
        ASSERT_NE(selector, nullptr);
        EXPECT_FALSE(selector->isHidden());
        EXPECT_EQ(selector->optionButton(0)->text(), "4...20mA");
        EXPECT_EQ(selector->optionButton(1)->text(), "0...20mA");
        EXPECT_EQ(selector->optionButton(0)->toolTip(), "measuring range 4...20mA");
        EXPECT_EQ(selector->optionButton(1)->toolTip(), "measuring range 0...20mA");
        // The selector has four buttons but only two ranges to offer, so buttons 2 and 3 stay
        // hidden.
        for (int n = 0; n < 4; ++n)
            EXPECT_EQ(selector->optionButton(n)->isHidden(), n >= 2) << n;
        EXPECT_TRUE(selector->innerEditor()->isHidden());
        // The demo device measures 4...20mA on inputs 1 and 2, 0...20mA on 3 and 4.
        EXPECT_TRUE(selector->optionButton(index < 2 ? 0 : 1)->isChecked());
    }
}

TEST_F(OrbaxWindow, ChoosingARangeWritesItsValueToTheDevice)
{
    demo.configure();
    auto* selector = qobject_cast<orvalis::OptionSelector*>(control("SHAPE_SWITCH_4x1", 0));
    // Bring CurrIn 1 to the front first: the typing and the mouse clicks below are meant for
    // widgets on a visible page.
    window().tabData()->setTab(1);
    userTypes(control("LEVPERCENT1", 0), "1");   // shows and activates the window
    QTest::mouseClick(selector->optionButton(1), Qt::LeftButton);
    EXPECT_TRUE(window().cmdApply()->isEnabled());
    QTest::mouseClick(window().cmdApply(), Qt::LeftButton);
    // The stored form is a value and a state with a blank between them. Choosing 0...20mA has to
    // write 0 for both, where 4...20mA has state 1.
    EXPECT_EQ(demo.cpValue(QStringLiteral("N:2/C:3:22")).split(' ').value(1), "0");
    EXPECT_DOUBLE_EQ(demo.cpValue(QStringLiteral("N:2/C:3:22")).split(' ').value(0).toDouble(), 0.0);
}

TEST_F(OrbaxWindow, PercentEditorsHoldToTheirDesignTimeRange)
{
    demo.configure();
    struct Case {
        int index;
        const char* typed;
        // What the device must hold after Apply: the typed number limited to 0...100.
        double reaching;
        const char* cpPath;
    };
    // One editor from each block of four in LEVPERCENT1: current deltas, current setpoints,
    // voltage deltas, voltage setpoints. 120 and 100.5 end at 100, -5 ends at 0, and 99.5 passes
    // unchanged.
    const Case cases[] = {
        {0, "120", 100, "N:2/C:0:27"},
        {7, "99.5", 99.5, "N:18/C:0:50"},
        {8, "100.5", 100, "N:6/C:0:27"},
        {15, "-5", 0, "N:22/C:0:50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        QObject* editor = control("LEVPERCENT1", c.index);
        EXPECT_DOUBLE_EQ(lns::member(editor, "RangeMax").toDouble(), 100);
        EXPECT_DOUBLE_EQ(lns::member(editor, "RangeMin").toDouble(), 0);
        // The four editors lie on different pages, so the page is changed before each typing.
        showTabOf(editor);
        userTypes(editor, c.typed);
        QTest::mouseClick(window().cmdApply(), Qt::LeftButton);
        EXPECT_DOUBLE_EQ(demo.cpValue(QString::fromLatin1(c.cpPath)).toDouble(), c.reaching);
    }
}

TEST_F(OrbaxWindow, AfterACommandForAnOfflineDeviceTheNvBoxesAreDisabledAndShowNoOtherDevicesValue)
{
    demo.addDevice(QStringLiteral("Floor1/Offline"));
    // Stored for the second device only, so that the last check can tell whose value the editor
    // shows.
    demo.setCpValue(QStringLiteral("N:2/C:0:27"), QStringLiteral("+7.0"), QStringLiteral("Floor1/Offline"));
    demo.setDeviceState(6, QStringLiteral("Floor1/Offline"));
    demo.configure();
    showTabOf(control("LEVPERCENT1", 0));
    // The box must hold text from the first device here; otherwise finding it empty later would
    // prove nothing.
    ASSERT_FALSE(qobject_cast<fw::TextBox*>(window().table()[4].Control.data())->text().isEmpty());
    demo.configure(QStringLiteral("Floor1/Offline"));

    for (const fw::NvCpEntry& row : window().table()) {
        SCOPED_TRACE(row.Name.toStdString());
        if (row.isNv()) {
            auto* box = qobject_cast<fw::TextBox*>(row.Control.data());
            ASSERT_NE(box, nullptr);
            EXPECT_FALSE(box->isEnabled());
            EXPECT_TRUE(box->text().isEmpty());
        } else {
            // The editors of configuration properties stay enabled whatever the state.
            EXPECT_TRUE(lns::member(row.Control, "Enabled").toBool());
        }
    }
    // Being offline does not blank the properties: the editor shows the 7.0 stored for this device
    // above.
    EXPECT_DOUBLE_EQ(text("LEVPERCENT1", 0).toDouble(), 7.0);
}

TEST_F(OrbaxWindow, EveryCommandReturnsToTheFirstTabWhoseOnlyVisibleRowIsTheSendTime)
{
    demo.configure();
    // Starts at 1, because from tab 0 a command that left the tab alone would pass as well.
    for (int tab = 1; tab < 10; ++tab) {
        window().tabData()->setTab(tab);
        demo.configure();
        EXPECT_EQ(window().tabData()->tab(), 0) << tab;
    }
    QWidget* page = window().tabData()->page(0);
    QStringList shownLabels;
    // Direct children only, so that labels nested inside the editors do not enter the list.
    for (auto* label : page->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        if (!label->isHidden())
            shownLabels << label->text();
    EXPECT_EQ(shownLabels, QStringList{"SCPTmaxSendTime:"});
}

TEST_F(OrbaxWindow, AnEditedPropertyIsAppliedAndReadBackByTheDevice)
{
    demo.configure();
    // TIMESEC1(5) is the minimum send time of VoltIn 1, row 34, hence the address N:6/C:0:52
    // below.
    ASSERT_EQ(lns::modifyByExtern(control("TIMESEC1", 5), QStringLiteral("12.5")), true);
    window().cmdApply()->click();
    EXPECT_DOUBLE_EQ(cpOnDevice("N:6/C:0:52").toDouble(), 12.5);
    // A further command loads the editors from the device again, so the second check covers the
    // way back as well as the writing.
    demo.configure();
    EXPECT_DOUBLE_EQ(text("TIMESEC1", 5).toDouble(), 12.5);
}

// Writes a file, changes two properties on the device afterwards and reads the file back. Reading
// changes the editors; Apply then carries the file's values to the device.
TEST_F(OrbaxWindow, WriteFileThenReadFileThroughARealFile)
{
    demo.configure();
    ASSERT_EQ(writtenKeys("orbax.cfg").size(), 29);
    // Changed after the file was written, so 33.0 stands for the device and 82.0 for the file.
    // LEVPERCENT1(5) below is the editor of this property, row 17.
    demo.setCpValue(QStringLiteral("N:16/C:0:50"), QStringLiteral("+33.0"));
    demo.setCpValue(QStringLiteral("N:3/C:3:22"), QStringLiteral("+0.0 0"));
    // Loads the changed values into the editors; the assertion below then makes sure that the file
    // has something to restore.
    demo.configure();
    auto* mode2 = qobject_cast<orvalis::OptionSelector*>(control("SHAPE_SWITCH_4x1", 1));
    ASSERT_TRUE(mode2->optionButton(1)->isChecked());
    files.read(window(), "orbax.cfg");
    EXPECT_DOUBLE_EQ(text("LEVPERCENT1", 5).toDouble(), 82.0);
    EXPECT_TRUE(mode2->optionButton(0)->isChecked());
    window().cmdApply()->click();
    EXPECT_DOUBLE_EQ(demo.cpValue(QStringLiteral("N:16/C:0:50")).toDouble(), 82.0);
    EXPECT_EQ(demo.cpValue(QStringLiteral("N:3/C:3:22")).split(' ').value(1), "1");
}

// The resource path is written as this program always wrote it; it names the
// same folder as the other plug-ins' "\Types\User\Zev\zev".
TEST_F(OrbaxWindow, TheResourcePathFindsTheSharedResourceFolder)
{
    ASSERT_EQ(orbax::constants().resourceSet->pathSuffix, "\\types\\User\\ZEV\\zev");
    const QString root = demo.process.root.path();
    // The folders differ from the suffix in case, and the last part, zev, is not created. The
    // lookup has to match types to Types and ZEV to Zev, and keep the absent last part as written.
    ASSERT_TRUE(QDir(root).mkpath("Types/User/Zev"));
    fw::FillResourceTable();
    ASSERT_EQ(fw::Resources().size(), 1);
    EXPECT_EQ(lns::resolveWindowsPath(fw::Resources()[0].Path), QDir(root).filePath("Types/User/Zev/zev"));
}

TEST_F(OrbaxWindow, EveryTextFitsItsControl)
{
    demo.configure();
    // Pictures are saved only when the variable names a folder; unset or empty, the test just
    // checks the texts.
    if (const QByteArray folder = qgetenv("LNS_WINDOW_PICTURES"); !folder.isEmpty())
        lnstest::saveTabPictures(window(), QString::fromLocal8Bit(folder), QStringLiteral("kt-orbax"));
    const QStringList cut = lnstest::textsCutOff(window());
    EXPECT_TRUE(cut.isEmpty()) << cut.size() << " texts cut off:\n" << cut.join('\n').toStdString();
}
