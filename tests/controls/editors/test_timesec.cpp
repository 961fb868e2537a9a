/*
 * Checks the seconds editor, whose raw value counts tenths and reserves 65535 as the invalid
 * value. A value can arrive by assignment, through Modify_byExtern, by typing or from a property
 * bag, and the tests pin down how these routes differ in clamping, colours and events. An
 * assignment warns when it clamps, while the end of an edit clamps without a warning. Typing marks
 * the editor as edited but leaves the raw value alone until EndEdit or a loss of focus. Most tests
 * fix the locale first, since the decimal mark decides how a text is read.
 */
#include "EditorTest.h"
#include "controls/editors/TIMESEC.h"

#include <QLabel>
#include <QTest>

using namespace orvalistest;
using orvalis::TIMESEC;
using Colors = lns::ColorNumber;

namespace {
constexpr Colors Normal = lns::Colors::WindowBackground;
constexpr Colors Warning = lns::Colors::Warning;

// One row of an assignment. A row with change false expects no Change event, even where the raw
// value moved to a limit.
struct TextCase {
    const char* given;
    const char* shown;
    const char* raw;
    Colors back;
    bool change;
};

// Runs each row on a new editor, because unreadable or clamped text would otherwise leave its
// value and background to the next row. The texts go through UTF-8, while the raw values are plain
// digits.
void checkTextCases(const lns::LocaleSettings& locale, const std::vector<TextCase>& cases)
{
    LocaleGuard guard(locale);
    for (const TextCase& c : cases) {
        TIMESEC editor;
        editor.initProperties();
        EditorEvents events(&editor);
        editor.setText(QString::fromUtf8(c.given));
        SCOPED_TRACE(c.given);
        EXPECT_EQ(editor.text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(editor.rawValue(), QString::fromLatin1(c.raw));
        EXPECT_EQ(editor.backColor(), c.back);
        EXPECT_EQ(events.changes, c.change ? QStringList{QString::fromLatin1(c.raw)} : QStringList{});
        EXPECT_TRUE(events.keys.isEmpty());
        EXPECT_EQ(editor.foreColor(), Colors(0)); // Text never marks an edit
    }
}
} // namespace

TEST(TIMESEC, TextUnderPointLocale)
{
    // The text is turned into tenths and rounded before the range is checked. 6553.46 gives
    // 65534.6, rounds to 65535 and so counts as the invalid value, with a Change event; 7000 gives
    // 70000 and is held at 65534 without one. For 12.35 an exact tie would go to the even 124, so
    // the expected 123 shows that its double lies just below the half. The row of twenty nines
    // ends as invalid and is not clamped.
    checkTextCases(pointLocale(), {
        {"12.34", "+12.3", "123", Normal, true},
        {"0.25", "+0.2", "2", Normal, true},    // a tie, to even
        {"0.15", "+0.1", "1", Normal, true},    // just below the half in double precision
        {"12.35", "+12.3", "123", Normal, true},
        {"12,5", "+125.0", "1250", Normal, true}, // a lone grouping mark goes
        {"1.234,5", "+1234.5", "12345", Normal, true},
        {"7000", "+6553.4", "65534", Warning, false},
        {"-1", "+0.0", "0", Warning, false},
        {"6553.5", "+6553.5", "65535", Warning, true},
        {"6553.46", "+6553.5", "65535", Warning, true},
        {"abc", "+6553.5", "65535", Warning, true},
        {"0x10", "+6553.5", "65535", Warning, true},
        {"nan", "+6553.5", "65535", Warning, true},
        {"99999999999999999999", "+6553.5", "65535", Warning, true},
        {" 6553.4 ", "+6553.4", "65534", Normal, true},
    });
}

TEST(TIMESEC, TextUnderCommaLocale)
{
    // With both marks in a text, the last one is the decimal mark, whatever the locale: 1,234.5
    // and 1.234,5 both give 12345 tenths. With a single mark the locale decides, so 12.34 is read
    // as 1234 here.
    checkTextCases(commaLocale(), {
        {"12,34", "+12,3", "123", Normal, true},
        {"12.34", "+1234,0", "12340", Normal, true}, // a lone grouping mark goes
        {"12.5", "+125,0", "1250", Normal, true},
        {"1,234.5", "+1234,5", "12345", Normal, true},
        {"1.234,5", "+1234,5", "12345", Normal, true},
        {"abc", "+6553,5", "65535", Warning, true},
    });
}

TEST(TIMESEC, EmptyTextOnlyResetsTheBackground)
{
    TIMESEC editor;
    editor.initProperties();
    editor.setText(QStringLiteral("7000"));
    ASSERT_EQ(editor.backColor(), Warning);
    EditorEvents events(&editor);
    // The false result goes with an unchanged value: the clamped 6553.4 stays and only its warning
    // colour goes.
    EXPECT_FALSE(editor.setText(QString()));
    EXPECT_EQ(editor.text(), QStringLiteral("+6553.4"));
    EXPECT_EQ(editor.backColor(), Normal);
    EXPECT_TRUE(events.changes.isEmpty());
    EXPECT_TRUE(events.marked.isEmpty());
}

TEST(TIMESEC, ModifyByExternSetsEditedAndRaisesKeyPressOnlyForADifferingText)
{
    LocaleGuard guard(pointLocale());
    TIMESEC editor;
    editor.initProperties();
    editor.setText(QStringLiteral("10"));
    EditorEvents events(&editor);
    EXPECT_TRUE(editor.Modify_byExtern(QStringLiteral("+10.0")));
    EXPECT_TRUE(events.keys.isEmpty());
    EXPECT_TRUE(events.changes.isEmpty());
    EXPECT_EQ(editor.foreColor(), Colors(0));

    // 10 and the shown +10.0 are the same number but different texts, so this counts as an edit.
    // Change is raised with 100 although the raw value was 100 before.
    EXPECT_TRUE(editor.Modify_byExtern(QStringLiteral("10")));
    EXPECT_EQ(editor.text(), QStringLiteral("+10.0"));
    EXPECT_EQ(events.changes, QStringList{QStringLiteral("100")});
    EXPECT_EQ(events.keys, QList<short>{0});
    EXPECT_EQ(editor.foreColor(), Colors(255));
}

TEST(TIMESEC, TypingMarksEditedAndRaisesKeyPress)
{
    LocaleGuard guard(pointLocale());
    TIMESEC editor;
    editor.initProperties();
    // Clamps to +6553.4, which sets the warning background that the typing below must clear. The
    // text also fills all seven places of the field, so a character has to go before another fits.
    editor.setText(QStringLiteral("7000"));
    showAndFocus(&editor);
    EditorEvents events(&editor);
    QTest::keyClick(editor.field(), Qt::Key_End);
    QTest::keyClick(editor.field(), Qt::Key_Backspace);
    QTest::keyClicks(editor.field(), QStringLiteral("2"));
    EXPECT_EQ(events.keys, (QList<short>{8, '2'}));
    EXPECT_EQ(editor.foreColor(), Colors(255));
    EXPECT_EQ(editor.backColor(), Normal);
    EXPECT_EQ(editor.text(), QStringLiteral("+6553.2"));
    EXPECT_TRUE(events.changes.isEmpty());
    EXPECT_EQ(editor.rawValue(), QStringLiteral("65534")); // typing changes no raw value
}

TEST(TIMESEC, RangeLetsSnapAndBoundAndRefuseWhatIsNoNumber)
{
    LocaleGuard guard(pointLocale());
    struct Case { const char* member; QVariant given; double stored; };
    // Limits snap to tenths as values do: 100.06 is 1000.6 tenths and becomes 100.1. A maximum
    // that is too high or negative becomes 6553.4, and a minimum of 5 or -5 becomes 0, the lower
    // end of the type.
    for (const Case& c : {Case{"RangeMax", 100.06, 100.1}, Case{"RangeMax", 7000, 6553.4}, Case{"RangeMax", -1, 6553.4},
                          Case{"RangeMax", QStringLiteral("100.06"), 100.1}, Case{"RangeMin", 5, 0.0},
                          Case{"RangeMin", -5, 0.0}}) {
        TIMESEC editor;
        editor.initProperties();
        EditorEvents events(&editor);
        SCOPED_TRACE(std::string(c.member) + " " + c.given.toString().toStdString());
        EXPECT_TRUE(editor.setProperty(c.member, c.given));
        EXPECT_DOUBLE_EQ(editor.property(c.member).toDouble(), c.stored);
        // Each accepted limit is reported once under its property name, including those that were
        // replaced by the type's limit.
        EXPECT_EQ(events.marked, QStringList{QString::fromLatin1(c.member)});
        EXPECT_EQ(editor.text(), QStringLiteral("+0.0")); // the shown value is not touched
    }
    TIMESEC editor;
    editor.initProperties();
    EditorEvents events(&editor);
    EXPECT_TRUE(editor.setRangeMax(100));
    EXPECT_FALSE(editor.setRangeMax(QStringLiteral("abc")));
    EXPECT_FALSE(editor.setRangeMax(QVariant()));
    EXPECT_EQ(editor.rangeMax().toDouble(), 100.0);
    // Each refusal is reported under the property's name, and the earlier limit of 100 stays in
    // force.
    EXPECT_EQ(events.refused, (QStringList{QStringLiteral("RangeMax"), QStringLiteral("RangeMax")}));
    editor.setText(QStringLiteral("150"));
    EXPECT_EQ(editor.text(), QStringLiteral("+100.0"));
    EXPECT_EQ(editor.backColor(), Warning);
}

TEST(TIMESEC, LeavingTheFieldClampsSilentlyAndReformats)
{
    LocaleGuard guard(pointLocale());
    struct Case { const char* typed; const char* shown; const char* raw; Colors back; };
    // 9999999 is held at 65534 on the normal background, unlike the same clamp in an assignment.
    // 12.25 is 122.5 tenths and goes to the even 122. Text that is no number, and an empty field,
    // become 0, where an assignment would store the invalid value or keep the old one.
    for (const Case& c : {Case{"9999999", "+6553.4", "65534", Normal}, Case{"6553.5", "+6553.5", "65535", Warning},
                          Case{"12.34", "+12.3", "123", Normal}, Case{"12.25", "+12.2", "122", Normal},
                          Case{"xyz", "+0.0", "0", Normal}, Case{"", "+0.0", "0", Normal},
                          Case{"12,5", "+125.0", "1250", Normal}}) {
        SCOPED_TRACE(c.typed);
        TIMESEC editor;
        editor.initProperties();
        // Starts from a value other than 0, so that the rows expecting 0 show a real change and
        // not the start value.
        editor.setText(QStringLiteral("5"));
        showAndFocus(&editor);
        editor.field()->selectAll();
        QTest::keyClick(editor.field(), Qt::Key_Delete);
        QTest::keyClicks(editor.field(), QString::fromLatin1(c.typed));
        // Attached after the typing, so that the empty lists below concern EndEdit alone.
        EditorEvents events(&editor);
        EXPECT_TRUE(editor.EndEdit());
        EXPECT_EQ(editor.text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(editor.rawValue(), QString::fromLatin1(c.raw));
        EXPECT_EQ(editor.backColor(), c.back);
        EXPECT_TRUE(events.changes.isEmpty());
        EXPECT_TRUE(events.keys.isEmpty());
        EXPECT_TRUE(events.marked.isEmpty());
        EXPECT_EQ(editor.foreColor(), Colors(255)); // the edit stays marked
    }
}

TEST(TIMESEC, TheFieldRefusesAnEighthCharacter)
{
    TIMESEC editor;
    editor.initProperties();
    showAndFocus(&editor);
    // The selected start text is overwritten by the first key, which leaves all seven places to
    // the digits typed.
    editor.field()->selectAll();
    QTest::keyClicks(editor.field(), QStringLiteral("12345678"));
    EXPECT_EQ(editor.field()->fieldText(), QStringLiteral("1234567"));
}

TEST(TIMESEC, LosingTheFocusEndsTheEdit)
{
    LocaleGuard guard(pointLocale());
    QWidget window;
    // Both widgets are children of window and are deleted with it, so they need no delete here.
    auto* editor = new TIMESEC(&window);
    auto* other = new QLineEdit(&window);
    other->move(0, 40);
    editor->initProperties();
    window.show();
    window.activateWindow();
    // Without an active window the focus calls below would have no effect, so the test stops here
    // instead of failing later for another reason.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    editor->field()->setFocus();
    editor->field()->selectAll();
    QTest::keyClicks(editor->field(), QStringLiteral("42.25"));
    // Moving the focus is the only trigger here; EndEdit is not called before the checks. 42.25 is
    // 422.5 tenths and goes to the even 422.
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(editor->text(), QStringLiteral("+42.2"));
    EXPECT_EQ(editor->rawValue(), QStringLiteral("422"));
    // The qualified call reads the string held by the line edit itself, so the reformatted text
    // must have reached the field and not just the editor's property.
    EXPECT_EQ(editor->field()->QLineEdit::text(), QStringLiteral("+42.2"));
    EXPECT_FALSE(editor->EndEdit()); // no field of it has the focus now
}

TEST(TIMESEC, PasteUndoAndDeleteAreEditsWithKeyZero)
{
    TIMESEC editor;
    editor.initProperties();
    editor.setText(QStringLiteral("5"));
    showAndFocus(&editor);
    EditorEvents events(&editor);
    QTest::keyClick(editor.field(), Qt::Key_Home);
    // Removes the plus sign of +5.0. A Delete key has no character code to report, hence the 0.
    QTest::keyClick(editor.field(), Qt::Key_Delete);
    EXPECT_EQ(events.keys, QList<short>{0});
    EXPECT_EQ(editor.foreColor(), Colors(255));
    // Clears the edit colour, so that the 255 checked after undo must come from the undo itself.
    editor.setForeColor(0); // the host's Apply
    editor.field()->undo();
    EXPECT_EQ(events.keys, (QList<short>{0, 0}));
    EXPECT_EQ(editor.foreColor(), Colors(255));
    EXPECT_EQ(editor.field()->fieldText(), QStringLiteral("+5.0"));
    editor.field()->insert(QStringLiteral("1")); // as a paste inserts
    EXPECT_EQ(events.keys, (QList<short>{0, 0, 0}));
    // Keys that change nothing are no edit: moving the cursor, Enter.
    QTest::keyClick(editor.field(), Qt::Key_Left);
    QTest::keyClick(editor.field(), Qt::Key_Return);
    EXPECT_EQ(events.keys.size(), 3);
}

TEST(TIMESEC, AHostCanReplaceOrDiscardATypedKey)
{
    TIMESEC editor;
    editor.initProperties();
    showAndFocus(&editor);
    editor.field()->selectAll();
    QTest::keyClick(editor.field(), Qt::Key_Delete);
    // The key is passed by reference and read back after the signal, so the handler has to run
    // directly, as it does between objects of one thread. Of the four keys, 1 and 5 pass
    // unchanged, the comma becomes a point, and x is set to 0 and dropped.
    QObject::connect(&editor, &orvalis::EditorFrame::KeyPress, &editor, [](short& key) {
        if (key == ',')
            key = '.';
        else if (key == 'x')
            key = 0;
    });
    QTest::keyClicks(editor.field(), QStringLiteral("1x,5"));
    EXPECT_EQ(editor.field()->fieldText(), QStringLiteral("1.5"));
}

TEST(TIMESEC, UnitToolTipAndDescriptor)
{
    LocaleGuard guard(commaLocale());
    TIMESEC editor;
    editor.initProperties();
    EXPECT_EQ(editor.property("Unit").toInt(), 107001);
    editor.setProperty("Unit", 39001);
    EXPECT_EQ(editor.unitLabel()->text(), QStringLiteral("\u00B0C"));
    editor.setProperty("Unit", 12345);
    // A number with no known unit is not refused: the label goes empty and the property reads
    // 100000 instead of 12345.
    EXPECT_EQ(editor.unitLabel()->text(), QString());
    EXPECT_EQ(editor.property("Unit").toInt(), 100000);
    editor.show();
    EXPECT_EQ(editor.field()->toolTip(), QStringLiteral("Type Range: 0...6553,4 Type Resolution: 0,1"));
    EXPECT_EQ(editor.property("SNVT_Format").toString(), QStringLiteral("SNVT_time_sec"));
    EXPECT_EQ(editor.property("SNVT_Index").toInt(), 107);

    const QStringList lines = editor.descriptor().split(QStringLiteral("\r\n"));
    // Fourteen lines, each ended by CR LF, and the empty part after the last one.
    ASSERT_EQ(lines.size(), 15);
    EXPECT_TRUE(lines.back().isEmpty()); // every line ends with CR LF
    // Two lines are shorter than the rest, index 11 with 79 characters and index 12 with 73, so a
    // uniform check of 80 would fail.
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(lines[i].size(), i == 11 ? 79 : i == 12 ? 73 : 80) << i;
    // The descriptor keeps 6,553.4 with a decimal point under the comma locale, while the tool tip
    // above follows the locale with 6553,4.
    EXPECT_EQ(lines[7], QStringLiteral("   0...6,553.4          0.1             seconds                  65,535         "));
    EXPECT_EQ(lines[8].trimmed(), QStringLiteral("(0xFFFF)"));
    EXPECT_EQ(lines[8].indexOf(QLatin1Char('(')), 64);
}

TEST(TIMESEC, PropertyBagDefaultsLoadAndSave)
{
    lns::PropertyBag saved;
    {
        TIMESEC editor;
        editor.initProperties();
        editor.writeProperties(saved);
    }
    // A new editor stores only what has no default.
    EXPECT_EQ(saved.names().size(), 2) << saved.names().join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(saved.contains(QStringLiteral("Enabled")));
    EXPECT_TRUE(saved.contains(QStringLiteral("Font")));

    lns::PropertyBag bag{{"RangeMax", 100.0}, {"Text", "+5.0"}, {"UCPT_Name", "NodeObject:x|F:0/C:0:49"},
                         {"UCPT_Kennung", 7}, {"ForeColor", 255}, {"Unit", 39001}, {"Enabled", false}};
    TIMESEC editor;
    // Attached before the load, unlike in the other tests, to show that reading properties raises
    // neither Change nor a change mark.
    EditorEvents events(&editor);
    editor.readProperties(bag);
    EXPECT_EQ(editor.text(), QStringLiteral("+5.0"));
    EXPECT_EQ(editor.rawValue(), QStringLiteral("50"));
    EXPECT_EQ(editor.rangeMax().toDouble(), 100.0);
    // RangeMin is not in the bag, so it takes its default. UCPT_Format is missing as well and
    // comes back as UCPTTimeSec.
    EXPECT_EQ(editor.rangeMin().toDouble(), 0.0);
    EXPECT_EQ(editor.ucptName(), QStringLiteral("NodeObject:x|F:0/C:0:49"));
    EXPECT_EQ(editor.ucptFormat(), QStringLiteral("UCPTTimeSec"));
    EXPECT_EQ(editor.ucptKennung(), QStringLiteral("7"));
    EXPECT_EQ(editor.foreColor(), Colors(255));
    EXPECT_FALSE(editor.fieldEnabled());
    EXPECT_EQ(editor.property("Unit").toInt(), 39001);
    EXPECT_TRUE(events.changes.isEmpty());
    EXPECT_TRUE(events.marked.isEmpty());

    lns::PropertyBag again;
    editor.writeProperties(again);
    // What was loaded must come out again unchanged, and a property left at its default, such as
    // RangeMin, is not written at all.
    for (const char* name : {"RangeMax", "Text", "UCPT_Name", "UCPT_Kennung", "ForeColor", "Unit", "Enabled"})
        EXPECT_EQ(again.read(QString::fromLatin1(name)), bag.read(QString::fromLatin1(name))) << name;
    EXPECT_FALSE(again.contains(QStringLiteral("RangeMin")));

    TIMESEC unreadable;
    unreadable.readProperties(lns::PropertyBag{{"Text", "abc"}});
    // Loading keeps the stored text as it is, whereas assigning abc would show +6553.5. The raw
    // value is the same on both routes.
    EXPECT_EQ(unreadable.text(), QStringLiteral("abc"));
    EXPECT_EQ(unreadable.rawValue(), QStringLiteral("65535")); // taken as the invalid value
}
