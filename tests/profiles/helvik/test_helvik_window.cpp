// KT-Helvik's window on the demo device: registrations, editors, texts, files.
#include "common/LateBinding.h"
#include "platform/controls/TabControl.h"
#include "profiles/helvik/HelvikConstants.h"
#include "profiles/helvik/HelvikProfile.h"
#include "profiles/helvik/HelvikTable.h"
#include "support/DemoDevice.h"
#include "support/ProfileChecks.h"
#include "support/ProfileWindowTest.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

using Entry = std::pair<QString, QString>;   // entry name, format

// Every test gets a new fixture object with its own demo device and file helper, set up before the
// test body runs.
class HelvikWindow : public ::testing::Test {
protected:
    void SetUp() override { demo.setUp(); }

    fw::fMain& window() { return demo.window(); }
    QObject* control(const char* array, int index) { return demo.control(QString::fromLatin1(array), index); }
    // Late binding reads Text by name, so the caller needs no knowledge of the editor's class.
    QString text(const char* array, int index) { return lns::member(control(array, index), "Text").toString(); }
    // Values are left out on purpose: two devices with different settings must still give the same
    // list.
    QList<Entry> writeFile(const QString& name) { return lnstest::namesAndFormats(files.writeFile(window(), name)); }

    lnstest::DemoDevice demo{helvik::constants(), helvik::deviceProfile(), QStringLiteral(HELVIK_DEMO),
                             QStringLiteral("Floor1/Helvik")};
    lnstest::WindowFiles files;
};

// Thirteen entries: 1 send time, 4 + 4 for the inputs, 2 delays of digital outputs and 2 of
// relays. The digital outputs at N:13 and N:14 stand before the relays at N:9 and N:10, so the
// order is not that of the NV numbers. QList equality makes this order binding.
const QList<Entry> GoldenEntries = {
    {"SCPTmaxSendTime", "SCPTmaxSendTime"},
    {"nvoIn_switch_1:SCPTminSendTime|N:2/C:0:52", "SCPTminSendTime"},
    {"nvoIn_switch_2:SCPTminSendTime|N:3/C:0:52", "SCPTminSendTime"},
    {"nvoIn_switch_3:SCPTminSendTime|N:4/C:0:52", "SCPTminSendTime"},
    {"nvoIn_switch_4:SCPTminSendTime|N:5/C:0:52", "SCPTminSendTime"},
    {"nvoIn_switch_1:SCPTinvrtOut|N:2/C:0:16", "SCPTinvrtOut"},
    {"nvoIn_switch_2:SCPTinvrtOut|N:3/C:0:16", "SCPTinvrtOut"},
    {"nvoIn_switch_3:SCPTinvrtOut|N:4/C:0:16", "SCPTinvrtOut"},
    {"nvoIn_switch_4:SCPTinvrtOut|N:5/C:0:16", "SCPTinvrtOut"},
    {"nvoDOut1Fb:SCPTdelayTime|N:13/C:0:96", "SCPTdelayTime"},
    {"nvoDOut2Fb:SCPTdelayTime|N:14/C:0:96", "SCPTdelayTime"},
    {"nvoFeedback1:SCPTdelayTime|N:9/C:0:96", "SCPTdelayTime"},
    {"nvoFeedback2:SCPTdelayTime|N:10/C:0:96", "SCPTdelayTime"},
};

} // namespace

TEST_F(HelvikWindow, ThirteenRegistrationsInBindingOrderAlsoAfterASecondCommand)
{
    demo.configure();
    EXPECT_EQ(writeFile("first.cfg"), GoldenEntries);
    // A command for another device binds the same editors to its values.
    demo.addDevice("Floor2/Helvik");
    // The second device needs a send time of its own; with equal values the text could not show
    // whether the editors had moved to it. F:0/C:0:49 is the address of SCPTmaxSendTime.
    demo.setCpValue("F:0/C:0:49", "+120.0", "Floor2/Helvik");
    demo.configure("Floor2/Helvik");
    // The number alone is compared, so the rest of the display text stays free.
    EXPECT_TRUE(text("TIMESEC1", 0).contains("120")) << text("TIMESEC1", 0).toStdString();
    // Same names, formats and order as for the first device, though the values now come from
    // another one.
    EXPECT_EQ(writeFile("second.cfg"), GoldenEntries);
    // Starts at -1 so that a call that could not be made differs from any real count.
    int registered = -1;
    QMetaObject::invokeMethod(window().XPrinter1(), "registeredCount", Q_RETURN_ARG(int, registered));
    EXPECT_EQ(registered, 13);
    // At the end of the test, so messages from both commands are included.
    EXPECT_EQ(lnstest::errorLines(window()), QStringList());
}

