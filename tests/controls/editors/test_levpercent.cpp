/*
 * Checks how the percent editor turns text into a count of raw steps, rounds and bounds it, and
 * shows it again. Two table-driven helpers carry most of the cases: one assigns the text from
 * code, the other types it into the focused field and then ends the edit. Both fix the locale
 * first, build a fresh editor for each row and attach the event recorder just before the step
 * under test. The remaining tests cover the range properties, the start values, the tool tip and
 * descriptor texts, and changes made through Modify_byExtern.
 */
#include "EditorTest.h"
#include "controls/editors/LEVPERCENT.h"

#include <QTest>

using namespace orvalistest;
using orvalis::LEVPERCENT;
using Colors = lns::ColorNumber;

namespace {
constexpr Colors Normal = lns::Colors::WindowBackground;
constexpr Colors Warning = lns::Colors::Warning;

// One row of a text assignment. With change set, a single Change event carrying raw is expected;
// without it, no Change event at all, even if the shown text moved to a limit.
struct Case {
    const char* given;
    const char* shown;
    const char* raw;
    Colors back;
    bool change;
};

// The recorder is attached after initProperties, so events.changes holds just what setText raised.
// The locale is fixed before the first editor exists, because reading and showing a number both
// depend on the decimal mark.
void checkText(const lns::LocaleSettings& locale, const std::vector<Case>& cases)
{
    LocaleGuard guard(locale);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        LEVPERCENT editor;
        editor.initProperties();
        EditorEvents events(&editor);
        editor.setText(QString::fromLatin1(c.given));
        EXPECT_EQ(editor.text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(editor.rawValue(), QString::fromLatin1(c.raw));
        EXPECT_EQ(editor.backColor(), c.back);
        EXPECT_EQ(events.changes, c.change ? QStringList{QString::fromLatin1(c.raw)} : QStringList{});
    }
}

struct LeaveCase {
    const char* given;
    const char* shown;
    const char* raw;
    Colors back;
};

// Reaches a value the way a user does: empty the focused field, type the characters, end the edit.
// LeaveCase has no change flag because ending an edit is expected to raise no Change event in any
// row.
void checkLeaving(const lns::LocaleSettings& locale, const std::vector<LeaveCase>& cases)
{
    LocaleGuard guard(locale);
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.given);
        LEVPERCENT editor;
        editor.initProperties();
        showAndFocus(&editor);
        editor.field()->selectAll();
        QTest::keyClick(editor.field(), Qt::Key_Delete);
        QTest::keyClicks(editor.field(), QString::fromLatin1(c.given));
        // Attached only now, so the key events of the typing above are not recorded and the empty
        // lists below speak for EndEdit alone.
        EditorEvents events(&editor);
        editor.EndEdit();
        EXPECT_EQ(editor.text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(editor.rawValue(), QString::fromLatin1(c.raw));
        EXPECT_EQ(editor.backColor(), c.back);
        EXPECT_TRUE(events.changes.isEmpty());
        EXPECT_TRUE(events.keys.isEmpty());
    }
}
} // namespace

TEST(LEVPERCENT, TextUnderPointLocale)
{
    // One step is 0.005, so 12.3456 is 2469.12 steps and becomes 2469, shown as 12.345. Ties go to
    // the even step: 50.0025 is 10000.5 steps and gives 10000, 0.0075 is 1.5 steps and gives 2.
    // 163.84 is held at the top value, 32766, without a Change event. 163.8349 is 32766.98 steps
    // and rounds to 32767, the invalid value, which is stored and does raise Change; unreadable
    // text ends there too.
    checkText(pointLocale(), {
        {"12.3456", "+12.345", "2469", Normal, true},
        {"-5", "-5.0", "-1000", Normal, true},
        {"50.0025", "+50.0", "10000", Normal, true},
        {"0.0075", "+0.01", "2", Normal, true},
        {"163.84", "+163.83", "32766", Warning, false},
        {"-163.84", "-163.84", "-32768", Normal, true},
        {"-200", "-163.84", "-32768", Warning, false},
        {"163.8349", "+163.835", "32767", Warning, true},
        {"abc", "+163.835", "32767", Warning, true},
        {"-0.001", "+0.0", "0", Normal, true},
    });
}

TEST(LEVPERCENT, TextUnderCommaLocale)
{
    // In 1.5,25 the point is dropped as a grouping mark and the comma is the decimal mark: 15.25 /
    // 0.005 gives 3050.
    checkText(commaLocale(), {
        {"12,3456", "+12,345", "2469", Normal, true},
        {"12.3456", "+163,83", "32766", Warning, false}, // a lone grouping mark goes: 123456
        {"1.5,25", "+15,25", "3050", Normal, true},
        {"-5", "-5,0", "-1000", Normal, true},
    });
}

