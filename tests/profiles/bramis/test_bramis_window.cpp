// KT-Bramis' window on the demo device: registrations with the relay inputs,
// editors, texts, the relay inputs under monitoring and in files.
#include "common/LateBinding.h"
#include "framework/window/TextBox.h"
#include "platform/controls/TabControl.h"
#include "platform/objectserver/ObjectServer.h"
#include "profiles/bramis/BramisConstants.h"
#include "profiles/bramis/BramisProfile.h"
#include "profiles/bramis/BramisTable.h"
#include "support/DemoDevice.h"
#include "support/ProfileChecks.h"
#include "support/ProfileWindowTest.h"

#include <QGroupBox>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

using Entry = std::pair<QString, QString>;   // entry name, format

constexpr int RelayTab = 2;   // "R 1/2"

// Drives the profile's window against a demo device. The framework makes a new fixture object for
// each test, so each one starts with its own DemoDevice and WindowFiles.
class BramisWindow : public ::testing::Test {
protected:
    void SetUp() override { demo.setUp(); }

    fw::fMain& window() { return demo.window(); }
    QObject* control(const char* array, int index) { return demo.control(QString::fromLatin1(array), index); }
    // Relays count from 1 as in their names, the control array from 0: relay(2) is
    // SHAPE_SWITCH_4x1 at index 1.
    QObject* relay(int k) { return control("SHAPE_SWITCH_4x1", k - 1); }
    QString text(QObject* c) { return lns::member(c, "Text").toString(); }
    QString text(const char* array, int index) { return text(control(array, index)); }
    // An edit that is not yet applied is told by the text colour 255. Once Cancel or Apply has
    // been followed by a poll, the colour must be a different one.
    bool showsEdit(QObject* c) { return lns::member(c, "ForeColor").toUInt() == 255u; }
    // One pass of the monitoring: the updates of the values that changed.
    void poll() { window().lcaOS().pollMonitorsNow(); }

    lnstest::DemoDevice demo{bramis::constants(), bramis::deviceProfile(), QStringLiteral(BRAMIS_DEMO),
                             QStringLiteral("Floor1/Bramis")};
    lnstest::WindowFiles files;
};

// The list is compared as a whole, so its order counts as well. An entry name is made of owner,
// property or variable name, and the row's address after the bar. The order is not that of the
// table: all four send times come before the four inversions, although each input has its two rows
// side by side. The sum is 1 + 4 + 4 + 2 + 2 = 13.
const QList<Entry> GoldenEntries = {
    {"NodeObject:SCPTmaxSendTime|F:0/C:0:49", "SCPTmaxSendTime"},
    {"nvoIn_switch_1:SCPTminSendTime|N:2/C:0:52", "SCPTminSendTime"},
    {"nvoIn_switch_2:SCPTminSendTime|N:3/C:0:52", "SCPTminSendTime"},
    {"nvoIn_switch_3:SCPTminSendTime|N:4/C:0:52", "SCPTminSendTime"},
    {"nvoIn_switch_4:SCPTminSendTime|N:5/C:0:52", "SCPTminSendTime"},
    {"nvoIn_switch_1:SCPTinvrtOut|N:2/C:0:16", "SCPTinvrtOut"},
    {"nvoIn_switch_2:SCPTinvrtOut|N:3/C:0:16", "SCPTinvrtOut"},
    {"nvoIn_switch_3:SCPTinvrtOut|N:4/C:0:16", "SCPTinvrtOut"},
    {"nvoIn_switch_4:SCPTinvrtOut|N:5/C:0:16", "SCPTinvrtOut"},
    {"R1:nviValue1|7", "SNVT_switch"},
    {"R2:nviValue2|11", "SNVT_switch"},
    {"nvoFeedback1:SCPTdelayTime|N:8/C:0:96", "SCPTdelayTime"},
    {"nvoFeedback2:SCPTdelayTime|N:12/C:0:96", "SCPTdelayTime"},
};

} // namespace

TEST_F(BramisWindow, ThirteenRegistrationsWithTheRelayInputsAlsoAfterASecondCommand)
{
    demo.configure();
    EXPECT_EQ(lnstest::namesAndFormats(files.writeFile(window(), "first.cfg")), GoldenEntries);
    // Configuring again must give the same list. Registrations kept from the first run would show
    // up as extra entries or as a count above 13.
    demo.configure();
    EXPECT_EQ(lnstest::namesAndFormats(files.writeFile(window(), "second.cfg")), GoldenEntries);
    // The -1 stays in place if the call by name does not go through, and the comparison with 13
    // then fails.
    int registered = -1;
    QMetaObject::invokeMethod(window().XPrinter1(), "registeredCount", Q_RETURN_ARG(int, registered));
    EXPECT_EQ(registered, 13);
    EXPECT_EQ(lnstest::errorLines(window()), QStringList());
}

