/*
 * Tests the whole-number editor from the outside, through its text, limits, step, colours,
 * tooltips and stored properties. EditorEvents records what an editor emits, and a test attaches
 * it after the set-up calls so that its lists hold only the effects of the step under test. Three
 * outcomes are kept apart throughout: a value is accepted, clamped to a limit with the warning
 * look, or refused with the old value kept. Creation and loading through the factory come last,
 * where stored values follow other rules than the setters.
 */
#include "controls/editors/EditorTest.h"
#include "controls/editors/COUNT.h"
#include "controls/editors/ControlFactory.h"
#include "controls/editors/UpDownSpinner.h"

#include "common/PropertyBag.h"

using namespace orvalistest;
using orvalis::COUNT;
using Colors = lns::ColorNumber;

namespace {
constexpr Colors Normal = lns::Colors::WindowBackground;
constexpr Colors Warning = lns::Colors::Warning;

// Expected state after one setText on a fresh editor. With change set, exactly one change event
// carrying raw is expected. A clamped row such as 70000 moves raw to 65535 and still expects no
// change event.
struct TextCase {
    const char* given;
    const char* text; // Text afterwards: the field's own text
    const char* raw;
    Colors back;
    bool change;
};

void checkTextCases(const lns::LocaleSettings& locale, const std::vector<TextCase>& cases)
{
    // The guard has to live as long as the loop, because the texts are read under the locale it
    // sets.
    LocaleGuard guard(locale);
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.given);
        // A new editor for each row keeps the warning colour and value of one case out of the
        // next.
        COUNT editor;
        editor.initProperties();
        EditorEvents events(&editor);
        EXPECT_TRUE(editor.setText(QString::fromLatin1(c.given)));
        EXPECT_EQ(editor.text(), QString::fromLatin1(c.text));
        EXPECT_EQ(editor.rawValue(), QString::fromLatin1(c.raw));
        EXPECT_EQ(editor.backColor(), c.back);
        EXPECT_EQ(events.changes, c.change ? QStringList{QString::fromLatin1(c.raw)} : QStringList{});
        EXPECT_TRUE(events.keys.isEmpty());
        // Text is marked once for clamped values too, so the mark is no sign that a change event
        // was sent.
        EXPECT_EQ(events.marked, QStringList{QStringLiteral("Text")});
    }
}
} // namespace

TEST(COUNT, TextTakesWholeNumbersWithinTheLimits)
{
    checkTextCases(pointLocale(), {
        {"12", "12", "12", Normal, true},
        {"+12", "12", "12", Normal, true},
        {" 12 ", "12", "12", Normal, true},
        {"2.5", "2", "2", Normal, true}, // a fraction rounds, ties to even
        {"3.5", "4", "4", Normal, true},
        {"1,5", "15", "15", Normal, true}, // the locale's grouping mark
        {"0", "0", "0", Normal, true},
        {"65535", "65535", "65535", Normal, true},
        {"70000", "65535", "65535", Warning, false},
        {"-1", "0", "0", Warning, false},
    });
    checkTextCases(commaLocale(), {
        {"2,5", "2", "2", Normal, true},
        {"1.500", "1500", "1500", Normal, true},
    });
}

TEST(COUNT, ShowsTheValueThroughItsPatternWhileUnfocused)
{
    COUNT editor;
    editor.initProperties();
    // The qualified call reads what the line edit displays. The editor's own text() gives the bare
    // 12 where the display has +12.
    EXPECT_EQ(editor.field()->QLineEdit::text(), QStringLiteral("+0"));
    editor.setText(QStringLiteral("12"));
    EXPECT_EQ(editor.text(), QStringLiteral("12"));
    EXPECT_EQ(editor.field()->QLineEdit::text(), QStringLiteral("+12"));
}

