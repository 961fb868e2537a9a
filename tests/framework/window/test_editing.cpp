// Edits through the one handler, Apply writing the edited rows in row order
// with one log line each, failed writes, and Cancel.
#include "WindowFixture.h"

#include "framework/window/Binding.h"
#include "support/FakeEditor.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {

using lns::Answer;
using lnstest::testProfileHooks;

// Every test here starts with a device already bound and an empty call log, so writes() reports
// only what the test's own typing, Apply or Cancel caused.
class EditingTest : public lnstest::WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        configure();
        // Cleared after configure(), because the calls made while binding the device would
        // otherwise be mixed with those of the test.
        os().clearCallLog();
    }
    // Sends real key events, so the edit takes the same path as a user's. Selecting first makes
    // the keys replace the old text: without it "+90.0" would be added to "+60.0".
    void type(int row, const QString& text)
    {
        box(row)->selectAll();
        QTest::keyClicks(box(row), text);
    }
    // The pattern matches NetworkVariable[...] and ConfigProperty[...] entries alike, so one list
    // shows both kinds of write in the order they were made.
    QStringList writes() { return calls(QString()).filter(QStringLiteral("].SetValue(")); }
};

TEST_F(EditingTest, AnEditMarksTheWindowAndHoldsAnInputNv)
{
    EXPECT_FALSE(window().cmdApply()->isEnabled());
    type(2, QStringLiteral("+90.0"));
    EXPECT_EQ(box(2)->foreColor(), lns::Colors::Edited);
    EXPECT_TRUE(window().Modified);
    EXPECT_TRUE(window().cmdApply()->isEnabled());
    EXPECT_TRUE(window().cmdCancel()->isEnabled());
    // Held whatever the monitoring: here it is off.
    window().smnuMonitor(1)->trigger();
    type(0, QStringLiteral("RQ_DISABLED"));
    EXPECT_TRUE(nv(0).UpdateHold());
}

TEST_F(EditingTest, OutputBoxesTakeNoEdits)
{
    QTest::keyClicks(box(1), QStringLiteral("9"));
    EXPECT_EQ(box(1)->text(), QStringLiteral("0"));
    EXPECT_NE(box(1)->foreColor(), lns::Colors::Edited);
    EXPECT_FALSE(window().Modified);
}

TEST_F(EditingTest, ApplyWritesTheEditedRowsInRowOrderWithOneLogLineEach)
{
    // Typed in the order 5, 0, 2 but expected as 0, 2, 5: the write order has to come from the
    // table, not from the order of editing.
    type(5, QStringLiteral("+2.5"));
    type(0, QStringLiteral("RQ_DISABLED"));
    type(2, QStringLiteral("+90.0"));
    window().cmdApply()->click();
    EXPECT_EQ(writes(), (QStringList{"NetworkVariable[nviRequest].SetValue(RQ_DISABLED)",
                                     "ConfigProperty[SCPTmaxSendTime].SetValue(+90.0)",
                                     "ConfigProperty[UCPTOffset].SetValue(+2.5)"}));
    EXPECT_EQ(logLines(), (QStringList{"nviRequest = RQ_DISABLED", "SCPTmaxSendTime = +90.0", "UCPTOffset = +2.5"}));
    EXPECT_EQ(cpValue(QStringLiteral("F:0/C:0:49")), QStringLiteral("+90.0"));
    EXPECT_FALSE(nv(0).UpdateHold());
    for (int row : {0, 2, 5})
        EXPECT_EQ(box(row)->foreColor(), lns::Colors::ButtonText) << row;
    EXPECT_EQ(window().table()[2].LastValue, QStringLiteral("+90.0"));
    EXPECT_FALSE(window().Modified);
    EXPECT_FALSE(window().cmdApply()->isEnabled());
    // Nothing edited: nothing written, even with a red box.
    box(2)->setForeColor(lns::Colors::Edited);
    // Calls the handler directly, since cmdApply is disabled by now and click() on a disabled
    // button does nothing.
    window().cmdApply_Click();
    EXPECT_TRUE(writes().isEmpty());
}

TEST_F(EditingTest, AFailedWriteWithIgnoreStaysEditedAndKeepsItsErrorLine)
{
    // The fault strikes only the first write of this property, which is why the second Apply below
    // succeeds without disarming anything.
    os().injectFault({"ConfigProperty.SetValue", "SCPTmaxSendTime", 1, 4711, "device busy"});
    type(2, QStringLiteral("+90.0"));
    type(5, QStringLiteral("+2.5"));
    // Queued before Apply, because the message box is answered while cmdApply_Click() is still
    // running.
    process.boxes.answer(Answer::Ignore);
    window().cmdApply_Click();
    ASSERT_EQ(process.boxes.shown.size(), 1);
    const lns::MessageBoxRequest& b = process.boxes.shown[0];
    EXPECT_EQ(b.text, QStringLiteral("Error updating SCPTmaxSendTime\r\ndevice busy"));
    EXPECT_EQ(b.title, QStringLiteral("fMain cmdApply_Click"));
    EXPECT_EQ(b.icon, lns::Icon::Information);
    EXPECT_EQ(b.buttons, lns::Buttons::AbortRetryIgnore);
    // For the failed row the log gets the error text instead of a "name = value" line. Row 5 is
    // still written, so Ignore skips one row and does not end the run.
    EXPECT_EQ(logLines(), (QStringList{"device busy", "UCPTOffset = +2.5"}));
    EXPECT_EQ(box(2)->foreColor(), lns::Colors::Edited);
    // LastValue follows successful writes only. The box shows +90.0 in the edited colour while the
    // table still holds the device's +60.0.
    EXPECT_EQ(window().table()[2].LastValue, QStringLiteral("+60.0"));
    EXPECT_TRUE(window().Modified);
    EXPECT_TRUE(window().cmdApply()->isEnabled());
    EXPECT_EQ(box(5)->foreColor(), lns::Colors::ButtonText);
    // Applied again, the row goes through.
    window().cmdApply_Click();
    EXPECT_EQ(cpValue(QStringLiteral("F:0/C:0:49")), QStringLiteral("+90.0"));
    EXPECT_FALSE(window().Modified);
}

