// KT-Fenrik's window on the demo device: registrations, editors, texts, files.
#include "common/LateBinding.h"
#include "framework/window/TextBox.h"
#include "platform/controls/TabControl.h"
#include "profiles/fenrik/FenrikConstants.h"
#include "profiles/fenrik/FenrikProfile.h"
#include "profiles/fenrik/FenrikTable.h"
#include "support/DemoDevice.h"
#include "support/ProfileChecks.h"
#include "support/ProfileWindowTest.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

using Entry = std::pair<QString, QString>;   // entry name, format

// googletest builds a new fixture object for every test, so each test starts with its own demo and
// files members. SetUp runs before the test body, so the helpers below can rely on demo being set
// up.
class FenrikWindow : public ::testing::Test {
protected:
    void SetUp() override { demo.setUp(); }

    fw::fMain& window() { return demo.window(); }
    QObject* control(const char* array, int index) { return demo.control(QString::fromLatin1(array), index); }
    // The text is read by property name through late binding, so one helper serves editors of
    // different classes.
    QString text(const char* array, int index) { return lns::member(control(array, index), "Text").toString(); }
    // Reduces the written file to name and format pairs. The values drop out, so edits or device
    // values cannot disturb a comparison with GoldenEntries.
    QList<Entry> writeFile(const QString& name) { return lnstest::namesAndFormats(files.writeFile(window(), name)); }

    lnstest::DemoDevice demo{fenrik::constants(), fenrik::deviceProfile(), QStringLiteral(FENRIK_DEMO),
                             QStringLiteral("Floor1/Fenrik")};
    lnstest::WindowFiles files;
};

// The order is part of the expectation, since QList compares element by element. Entries are
// grouped by property, not by output: the send time, four inversions, then four delays. Feedback n
// has address N:(6 + n), so nvoFeedback_3 is N:9.
const QList<Entry> GoldenEntries = {
    {"SCPTmaxSendTime", "SCPTmaxSendTime"},
    {"nvoFeedback_1:SCPTinvrtOut|N:7/C:0:16", "SCPTinvrtOut"},
    {"nvoFeedback_2:SCPTinvrtOut|N:8/C:0:16", "SCPTinvrtOut"},
    {"nvoFeedback_3:SCPTinvrtOut|N:9/C:0:16", "SCPTinvrtOut"},
    {"nvoFeedback_4:SCPTinvrtOut|N:10/C:0:16", "SCPTinvrtOut"},
    {"nvoFeedback_1:SCPTdelayTime|N:7/C:0:96", "SCPTdelayTime"},
    {"nvoFeedback_2:SCPTdelayTime|N:8/C:0:96", "SCPTdelayTime"},
    {"nvoFeedback_3:SCPTdelayTime|N:9/C:0:96", "SCPTdelayTime"},
    {"nvoFeedback_4:SCPTdelayTime|N:10/C:0:96", "SCPTdelayTime"},
};

} // namespace

TEST_F(FenrikWindow, NineRegistrationsInBindingOrderAlsoAfterASecondCommand)
{
    // The command runs twice on the same window. If the second run added registrations instead of
    // leaving the same nine, the second file and the count below would show it.
    demo.configure();
    EXPECT_EQ(writeFile("first.cfg"), GoldenEntries);
    EXPECT_EQ(lns::member(window().XPrinter1(), "Trace").toBool(), false);
    demo.configure();
    EXPECT_EQ(writeFile("second.cfg"), GoldenEntries);
    // If invokeMethod cannot make the call, the value stays -1, so that failure is not mistaken
    // for a count.
    int registered = -1;
    QMetaObject::invokeMethod(window().XPrinter1(), "registeredCount", Q_RETURN_ARG(int, registered));
    EXPECT_EQ(registered, 9);
    // Checked last so that the messages of both commands and both files are covered.
    EXPECT_EQ(lnstest::errorLines(window()), QStringList());
}