// A device window binds every row in one pass: a text that is no number must
// not stop it. The editor keeps its value and shows the warning look.
TEST(COUNT, TextThatIsNoNumberKeepsTheValueAndShowsTheWarningLook)
{
    LocaleGuard guard(pointLocale());
    // 99999999999 consists of digits but is too large to be taken as a number, so it is refused,
    // while 70000 in the table above is clamped.
    for (const char* given : {"abc", "nan", "inf", "0x10", "12abc", "99999999999", "1e3"}) {
        SCOPED_TRACE(given);
        COUNT editor;
        editor.initProperties();
        // Starting from 12 and not from the default 0 shows that the old value is kept and not
        // reset.
        editor.setText(QStringLiteral("12"));
        EditorEvents events(&editor);
        EXPECT_FALSE(editor.setText(QString::fromLatin1(given)));
        EXPECT_EQ(editor.text(), QStringLiteral("12"));
        EXPECT_EQ(editor.rawValue(), QStringLiteral("12"));
        EXPECT_EQ(editor.backColor(), Warning);
        EXPECT_TRUE(events.changes.isEmpty());
        EXPECT_TRUE(events.keys.isEmpty());
        EXPECT_TRUE(events.marked.isEmpty());
        EXPECT_EQ(events.refused, QStringList{QStringLiteral("Text")});
    }
}

TEST(COUNT, EmptyTextOnlyResetsTheBackground)
{
    COUNT editor;
    editor.initProperties();
    // Leaves the editor clamped at 65535 with the warning colour, so the empty text below has
    // something to clear.
    editor.setText(QStringLiteral("70000"));
    EditorEvents events(&editor);
    // False here does not mean refused: neither a mark nor a refusal is recorded, and the value
    // stays. A caller cannot tell the two apart by the return value alone.
    EXPECT_FALSE(editor.setText(QString()));
    EXPECT_EQ(editor.text(), QStringLiteral("65535"));
    EXPECT_EQ(editor.backColor(), Normal);
    EXPECT_TRUE(events.changes.isEmpty());
    EXPECT_TRUE(events.marked.isEmpty());
    EXPECT_TRUE(events.refused.isEmpty());
}

TEST(COUNT, ModifyByExternAppliesADifferingTextAndAnswersFalseForNoNumber)
{
    LocaleGuard guard(pointLocale());
    COUNT editor;
    editor.initProperties();
    editor.setText(QStringLiteral("5"));
    EditorEvents events(&editor);

    // A text equal to the current one counts as success but triggers nothing.
    EXPECT_TRUE(editor.Modify_byExtern(QStringLiteral("5")));
    EXPECT_TRUE(events.keys.isEmpty());

    // The comparison is by text and not by value. +5 is therefore applied although the number
    // stays 5, and it brings a change event, a KeyPress with 0 and the foreground colour 255.
    EXPECT_TRUE(editor.Modify_byExtern(QStringLiteral("+5"))); // differs from the text 5
    EXPECT_EQ(events.changes, QStringList{QStringLiteral("5")});
    EXPECT_EQ(events.keys, QList<short>{0});
    EXPECT_EQ(editor.foreColor(), Colors(255));

    // Undoes the 255 left by the accepted text, so the check below can show that a refused one
    // does not colour the foreground.
    editor.setForeColor(0);
    EXPECT_FALSE(editor.Modify_byExtern(QStringLiteral("abc")));
    EXPECT_EQ(editor.text(), QStringLiteral("5"));
    EXPECT_EQ(editor.backColor(), Warning);
    EXPECT_EQ(editor.foreColor(), Colors(0));
    EXPECT_EQ(events.keys, QList<short>{0}); // no further KeyPress
    EXPECT_EQ(events.changes.size(), 1);
}

TEST(COUNT, RangeLimitsAreRoundedAndBoundedAndReachTheSpinner)
{
    struct Case {
        const char* member;
        QVariant given;
        int stored;
    };
    // A RangeMax below the allowed range goes to 65535 and not to the nearest bound, so -3 does
    // not lock the editor at 0. RangeMin ends at 0 for both 5 and -5. Fractions round with ties to
    // even: 100.5 gives 100 and 101.5 gives 102.
    const Case cases[] = {
        {"RangeMin", 5, 0},      {"RangeMin", -5, 0},       {"RangeMax", 70000, 65535},
        {"RangeMax", -3, 65535}, {"RangeMax", 100.5, 100},  {"RangeMax", 101.5, 102},
        {"RangeMax", QStringLiteral("250"), 250},           {"RangeMax", 1e12, 65535},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.member) + " " + c.given.toString().toStdString());
        COUNT editor;
        editor.initProperties();
        ASSERT_TRUE(editor.setProperty(c.member, c.given));
        EXPECT_EQ(editor.property(c.member), QVariant(c.stored));
        // The spinner keeps its own copy of each limit, which has to agree with the stored
        // property or stepping and typing would have different ranges.
        const int limit = QByteArray(c.member) == "RangeMin" ? editor.spinner()->lower() : editor.spinner()->upper();
        EXPECT_EQ(limit, c.stored);
    }
}