TEST_F(BramisWindow, EveryBoundRowEndsOnItsEditor)
{
    demo.configure();
    struct Bound {
        int row;
        const char* array;
        int index;
    };
    const Bound cases[] = {
        {3, "TIMESEC1", 0},  {5, "TIMESEC1", 1},  {14, "TIMESEC1", 4},         {19, "TIMESEC1", 5},
        {24, "TIMESEC1", 6}, {6, "SHAPE_LEVDISC_ON_OFF1", 0},                  {15, "SHAPE_LEVDISC_ON_OFF1", 3},
        {17, "SHAPE_SWITCH_4x1", 0},              {22, "SHAPE_SWITCH_4x1", 1},
    };
    // The binding is checked from both ends: the table row points to its editor, and the editor's
    // Tag holds the row number as text. For row 24 that is TIMESEC1 at index 6 with the Tag "24".
    for (const Bound& b : cases) {
        SCOPED_TRACE(b.row);
        EXPECT_EQ(window().table()[b.row].Control, control(b.array, b.index));
        EXPECT_EQ(lns::member(control(b.array, b.index), "Tag").toString(), QString::number(b.row));
        EXPECT_EQ(lns::member(control(b.array, b.index), "UCPT_Option").toBool(), true);
    }
    lnstest::expectEveryRowHasItsBoxAndLabel(window(), bramis::tableRows());
    lnstest::expectPagesLaidOut(window());
}

TEST_F(BramisWindow, OfflineTheRelaySelectorsAreDisabledAndTheSettingsStayEditable)
{
    // The state is set before configure(), so the device is already offline when the window is
    // configured.
    demo.setDeviceState(6);
    demo.configure();
    for (int k = 1; k <= 2; ++k)
        EXPECT_FALSE(lns::member(relay(k), "Enabled").toBool()) << k;
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(lns::member(control("SHAPE_LEVDISC_ON_OFF1", i), "Enabled").toBool()) << i;
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(lns::member(control("TIMESEC1", i), "Enabled").toBool()) << i;
    // The relay states cannot be read from a device that is not online: no
    // file is written rather than one with states the device never had.
    EXPECT_TRUE(files.writeFile(window(), "offline.cfg").isEmpty());
    // The last box shown must name both relays, not just the first one found: a heading, a rule of
    // 63 underscores, then one line for each entry without a value.
    EXPECT_EQ(demo.process.boxes.shown.last().text,
              "Datei nicht gespeichert - Abbruch!\r\n" + QString(63, '_')
                  + "\r\nControl-Name  : R1:nviValue1|7 - no value read from the device"
                    "\r\nControl-Name  : R2:nviValue2|11 - no value read from the device");
}