TEST_F(HelvikWindow, EveryBoundRowEndsOnItsEditor)
{
    demo.configure();
    struct Bound {
        int row;
        const char* array;
        int index;
    };
    // TIMESEC1 collects times from several tabs: index 0 is the send time, 1 to 4 the inputs, 5
    // and 6 the digital outputs, 7 and 8 the relays. An input takes three rows, its NV, its send
    // time and its inversion, so input 4 has its send time on row 14 and its inversion on row 15.
    const Bound cases[] = {
        {3, "TIMESEC1", 0},  {5, "TIMESEC1", 1},  {14, "TIMESEC1", 4},         {20, "TIMESEC1", 5},
        {22, "TIMESEC1", 6}, {26, "TIMESEC1", 7}, {28, "TIMESEC1", 8},         {6, "SHAPE_LEVDISC_ON_OFF1", 0},
        {15, "SHAPE_LEVDISC_ON_OFF1", 3},         {17, "SHAPE_SWITCH_4x1", 0}, {18, "SHAPE_SWITCH_4x1", 1},
        {23, "SHAPE_SWITCH_4x1", 2},              {24, "SHAPE_SWITCH_4x1", 3},
    };
    for (const Bound& b : cases) {
        SCOPED_TRACE(b.row);
        // Row to editor here, editor back to row on the next line; a binding that set only one
        // side would fail.
        EXPECT_EQ(window().table()[b.row].Control, control(b.array, b.index));
        EXPECT_EQ(lns::member(control(b.array, b.index), "Tag").toString(), QString::number(b.row));
    }
    // The four selectors carry one common name, so they are told apart by Tag. That name does not
    // occur in GoldenEntries, which fits their UCPT_Option being false.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lns::member(control("SHAPE_SWITCH_4x1", i), "UCPT_Option").toBool(), false);
        EXPECT_EQ(lns::member(control("SHAPE_SWITCH_4x1", i), "UCPT_Name").toString(), "UCPTSwitch4x");
    }
    lnstest::expectEveryRowHasItsBoxAndLabel(window(), helvik::tableRows());
    lnstest::expectPagesLaidOut(window());
}

TEST_F(HelvikWindow, OfflineTheSwitchSelectorsAreDisabledAndTheSettingsStayEditable)
{
    // Set before the command, so that the editors are bound while the device is already in state
    // 6.
    demo.setDeviceState(6);
    demo.configure();
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(lns::member(control("SHAPE_SWITCH_4x1", i), "Enabled").toBool()) << i;
        EXPECT_TRUE(lns::member(control("SHAPE_LEVDISC_ON_OFF1", i), "Enabled").toBool()) << i;
    }
    // Nine times: one send time, four for the inputs, two for the digital outputs and two for the
    // relays.
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(lns::member(control("TIMESEC1", i), "Enabled").toBool()) << i;
}