TEST_F(EditingTest, RetryWritesAgainAndAbortLeavesTheRestEdited)
{
    os().injectFault({"NetworkVariable.SetValue", "nviRequest", 1, 4711, "device busy"});
    type(0, QStringLiteral("RQ_DISABLED"));
    type(2, QStringLiteral("+90.0"));
    process.boxes.answer(Answer::Retry);
    window().cmdApply_Click();
    // Three lines for two rows: the first attempt leaves its error in the log even though Retry
    // then succeeds.
    EXPECT_EQ(logLines(), (QStringList{"device busy", "nviRequest = RQ_DISABLED", "SCPTmaxSendTime = +90.0"}));

    // The first fault was used up by the attempt before Retry, so it has to be armed again for the
    // Abort half.
    os().injectFault({"NetworkVariable.SetValue", "nviRequest", 1, 4711, "device busy"});
    type(0, QStringLiteral("RQ_NORMAL"));
    type(2, QStringLiteral("+70.0"));
    process.boxes.answer(Answer::Abort);
    window().cmdApply_Click();
    EXPECT_EQ(box(0)->foreColor(), lns::Colors::Edited);
    EXPECT_EQ(box(2)->foreColor(), lns::Colors::Edited);
    // Row 0 fails and Abort ends the run before row 2 is tried. The property therefore keeps +90.0
    // from the first half instead of taking +70.0.
    EXPECT_EQ(cpValue(QStringLiteral("F:0/C:0:49")), QStringLiteral("+90.0"));
    EXPECT_TRUE(window().Modified);
    EXPECT_TRUE(nv(0).UpdateHold());
}

TEST_F(EditingTest, CancelRestoresTheDevicesValueAndReleasesTheHold)
{
    type(2, QStringLiteral("+90.0"));
    type(0, QStringLiteral("RQ_DISABLED"));
    window().cmdCancel()->click();
    EXPECT_EQ(box(2)->text(), QStringLiteral("+60.0"));
    EXPECT_EQ(box(0)->text(), QStringLiteral("RQ_NORMAL"));
    EXPECT_EQ(box(2)->foreColor(), lns::Colors::ButtonText);
    EXPECT_FALSE(nv(0).UpdateHold());
    EXPECT_FALSE(window().Modified);
    EXPECT_FALSE(window().cmdCancel()->isEnabled());
    EXPECT_TRUE(writes().isEmpty());
    EXPECT_EQ(cpValue(QStringLiteral("F:0/C:0:49")), QStringLiteral("+60.0"));
}

TEST_F(EditingTest, ApplyEndsTheFocusedEditorsEditAndWritesItByName)
{
    // The hook runs during configure(), and SetUp() has already configured once, so the second
    // configure() below is what moves row 5 onto the editor.
    testProfileHooks().bind = [](fw::fMain& w, const lns::AppDevice&) {
        fw::moveRowToEditor(w.table()[5], w.control(QStringLiteral("FAKE1"), 0));
    };
    configure();
    // The editor can take the focus only when its tab is selected and its window is shown and
    // active. The ASSERT on focusWidget() stops the test if that setup did not work.
    window().tabData()->setTab(1);
    window().show();
    QApplication::setActiveWindow(&window());
    auto* editor = qobject_cast<lnstest::FakeEditor*>(window().control(QStringLiteral("FAKE1"), 0));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("+1.5"));
    editor->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), editor);
    editor->userTypes(QStringLiteral("+3.0"));
    EXPECT_TRUE(window().Modified);
    window().cmdApply_Click();   // a button click that does not take the focus
    EXPECT_EQ(editor->endEdits, 1);
    EXPECT_EQ(cpValue(QStringLiteral("N:3/C:3:6")), QStringLiteral("+3.0"));
    EXPECT_EQ(editor->foreColor(), lns::Colors::ButtonText);
    EXPECT_EQ(logLines(), QStringList{QStringLiteral("UCPTOffset = +3.0")});
}

TEST_F(EditingTest, ADeviceCommandDropsThePreviousDevicesEdits)
{
    type(0, QStringLiteral("RQ_DISABLED"));
    type(2, QStringLiteral("+90.0"));
    configure(QStringLiteral("Floor1/Hall"));
    // nv(0) without a path still means the device configured first. Its hold and monitor tag must
    // be gone, or it would stay tied to a window that now shows another device.
    EXPECT_FALSE(nv(0).UpdateHold());
    EXPECT_EQ(nv(0).MonitorTag(), 0);
    EXPECT_FALSE(window().Modified);
    EXPECT_EQ(box(2)->foreColor(), lns::Colors::ButtonText);
    // Called directly because nothing is marked as edited. The +90.0 typed for the first device
    // must not reach Floor1/Hall, which keeps its +60.0.
    window().cmdApply_Click();
    EXPECT_EQ(cpValue(QStringLiteral("F:0/C:0:49"), QStringLiteral("Floor1/Hall")), QStringLiteral("+60.0"));
    // The tag is the row number plus one, so row 0 of the new device carries 1 and 0 can mean "not
    // monitored".
    EXPECT_EQ(nv(0, QStringLiteral("Floor1/Hall")).MonitorTag(), 1);
}

} // namespace