TEST_F(BramisWindow, DesignTextsAndWindowTextsAsStored)
{
    demo.configure();
    EXPECT_EQ(window().windowTitle(), "KT-Bramis PlugIn");
    // The question about the missing resource files carries the application title.
    ASSERT_FALSE(demo.process.boxes.shown.isEmpty());
    EXPECT_EQ(demo.process.boxes.shown.first().title, "KT-Bramis");
    QStringList tabs;
    for (int i = 0; i < window().tabData()->tabs(); ++i)
        tabs << window().tabData()->TabCaption(i);
    EXPECT_EQ(tabs, (QStringList{"Information", "DigIn 1 - 4", "R 1/2", "Copyright"}));
    for (int k = 1; k <= 2; ++k) {
        SCOPED_TRACE(k);
        QObject* s = relay(k);
        // All four captions are stored although options 2 and 3 are hidden, so "ON" and "OFF" are
        // checked through their properties and cannot be seen in the window.
        const char* captions[] = {"active", "release", "ON", "OFF"};
        for (int n = 0; n < 4; ++n)
            EXPECT_EQ(lns::member(s, QStringLiteral("Caption_%1").arg(n).toLatin1()).toString(), captions[n]);
        EXPECT_EQ(lns::member(s, "Info_0").toString(), "relay activated");
        EXPECT_EQ(lns::member(s, "Info_1").toString(), "relay released");
        EXPECT_EQ(lns::member(s, "Visible_0").toBool(), true);
        EXPECT_EQ(lns::member(s, "Visible_1").toBool(), true);
        EXPECT_EQ(lns::member(s, "Visible_2").toBool(), false);
        EXPECT_EQ(lns::member(s, "Visible_3").toBool(), false);
        EXPECT_EQ(lns::member(s, "Monitor").toBool(), false);
    }
    for (int i = 0; i < 4; ++i) {
        QObject* v = control("SHAPE_LEVDISC_ON_OFF1", i);
        EXPECT_EQ(lns::member(v, "Info_0").toString(), "open input contact");
        EXPECT_EQ(lns::member(v, "Info_1").toString(), "closed input contact");
        // The form stores no monitor setting for them: the selector's default.
        EXPECT_EQ(lns::member(v, "Monitor").toBool(), true);
    }
    QStringList frames;
    // A control that is not a QGroupBox is passed over. The list then comes out short and the
    // comparison fails, where a direct call to title() would go through a null pointer.
    for (int n = 1; n <= 4; ++n)
        if (auto* f = qobject_cast<QGroupBox*>(control(qPrintable(QStringLiteral("Frame%1").arg(n)), 0)))
            frames << f->title();
    // The frame numbers do not follow the inputs: Frame2 carries DIG-IN 3 and Frame3 carries
    // DIG-IN 2.
    EXPECT_EQ(frames, (QStringList{"DIG-IN 1", "DIG-IN 3", "DIG-IN 2", "DIG-IN 4"}));
    // Only the beginning is compared, up to the blank line after the version. What follows may
    // change without failing the test.
    EXPECT_TRUE(window().lblCopyright()->text().startsWith(
        "KT-Bramis PlugIn\n\rProgramm-Id: 9C4B72051F0A0400\n\rVersion    : 02.00.00\n\r\n\r"));
}

TEST_F(BramisWindow, ARelayEditSurvivesAMonitorUpdateUntilCancelShowsTheUpdate)
{
    demo.configure();
    // The relay tab is shown first, because its monitoring is what brings relay updates to the
    // selectors.
    window().tabData()->setTab(RelayTab);
    poll();
    QObject* r1 = relay(1);   // the device holds "+0.0 0": released
    lnstest::selectorOption(r1, 0)->click();
    // The text is taken from the selector after the click, so the test does not depend on how the
    // selector words the state.
    const QString edited = text(r1);
    ASSERT_TRUE(showsEdit(r1));

    // The device changes while the edit is open. The state -1 differs from the stored 0 and, as
    // checked further down, from the edit, so it is clear which value the selector shows.
    demo.setNvValue(7, QStringLiteral("+0.0 -1"));
    poll();
    EXPECT_EQ(text(r1), edited);
    EXPECT_TRUE(showsEdit(r1));
    // Apply stays enabled because the edit is still waiting to be written.
    EXPECT_TRUE(window().cmdApply()->isEnabled());

    // The checks follow both the click and a poll, so they leave open which of the two brings the
    // held-back update into view.
    window().cmdCancel()->click();
    poll();
    EXPECT_FALSE(showsEdit(r1));
    EXPECT_NE(text(r1), edited);
    EXPECT_TRUE(text(r1).endsWith("-1")) << text(r1).toStdString();
    EXPECT_EQ(demo.nvValue(7), "+0.0 -1");   // Cancel writes nothing
}

// The same conflict as in the test before, but ended by Apply: the user's value must replace the
// one that reached the device in the meantime.
TEST_F(BramisWindow, ARelayEditSurvivesAMonitorUpdateAndApplyWritesIt)
{
    demo.configure();
    window().tabData()->setTab(RelayTab);
    poll();
    QObject* r2 = relay(2);   // the device holds "+100.0 1": active
    lnstest::selectorOption(r2, 1)->click();
    const QString edited = text(r2);
    // Variable 11 is the input of relay 2, as variable 7 is that of relay 1. The numbers are the
    // addresses of nviValue2 and nviValue1 in the table.
    demo.setNvValue(11, QStringLiteral("+100.0 -1"));
    poll();
    EXPECT_EQ(text(r2), edited);

    window().cmdApply()->click();
    EXPECT_EQ(demo.nvValue(11), edited);
    // After writing, the device holds the edited text. The next poll must therefore leave the text
    // as it is, and the edit colour must be gone.
    poll();
    EXPECT_EQ(text(r2), edited);
    EXPECT_FALSE(showsEdit(r2));
    // Later updates show again.
    demo.setNvValue(11, QStringLiteral("+100.0 1"));
    poll();
    EXPECT_NE(text(r2), edited);
}