TEST_F(HelvikWindow, DesignTextsAndWindowTextsAsStored)
{
    demo.configure();
    EXPECT_EQ(window().windowTitle(), "KT-Helvik PlugIn");
    // The question about the missing resource files carries the application title.
    ASSERT_FALSE(demo.process.boxes.shown.isEmpty());
    // The title differs from the window title above; it comes from the application title in the
    // constants. first() relies on the ASSERT before it.
    EXPECT_EQ(demo.process.boxes.shown.first().title, "LNS Device Plug-in");
    QStringList tabs;
    // Running to the control's own count makes an additional tab fail as well as a lacking one.
    for (int i = 0; i < window().tabData()->tabs(); ++i)
        tabs << window().tabData()->TabCaption(i);
    EXPECT_EQ(tabs, (QStringList{"Information", "DigIn", "DigOut", "Relay", "Copyright"}));
    // The expected tips of one selector: info0 for "active", info1 for "release". Selectors 0 and
    // 1 are digital outputs, 2 and 3 relays.
    struct Switch {
        int index;
        const char *info0, *info1;
    };
    // The second relay's tip has two blanks.
    const Switch switches[] = {{0, "digital output activated", "digital output released"},
                               {1, "digital output activated", "digital output released"},
                               {2, "relay activated", "relay released"},
                               {3, "relay activated", "relay  released"}};
    for (const Switch& w : switches) {
        SCOPED_TRACE(w.index);
        QObject* s = control("SHAPE_SWITCH_4x1", w.index);
        EXPECT_EQ(lns::member(s, "Caption_0").toString(), "active");
        EXPECT_EQ(lns::member(s, "Info_0").toString(), w.info0);
        EXPECT_EQ(lns::member(s, "Caption_1").toString(), "release");
        EXPECT_EQ(lns::member(s, "Info_1").toString(), w.info1);
        // Info_1 is only the property; this checks that the option the user points at shows the
        // same text.
        EXPECT_EQ(lnstest::selectorOption(s, 1)->toolTip(), w.info1);
        EXPECT_EQ(lns::member(s, "Visible_0").toBool(), true);
        EXPECT_EQ(lns::member(s, "Visible_1").toBool(), true);
        // Options 2 and 3 exist as members but stay hidden, because these outputs know only two
        // states.
        EXPECT_EQ(lns::member(s, "Visible_2").toBool(), false);
        EXPECT_EQ(lns::member(s, "Visible_3").toBool(), false);
        EXPECT_EQ(lns::member(s, "Monitor").toBool(), false);
    }
    for (int i = 0; i < 4; ++i) {
        QObject* v = control("SHAPE_LEVDISC_ON_OFF1", i);
        EXPECT_EQ(lns::member(v, "Caption_0").toString(), "open");
        EXPECT_EQ(lns::member(v, "Info_0").toString(), "Open input contact");
        EXPECT_EQ(lns::member(v, "Caption_1").toString(), "close");
        EXPECT_EQ(lns::member(v, "Info_1").toString(), "Close input contact");
        EXPECT_EQ(lns::member(v, "Monitor").toBool(), false);
    }
    // Compares the start only, up to the blank line. The line ends are "\n\r", in this order.
    EXPECT_TRUE(window().lblCopyright()->text().startsWith(
        "KT-Helvik PlugIn\n\rProgramm-Id: 9C4B72050E0A0400\n\rVersion    : 02.00.00\n\r\n\r"));
    auto* image = window().findChild<QWidget*>("vZEVRavlin_QHEL_US1");
    // Ends the test on null, as the search below uses the pointer.
    ASSERT_NE(image, nullptr);
    // One matching widget anywhere below the picture is enough, so the result is gathered over the
    // loop and judged after it.
    bool tip = false;
    for (const QWidget* w : image->findChildren<QWidget*>())
        tip = tip || w->toolTip() == "virtual QHEL device";
    EXPECT_TRUE(tip);
}

// Each editor index leads to another address: TIMESEC1(7) is row 26 with N:9/C:0:96, and
// SHAPE_LEVDISC_ON_OFF1(2) belongs to the third input, nvoIn_switch_3, with N:4/C:0:16. A wrong
// pairing would put the value under a different address.
TEST_F(HelvikWindow, EditedSettingsAndARelayInputReachTheDevice)
{
    demo.configure();
    ASSERT_TRUE(lns::modifyByExtern(control("TIMESEC1", 7), "3.5"));        // delay of relay 1
    ASSERT_TRUE(lns::modifyByExtern(control("SHAPE_LEVDISC_ON_OFF1", 2), "ST_ON"));   // input 3 inverted
    // Tab 3 is "Relay", counting from 0.
    window().tabData()->setTab(3);
    lnstest::selectorOption(control("SHAPE_SWITCH_4x1", 3), 1)->click();   // relay 2 released
    window().cmdApply()->click();
    EXPECT_TRUE(demo.cpValue("N:9/C:0:96").contains("3.5")) << demo.cpValue("N:9/C:0:96").toStdString();
    EXPECT_EQ(demo.cpValue("N:4/C:0:16"), "ST_ON");
    // The editor's own text is the expected value, so the test does not depend on how the off
    // value is written.
    EXPECT_EQ(demo.nvValue(8), text("SHAPE_SWITCH_4x1", 3));
    // Without this, an ignored click could pass, with device and editor still agreeing on the
    // switched-on value.
    EXPECT_NE(demo.nvValue(8), "+100.0 1");
    // The new command loads the editors from the device again, so the texts below show stored
    // values and not what was typed.
    demo.configure();
    EXPECT_TRUE(text("TIMESEC1", 7).contains("3.5"));
    EXPECT_EQ(text("SHAPE_LEVDISC_ON_OFF1", 2), "ST_ON");
}

TEST_F(HelvikWindow, EveryTextFitsItsControl)
{
    demo.configure();
    // An unset variable reads as empty, so a normal run writes no pictures. The check for cut
    // texts does not depend on them.
    if (const QByteArray folder = qgetenv("LNS_WINDOW_PICTURES"); !folder.isEmpty())
        lnstest::saveTabPictures(window(), QString::fromLocal8Bit(folder), QStringLiteral("kt-helvik"));
    const QStringList cut = lnstest::textsCutOff(window());
    EXPECT_TRUE(cut.isEmpty()) << cut.size() << " texts cut off:\n" << cut.join('\n').toStdString();
}
