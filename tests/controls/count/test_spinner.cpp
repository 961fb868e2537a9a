// The spinner and the field of the count editors, driven as a user does:
// clicks on the arrows, typing, and leaving the field.
#include "controls/editors/EditorTest.h"
#include "controls/count/EditorHost.h"
#include "controls/editors/COUNT.h"
#include "controls/editors/COUNTINC.h"
#include "controls/editors/UpDownSpinner.h"

#include <QToolButton>

using namespace orvalistest;
using orvalis::COUNT;
using Colors = lns::ColorNumber;

namespace {
// A click goes to the arrow button as a mouse event, so the test runs through the same signal path
// as a user's click and not through a setter.
void clickUp(COUNT* editor) { QTest::mouseClick(editor->spinner()->upButton(), Qt::LeftButton); }
void clickDown(COUNT* editor) { QTest::mouseClick(editor->spinner()->downButton(), Qt::LeftButton); }
} // namespace

TEST(CountSpinner, EachClickThatChangesTheValueIsOneEditWithoutChange)
{
    EditorHost<COUNT> host;
    host.window.show();
    COUNT* editor = host.editor;
    EditorEvents events(editor);
    clickUp(editor);
    clickUp(editor);
    EXPECT_EQ(editor->text(), QStringLiteral("2"));
    EXPECT_EQ(editor->spinner()->value(), 2);
    // Each click is reported as a KeyPress with key 0, since no key was typed.
    EXPECT_EQ(events.keys, (QList<short>{0, 0}));
    EXPECT_TRUE(events.changes.isEmpty());
    EXPECT_EQ(editor->rawValue(), QStringLiteral("0")); // spinning sets no raw value
    EXPECT_EQ(editor->foreColor(), Colors(255));
}

TEST(CountSpinner, StepsByTheIncrementAndStopsAtTheLimits)
{
    EditorHost<COUNT> host;
    host.window.show();
    COUNT* editor = host.editor;
    editor->setRangeMax(12);
    editor->setStep(QStringLiteral("5"));
    EditorEvents events(editor);
    // With a step of 5 the value goes 0, 5, 10, 12. The last step is cut short by the limit but
    // still counts as an edit, which makes three key reports.
    clickUp(editor);
    EXPECT_EQ(editor->text(), QStringLiteral("5"));
    clickUp(editor);
    clickUp(editor); // 15 is beyond the limit: stops at 12
    EXPECT_EQ(editor->text(), QStringLiteral("12"));
    clickUp(editor); // at the limit: nothing changes, nothing is reported
    EXPECT_EQ(events.keys.size(), 3);
    // The way down starts from the limit and not from a multiple of the step: 12, 7, 2, 0. These
    // three edits bring the count to 6, and a further click at 0 adds none.
    clickDown(editor);
    clickDown(editor);
    clickDown(editor);
    EXPECT_EQ(editor->text(), QStringLiteral("0"));
    EXPECT_EQ(events.keys.size(), 6);
    clickDown(editor);
    EXPECT_EQ(events.keys.size(), 6);
}

TEST(CountSpinner, AClickStepsFromTheNumberTheFieldHolds)
{
    EditorHost<COUNT> host;
    host.window.show();
    host.editor->setText(QStringLiteral("12"));
    EXPECT_EQ(host.editor->spinner()->value(), 0); // Text does not touch the spinner
    // The spinner still holds 0, so stepping from its own value would give 1. The result 13 shows
    // that the number in the field is taken over before the step.
    clickUp(host.editor);
    EXPECT_EQ(host.editor->text(), QStringLiteral("13"));
    EXPECT_EQ(host.editor->rawValue(), QStringLiteral("12"));
}

TEST(CountSpinner, TypingIsLimitedToSixCharacters)
{
    EditorHost<COUNT> host;
    ASSERT_TRUE(host.focus(host.editor->field()));
    EditorEvents events(host.editor);
    host.typeOver(host.editor->field(), QStringLiteral("1234567"));
    EXPECT_EQ(host.editor->text(), QStringLiteral("123456"));
    EXPECT_EQ(events.keys.size(), 7); // every key is reported, also the refused one
    EXPECT_TRUE(events.changes.isEmpty());
}

TEST(CountSpinner, LeavingTheFieldClampsAndHandsTheNumberToTheSpinner)
{
    EditorHost<COUNT> host;
    // Gives the raw value a known number other than the clamped one, so the check below can tell
    // that leaving the field did not touch it.
    host.editor->setText(QStringLiteral("7"));
    ASSERT_TRUE(host.focus(host.editor->field()));
    EditorEvents events(host.editor);
    host.typeOver(host.editor->field(), QStringLiteral("99999"));
    host.leave();
    // text() gives the number without a sign, while the line edit itself holds +65535, as the last
    // check shows.
    EXPECT_EQ(host.editor->text(), QStringLiteral("65535"));
    EXPECT_EQ(host.editor->spinner()->value(), 65535);
    EXPECT_EQ(host.editor->rawValue(), QStringLiteral("7")); // leaving sets no raw value
    EXPECT_EQ(host.editor->backColor(), lns::Colors::WindowBackground);
    EXPECT_TRUE(events.changes.isEmpty());
    EXPECT_EQ(host.editor->field()->QLineEdit::text(), QStringLiteral("+65535"));
}

TEST(CountSpinner, LeavingAnEmptiedFieldShowsZero)
{
    for (const char* typed : {"", "abc"}) {
        SCOPED_TRACE(typed);
        EditorHost<COUNT> host;
        host.editor->setText(QStringLiteral("7"));
        ASSERT_TRUE(host.focus(host.editor->field()));
        host.typeOver(host.editor->field(), QString::fromLatin1(typed));
        // Attached after the typing, so the keys of "abc" are not counted and only signals raised
        // by leaving would appear.
        EditorEvents events(host.editor);
        host.leave();
        EXPECT_EQ(host.editor->text(), QStringLiteral("+0"));
        // Here the raw value does change, from 7 to 0. An input that is no number resets it,
        // whereas a typed number, even a clamped one, leaves it alone.
        EXPECT_EQ(host.editor->rawValue(), QStringLiteral("0"));
        EXPECT_TRUE(events.changes.isEmpty());
        EXPECT_TRUE(events.keys.isEmpty());
    }
}

TEST(CountSpinner, COUNTINCStepsBelowZero)
{
    EditorHost<orvalis::COUNTINC> host;
    host.window.show();
    // Three clicks meet a minimum of -2: the value goes to -1 and -2, and the third click has no
    // effect.
    host.editor->setRangeMin(-2);
    QTest::mouseClick(host.editor->spinner()->downButton(), Qt::LeftButton);
    QTest::mouseClick(host.editor->spinner()->downButton(), Qt::LeftButton);
    QTest::mouseClick(host.editor->spinner()->downButton(), Qt::LeftButton);
    EXPECT_EQ(host.editor->text(), QStringLiteral("-2"));
    EXPECT_EQ(host.editor->field()->QLineEdit::text(), QStringLiteral("-2"));
}