// A round trip in four steps: save the states, change them on the device, read the file back as
// edits, and write them with Apply.
TEST_F(BramisWindow, AFileHoldsTheRelayStatesAndApplyWritesThemByNvIndex)
{
    demo.configure();
    const QList<lnstest::FileEntry> saved = files.writeFile(window(), "relays.cfg");
    ASSERT_EQ(saved.size(), 13);
    // Counted from 0, the relays are entries 9 and 10, after one node property, four send times
    // and four inversions: 1 + 4 + 4 = 9. The ASSERT on the size keeps both indexes in range.
    const QString relay1 = saved[9].value, relay2 = saved[10].value;
    // The relay states are the device's, though their tab was never shown:
    // relay 1 released, relay 2 active.
    EXPECT_EQ(relay1, text(relay(1)));
    EXPECT_EQ(relay2, text(relay(2)));
    EXPECT_TRUE(relay1.endsWith(" 0")) << relay1.toStdString();
    EXPECT_TRUE(relay2.startsWith("+100") && relay2.endsWith(" 1")) << relay2.toStdString();
    // Only they are read off their tab: the relay feedback waits for its tab.
    auto* feedback = qobject_cast<fw::TextBox*>(window().table()[18].Control.data());
    ASSERT_NE(feedback, nullptr);
    EXPECT_TRUE(feedback->text().isEmpty());

    // The relays change on the device; their tab's monitoring shows the changed states.
    demo.setNvValue(7, QStringLiteral("+100.0 1"));
    demo.setNvValue(11, QStringLiteral("+0.0 0"));
    window().tabData()->setTab(RelayTab);
    poll();
    // Both selectors must have left the saved states by now. Otherwise the comparisons after
    // reading the file would pass even if nothing had been read.
    ASSERT_NE(text(relay(1)), relay1);
    ASSERT_NE(text(relay(2)), relay2);

    files.readFile(window(), "relays.cfg");
    EXPECT_EQ(text(relay(1)), relay1);
    EXPECT_EQ(text(relay(2)), relay2);
    // A value read from a file is marked like one entered by hand, and it takes Apply to write it.
    EXPECT_TRUE(showsEdit(relay(1)));
    window().cmdApply()->click();
    // Each state must return to its own variable, 7 or 11, the number after the bar in its entry
    // name. The two saved states differ, so a swap would be noticed.
    EXPECT_EQ(demo.nvValue(7), relay1);
    EXPECT_EQ(demo.nvValue(11), relay2);
    const QStringList log = window().EchLog()->texts();
    EXPECT_TRUE(log.contains("nviValue1 = " + relay1)) << log.join('\n').toStdString();
    EXPECT_TRUE(log.contains("nviValue2 = " + relay2));
}

TEST_F(BramisWindow, AnEditedSettingIsAppliedAndReadBack)
{
    demo.configure();
    ASSERT_TRUE(lns::modifyByExtern(control("TIMESEC1", 6), "4.5"));   // delay of relay 2
    ASSERT_TRUE(lns::modifyByExtern(control("SHAPE_LEVDISC_ON_OFF1", 3), "ST_ON"));
    window().cmdApply()->click();
    // The time is only searched for "4.5", so other text around the number is allowed. The
    // selector's value below must match exactly.
    EXPECT_TRUE(demo.cpValue("N:12/C:0:96").contains("4.5")) << demo.cpValue("N:12/C:0:96").toStdString();
    EXPECT_EQ(demo.cpValue("N:5/C:0:16"), "ST_ON");
    // Configuring a second time is the read-back: the editors must show what the device now holds.
    demo.configure();
    EXPECT_TRUE(text("TIMESEC1", 6).contains("4.5"));
    EXPECT_EQ(text("SHAPE_LEVDISC_ON_OFF1", 3), "ST_ON");
}

TEST_F(BramisWindow, EveryTextFitsItsControl)
{
    demo.configure();
    // The pictures are an extra for looking at the tabs. With LNS_WINDOW_PICTURES unset or empty
    // the folder is empty and nothing is saved; the check below runs either way.
    if (const QByteArray folder = qgetenv("LNS_WINDOW_PICTURES"); !folder.isEmpty())
        lnstest::saveTabPictures(window(), QString::fromLocal8Bit(folder), QStringLiteral("kt-bramis"));
    const QStringList cut = lnstest::textsCutOff(window());
    EXPECT_TRUE(cut.isEmpty()) << cut.size() << " texts cut off:\n" << cut.join('\n').toStdString();
}