TEST_F(FenrikWindow, EveryBoundRowEndsOnItsEditor)
{
    demo.configure();
    // One row of the table with the editor it must end on. The index counts from 0 within the
    // named control array.
    struct Bound {
        int row;
        const char* array;
        int index;
        const char* name;   // UCPT_Name
    };
    // Rows 7 and 22 share the name UCPTSwitch4x, so the name alone does not tell them apart; the
    // row number in Tag does. TIMESEC1(0) holds the send time, which shifts the delays by one:
    // TIMESEC1(4) belongs to feedback 4.
    const Bound cases[] = {
        {3, "TIMESEC1", 0, "SCPTmaxSendTime"},
        {7, "SHAPE_SWITCH_4x1", 0, "UCPTSwitch4x"},
        {22, "SHAPE_SWITCH_4x1", 3, "UCPTSwitch4x"},
        {9, "SHAPE_LEVDISC_ON_OFF1", 0, "nvoFeedback_1:SCPTinvrtOut|N:7/C:0:16"},
        {25, "TIMESEC1", 4, "nvoFeedback_4:SCPTdelayTime|N:10/C:0:96"},
    };
    for (const Bound& b : cases) {
        SCOPED_TRACE(b.row);
        // The link is checked in both directions: the row points to its editor, and the editor's
        // Tag leads back to the row.
        EXPECT_EQ(window().table()[b.row].Control, control(b.array, b.index));
        EXPECT_EQ(lns::member(control(b.array, b.index), "Tag").toString(), QString::number(b.row));
        EXPECT_EQ(lns::member(control(b.array, b.index), "UCPT_Name").toString(), b.name);
    }
    // The switching inputs show the device's values; they are not configuration values.
    EXPECT_EQ(lns::member(control("SHAPE_SWITCH_4x1", 0), "UCPT_Option").toBool(), false);
    // TIMESEC1(1) is the first delay time, a configuration value, and so the counterpart to the
    // switching input above.
    EXPECT_EQ(lns::member(control("TIMESEC1", 1), "UCPT_Option").toBool(), true);
    // Only the number is looked for, which leaves the rest of the display text open.
    EXPECT_TRUE(text("TIMESEC1", 0).contains("60"));
    lnstest::expectEveryRowHasItsBoxAndLabel(window(), fenrik::tableRows());
    lnstest::expectPagesLaidOut(window());
}

TEST_F(FenrikWindow, OfflineTheSwitchingInputsAreDisabledAndTheSettingsStayEditable)
{
    // The state is set before the command, so the binding already meets the device in state 6.
    demo.setDeviceState(6);
    demo.configure();
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(lns::member(control("SHAPE_SWITCH_4x1", i), "Enabled").toBool()) << i;
        EXPECT_TRUE(lns::member(control("SHAPE_LEVDISC_ON_OFF1", i), "Enabled").toBool()) << i;
    }
    // Five editors, not four: the send time at index 0 and the delays of the four outputs at 1 to
    // 4.
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(lns::member(control("TIMESEC1", i), "Enabled").toBool()) << i;
}