TEST(COUNT, ALimitOrStepThatIsNoNumberIsRefusedAndStays)
{
    COUNT editor;
    editor.initProperties();
    editor.setRangeMax(100);
    editor.setStep(QStringLiteral("5"));
    EditorEvents events(&editor);
    EXPECT_FALSE(editor.setRangeMax(QStringLiteral("abc")));
    // An invalid QVariant is refused like a text that is no number; it is not read as 0.
    EXPECT_FALSE(editor.setRangeMin(QVariant()));
    EXPECT_FALSE(editor.setStep(QStringLiteral("x")));
    EXPECT_EQ(editor.rangeMax(), QVariant(100));
    EXPECT_EQ(editor.step(), QStringLiteral("5"));
    // Refusals are listed under the property name in the order of the calls.
    EXPECT_EQ(events.refused, (QStringList{QStringLiteral("RangeMax"), QStringLiteral("RangeMin"), QStringLiteral("Step")}));
    EXPECT_TRUE(events.marked.isEmpty());
}

TEST(COUNT, TextIsClampedToALoweredRangeMax)
{
    COUNT editor;
    editor.initProperties();
    // The setter runs before the text is given, so 150 is measured against 100 and not against the
    // default 65535.
    editor.setRangeMax(100);
    EditorEvents events(&editor);
    editor.setText(QStringLiteral("150"));
    EXPECT_EQ(editor.text(), QStringLiteral("100"));
    EXPECT_EQ(editor.rawValue(), QStringLiteral("100"));
    EXPECT_EQ(editor.backColor(), Warning);
    EXPECT_TRUE(events.changes.isEmpty());
}

TEST(COUNT, StepIsAWholeNumber)
{
    COUNT editor;
    editor.initProperties();
    EXPECT_EQ(editor.step(), QStringLiteral("1"));
    EXPECT_TRUE(editor.setStep(QStringLiteral("5")));
    EXPECT_EQ(editor.step(), QStringLiteral("5"));
    // The same tie rule as for the text: 2.5 lies between 2 and 3 and goes to the even 2.
    EXPECT_TRUE(editor.setStep(QStringLiteral("2.5")));
    EXPECT_EQ(editor.step(), QStringLiteral("2"));
    EXPECT_TRUE(editor.setStep(QStringLiteral("-3"))); // passed on unchecked
    EXPECT_EQ(editor.spinner()->increment(), -3);
}

TEST(COUNT, EnabledReachesFieldAndSpinner)
{
    COUNT editor;
    editor.initProperties();
    // Qt property names are case-sensitive, so this is the editor's own property and not QWidget's
    // lower-case one.
    editor.setProperty("Enabled", false);
    EXPECT_FALSE(editor.field()->isEnabled());
    EXPECT_FALSE(editor.spinner()->isEnabled());
    EXPECT_FALSE(editor.property("Enabled").toBool());
}

TEST(COUNT, ToolTipsShowTheLimitsAndTheStep)
{
    COUNT editor;
    editor.initProperties();
    editor.setRangeMax(500);
    editor.setStep(QStringLiteral("5"));
    editor.show();
    // The type resolution stays 1 with a step of 5: the step belongs to the spinner, and typed
    // values may be any whole number in the range.
    EXPECT_EQ(editor.field()->toolTip(), QStringLiteral("Type Range: 0...500 Type Resolution: 1"));
    EXPECT_EQ(editor.spinner()->toolTip(), QStringLiteral("Step Range: 5"));
}