TEST(LEVPERCENT, RangeLets)
{
    struct Case { const char* member; double given; double stored; };
    // A positive minimum or a negative maximum is accepted but replaced by the type's own limit,
    // while a maximum of 0 is kept. -50.0025 is -10000.5 steps and snaps to the even -10000, which
    // is -50.0.
    for (const Case& c : {Case{"RangeMin", 1, -163.84}, Case{"RangeMin", -50.0025, -50.0}, Case{"RangeMin", -200, -163.84},
                          Case{"RangeMax", -1, 163.83}, Case{"RangeMax", 100, 100}, Case{"RangeMax", 0, 0}}) {
        SCOPED_TRACE(std::string(c.member) + " " + std::to_string(c.given));
        LEVPERCENT editor;
        editor.initProperties();
        EXPECT_TRUE(editor.setProperty(c.member, c.given));
        EXPECT_DOUBLE_EQ(editor.property(c.member).toDouble(), c.stored);
    }
    LocaleGuard guard(pointLocale());
    LEVPERCENT editor;
    editor.initProperties();
    // The narrower maximum replaces 163.83 as the bound: 200 is held at 100.0, again with the
    // warning colour and no Change event.
    editor.setRangeMax(100);
    EditorEvents events(&editor);
    editor.setText(QStringLiteral("200"));
    EXPECT_EQ(editor.text(), QStringLiteral("+100.0"));
    EXPECT_EQ(editor.backColor(), Warning);
    EXPECT_TRUE(events.changes.isEmpty());
}

TEST(LEVPERCENT, LeavingTheFieldShowsTheGridValueAsPlainText)
{
    // Ending an edit shows the plain number, 12.345 or -5, where an assignment shows +12.345 or
    // -5.0. 200 is held at 163.83 on the normal background, without the warning an assignment
    // gives. Text that is no number becomes 0 here, not the invalid value, and is then shown in
    // the signed form.
    checkLeaving(pointLocale(), {
        {"12.3456", "12.345", "2469", Normal},
        {"0", "0", "0", Normal},
        {"-5", "-5", "-1000", Normal},
        {"163.835", "163.835", "32767", Warning},
        {"200", "163.83", "32766", Normal},
        {"xyz", "+0.0", "0", Normal},
    });
    checkLeaving(commaLocale(), {
        {"12,3456", "12,345", "2469", Normal},
        {"-0,5", "-0,5", "-100", Normal},
    });
}

TEST(LEVPERCENT, NewEditorToolTipAndDescriptor)
{
    LocaleGuard guard(pointLocale());
    LEVPERCENT editor;
    editor.initProperties();
    EXPECT_EQ(editor.text(), QStringLiteral("+0.0"));
    EXPECT_EQ(editor.rawValue(), QStringLiteral("0"));
    EXPECT_EQ(editor.property("Unit").toInt(), 81001);
    EXPECT_EQ(editor.property("SNVT_Name").toString(), QStringLiteral("SNVT_lev_percent"));
    EXPECT_EQ(editor.property("SNVT_Index").toInt(), 81);
    EXPECT_EQ(editor.ucptFormat(), QStringLiteral("UCPTLevPercent"));
    EXPECT_EQ(editor.ucptName(), QStringLiteral("UCPTLevPercent_"));
    editor.show();
    EXPECT_EQ(editor.field()->toolTip(),
              QStringLiteral("Type Range: -163.84...163.83 Type Resolution: 0.005 Invalid Value: 163.835"));
    // One blank and 79 underscores make the 80 columns that the loop at the end expects of each
    // line.
    const QString ruler = QLatin1Char(' ') + QString(79, QLatin1Char('_'));
    EXPECT_EQ(editor.descriptor(),
              ruler + "\r\n"
                  + QStringLiteral(" SCPT/UCPT   Index   Measurement         Type Category          Type Size       \r\n")
                  + ruler + "\r\n"
                  + QStringLiteral(" see LON :  SNVT_lev_percent (81)                                               \r\n")
                  + ruler + "\r\n");
    for (const QString& line : editor.descriptor().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        EXPECT_EQ(line.size(), 80);
}

TEST(LEVPERCENT, ModifyByExternOfAnEqualValueRaisesNothing)
{
    LocaleGuard guard(pointLocale());
    LEVPERCENT editor;
    editor.initProperties();
    editor.setText(QStringLiteral("-5"));
    EditorEvents events(&editor);
    // The comparison is with the shown text, -5.0, and not with the -5 that was assigned.
    EXPECT_TRUE(editor.Modify_byExtern(QStringLiteral("-5.0")));
    EXPECT_TRUE(events.keys.isEmpty());
    EXPECT_TRUE(events.changes.isEmpty());
    EXPECT_TRUE(editor.Modify_byExtern(QStringLiteral("7,5"))); // normalised: 75
    EXPECT_EQ(editor.text(), QStringLiteral("+75.0"));
    // An accepted change from outside counts as an edit: one KeyPress with code 0, and the text
    // colour 255.
    EXPECT_EQ(events.keys, QList<short>{0});
    EXPECT_EQ(editor.foreColor(), Colors(255));
    EXPECT_FALSE(editor.Modify_byExtern(QString())); // nothing to take
    EXPECT_EQ(events.refused, QStringList{QStringLiteral("Modify_byExtern")});
    EXPECT_EQ(events.keys.size(), 1);
}