TEST_F(FenrikWindow, DesignTextsAndWindowTextsAsStored)
{
    demo.configure();
    EXPECT_EQ(window().windowTitle(), "KT-Fenrik PlugIn");
    // The question about the missing resource files carries the application title.
    ASSERT_FALSE(demo.process.boxes.shown.isEmpty());
    // first() needs a list with at least one element, which is why the check above is an ASSERT
    // that ends the test.
    EXPECT_EQ(demo.process.boxes.shown.first().title, "KT-Fenrik");
    QStringList tabs;
    // The loop runs to the control's own tab count, so an extra or a lacking tab changes the list
    // and fails the comparison.
    for (int i = 0; i < window().tabData()->tabs(); ++i)
        tabs << window().tabData()->TabCaption(i);
    EXPECT_EQ(tabs, (QStringList{"Information", "DO 1", "DO 2", "DO 3", "DO 4", "Copyright"}));
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        QObject* s = control("SHAPE_SWITCH_4x1", i);
        EXPECT_EQ(lns::member(s, "Caption_0").toString(), "A-ON");
        EXPECT_EQ(lns::member(s, "Info_0").toString(), "automatic mode on");
        EXPECT_EQ(lns::member(s, "Caption_1").toString(), "A-OFF");
        EXPECT_EQ(lns::member(s, "Info_1").toString(), "automatic mode off");
        // The binding shows the first two options only.
        EXPECT_EQ(lns::member(s, "Visible_0").toBool(), true);
        EXPECT_EQ(lns::member(s, "Visible_1").toBool(), true);
        EXPECT_EQ(lns::member(s, "Visible_2").toBool(), false);
        EXPECT_EQ(lns::member(s, "Visible_3").toBool(), false);
        EXPECT_EQ(lns::member(s, "Monitor").toBool(), false);
        QObject* v = control("SHAPE_LEVDISC_ON_OFF1", i);
        EXPECT_EQ(lns::member(v, "Caption_0").toString(), "open");
        EXPECT_EQ(lns::member(v, "Info_0").toString(), "contact open");
        EXPECT_EQ(lns::member(v, "Caption_1").toString(), "close");
        EXPECT_EQ(lns::member(v, "Info_1").toString(), "contact close");
    }
    // Only the start of the text is fixed here; what follows the blank line is left open. The line
    // ends are "\n\r" in this order, not the usual "\r\n".
    EXPECT_TRUE(window().lblCopyright()->text().startsWith(
        "KT-Fenrik PlugIn\n\rProgramm-Id: 9C4B72053E0A0400\n\rVersion    : 02.00.00\n\r\n\r"));
    // A plain picture of the device: no tool tip anywhere over it.
    auto* image = window().findChild<QWidget*>("ZEVRavlin_QFEN_US");
    // The loop below goes through this pointer, so a null result has to end the test here.
    ASSERT_NE(image, nullptr);
    // findChildren searches recursively by default, so widgets nested deeper in the picture are
    // covered too.
    for (const QWidget* w : image->findChildren<QWidget*>())
        EXPECT_TRUE(w->toolTip().isEmpty()) << w->objectName().toStdString();
}

// Both settings belong to output 2 although their indexes differ. TIMESEC1(2) is its delay because
// index 0 is the send time, while SHAPE_LEVDISC_ON_OFF1(1) is its inversion because that array
// starts with output 1. Both therefore arrive under N:8.
TEST_F(FenrikWindow, EditedSettingsAndSwitchingInputReachTheDevice)
{
    demo.configure();
    // A refused edit ends the test, since the device values checked after Apply would then say
    // nothing.
    ASSERT_TRUE(lns::modifyByExtern(control("TIMESEC1", 2), "2.5"));
    ASSERT_TRUE(lns::modifyByExtern(control("SHAPE_LEVDISC_ON_OFF1", 1), "ST_ON"));
    // Tabs count from 0, so 1 is "DO 1", the page after "Information".
    window().tabData()->setTab(1);
    // Option 1 is the one captioned "A-OFF".
    lnstest::selectorOption(control("SHAPE_SWITCH_4x1", 0), 1)->click();
    // The edits are looked up on the device only after this click, which is the step under test.
    window().cmdApply()->click();
    EXPECT_TRUE(demo.cpValue("N:8/C:0:96").contains("2.5")) << demo.cpValue("N:8/C:0:96").toStdString();
    EXPECT_EQ(demo.cpValue("N:8/C:0:16"), "ST_ON");
    EXPECT_EQ(demo.nvValue(3), text("SHAPE_SWITCH_4x1", 0));
    // The comparison above would also hold if the click had changed nothing and both sides still
    // showed the same old value. This line rules out the switched-on value.
    EXPECT_NE(demo.nvValue(3), "+100.0 1");
    // Read back: a new command shows what the device now holds.
    demo.configure();
    EXPECT_TRUE(text("TIMESEC1", 2).contains("2.5"));
    EXPECT_EQ(text("SHAPE_LEVDISC_ON_OFF1", 1), "ST_ON");
}

TEST_F(FenrikWindow, EveryTextFitsItsControl)
{
    demo.configure();
    // Pictures are saved only on request. qgetenv gives an empty array for an unset variable, so
    // unset and empty both skip the saving, and the check below runs either way.
    if (const QByteArray folder = qgetenv("LNS_WINDOW_PICTURES"); !folder.isEmpty())
        lnstest::saveTabPictures(window(), QString::fromLocal8Bit(folder), QStringLiteral("kt-fenrik"));
    // The texts are collected in a list first, so one failure names all those found and not just
    // the first.
    const QStringList cut = lnstest::textsCutOff(window());
    EXPECT_TRUE(cut.isEmpty()) << cut.size() << " texts cut off:\n" << cut.join('\n').toStdString();
}