TEST(COUNT, IdentityAndDescription)
{
    COUNT editor;
    EXPECT_EQ(editor.property("SNVT_Index").toInt(), 8);
    EXPECT_EQ(editor.property("SNVT_Name").toString(), QStringLiteral("SNVT_count"));
    EXPECT_FALSE(editor.property("Unit").isValid()); // no unit
    EXPECT_EQ(editor.unitLabel(), nullptr);
    const QStringList lines = editor.descriptor().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 6); // five lines, each followed by CR LF
    EXPECT_TRUE(lines[5].isEmpty());
    // The text has 26 characters, and 54 spaces fill it up to the fixed width of 80.
    EXPECT_EQ(lines[3], QStringLiteral(" see LON :  SNVT_count (8)") + QString(54, QLatin1Char(' ')));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(lines[i].size(), 80) << i;
}

TEST(COUNT, NewEditorDefaultsAndSavedProperties)
{
    auto* created = orvalis::createControl(QStringLiteral("Orvalis.COUNT"));
    // Owns the widget from here on, so it is also freed when the assertion below leaves the test
    // early. The cast pointer only borrows it.
    std::unique_ptr<QWidget> owner(created);
    auto* editor = qobject_cast<COUNT*>(created);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->ucptFormat(), QStringLiteral("UCPTCount"));
    EXPECT_EQ(editor->ucptName(), QStringLiteral("UCPTCount_"));
    EXPECT_EQ(editor->ucptKennung(), QStringLiteral("0"));
    EXPECT_EQ(editor->rangeMin(), QVariant(0));
    EXPECT_EQ(editor->rangeMax(), QVariant(65535));
    EXPECT_EQ(editor->rawValue(), QStringLiteral("0"));
    // Before any text is set, text() gives the patterned +0, while the raw value is the plain 0.
    EXPECT_EQ(editor->text(), QStringLiteral("+0"));

    lns::PropertyBag bag;
    editor->writeProperties(bag);
    // Limits, step and text still at their defaults are left out of the bag; they appear once they
    // differ, as the next test shows.
    EXPECT_EQ(bag.names(), (QStringList{QStringLiteral("Enabled"), QStringLiteral("Font")}));
}

TEST(COUNT, LoadTakesStoredLimitsStepAndTextAsTheyAre)
{
    // The setters would turn this RangeMin into 0 and this RangeMax into 65535. Loading skips
    // those bounds, yet the step is still rounded, from 2.5 to 2.
    const lns::PropertyBag bag{{QStringLiteral("RangeMin"), 5},      {QStringLiteral("RangeMax"), 70000},
                               {QStringLiteral("Step"), QStringLiteral("2.5")},
                               {QStringLiteral("Text"), QStringLiteral("12")},
                               {QStringLiteral("UCPT_Name"), QStringLiteral("F:0/C:0:49")}};
    // The factory takes the bare class name as well as the prefixed one used above.
    std::unique_ptr<QWidget> created(orvalis::createControl(QStringLiteral("COUNT"), nullptr, &bag));
    auto* editor = qobject_cast<COUNT*>(created.get());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->spinner()->lower(), 5);     // no bounds when loading
    EXPECT_EQ(editor->spinner()->upper(), 70000);
    EXPECT_EQ(editor->step(), QStringLiteral("2"));
    EXPECT_EQ(editor->text(), QStringLiteral("12"));
    EXPECT_EQ(editor->rawValue(), QStringLiteral("0")); // loading sets no value
    EXPECT_EQ(editor->ucptName(), QStringLiteral("F:0/C:0:49"));

    lns::PropertyBag saved;
    editor->writeProperties(saved);
    EXPECT_EQ(saved.read(QStringLiteral("RangeMin")), QVariant(5));
    // What is saved is the rounded step as an integer, not the text 2.5 that was loaded, so a load
    // and save can change the stored form.
    EXPECT_EQ(saved.read(QStringLiteral("Step")), QVariant(2));
    EXPECT_EQ(saved.read(QStringLiteral("Text")), QVariant(QStringLiteral("12")));
}
