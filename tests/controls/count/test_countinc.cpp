/*
 * Drives COUNTINC editors through direct calls, without showing a window, and checks what they
 * store, show and report. The text tables run through one helper, which installs a locale, builds
 * a fresh editor for each row and attaches an EditorEvents recorder just before the text under
 * test is set. The other tests cover input handed in by Modify_byExtern, the bounding of the range
 * limits, and the state of a newly initialised editor.
 */
#include "controls/editors/EditorTest.h"
#include "controls/editors/COUNTINC.h"
#include "controls/editors/UpDownSpinner.h"

using namespace orvalistest;
using orvalis::COUNTINC;
using Colors = lns::ColorNumber;

namespace {
constexpr Colors Normal = lns::Colors::WindowBackground;
constexpr Colors Warning = lns::Colors::Warning;

struct TextCase {
    const char* given;
    const char* text;
    const char* raw;
    Colors back;
    bool change;
};

void checkTextCases(const lns::LocaleSettings& locale, const std::vector<TextCase>& cases)
{
    LocaleGuard guard(locale);
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.given);
        COUNTINC editor;
        editor.initProperties();
        // A new editor already shows +0, so starting from 7 proves that a row ending in 0 really
        // wrote it. The recorder is attached after this call and so does not hold the 7.
        editor.setText(QStringLiteral("7"));
        EditorEvents events(&editor);
        EXPECT_TRUE(editor.setText(QString::fromLatin1(c.given)));
        EXPECT_EQ(editor.text(), QString::fromLatin1(c.text));
        EXPECT_EQ(editor.rawValue(), QString::fromLatin1(c.raw));
        EXPECT_EQ(editor.backColor(), c.back);
        // A clamped number raises no Change, while a text that is no number raises one with raw
        // value 0. Text is marked as changed once in either case.
        EXPECT_EQ(events.changes, c.change ? QStringList{QString::fromLatin1(c.raw)} : QStringList{});
        EXPECT_EQ(events.marked, QStringList{QStringLiteral("Text")});
        EXPECT_TRUE(events.refused.isEmpty());
    }
}
} // namespace

TEST(COUNTINC, TextTakesNumbersWithEitherMarkAndNeverFails)
{
    // Halves go to the even neighbour: 2.5 gives 2 here, and under the comma locale both 1,5 and
    // 2,5 give 2. The twenty-digit number is taken as no number and becomes 0, not clamped as
    // 40000 is.
    checkTextCases(pointLocale(), {
        {"12", "12", "12", Normal, true},
        {"-5", "-5", "-5", Normal, true},
        {"2.5", "2", "2", Normal, true},
        {"12,5", "125", "125", Normal, true}, // a lone grouping mark goes
        {"-40000", "-32768", "-32768", Warning, false}, // the clamped limit in the pattern
        {"40000", "+32767", "32767", Warning, false},
        {"abc", "+0", "0", Warning, true},
        {"nan", "+0", "0", Warning, true},
        {"99999999999999999999", "+0", "0", Warning, true},
    });
    checkTextCases(commaLocale(), {
        {"1,5", "2", "2", Normal, true},
        {"2,5", "2", "2", Normal, true},
        {"1.234,5", "1234", "1234", Normal, true},
    });
}

TEST(COUNTINC, ModifyByExternNeverFails)
{
    COUNTINC editor;
    editor.initProperties();
    EditorEvents events(&editor);
    EXPECT_TRUE(editor.Modify_byExtern(QStringLiteral("abc")));
    EXPECT_EQ(events.changes, QStringList{QStringLiteral("0")});
    EXPECT_EQ(events.keys, QList<short>{0});
    EXPECT_EQ(editor.foreColor(), Colors(255));
}

TEST(COUNTINC, RangeLimitsAreBoundedToTheTypeRangeContainingZero)
{
    struct Case {
        const char* member;
        QVariant given;
        int stored;
    };
    // A limit that would shut out zero falls back to the type's own: a minimum of 5 becomes -32768
    // and a maximum of -1 becomes 32767.
    const Case cases[] = {
        {"RangeMin", 5, -32768},     {"RangeMin", -100, -100},   {"RangeMin", -40000, -32768},
        {"RangeMin", -10.5, -10},    {"RangeMax", -1, 32767},    {"RangeMax", 40000, 32767},
        {"RangeMax", 100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.member) + " " + c.given.toString().toStdString());
        COUNTINC editor;
        editor.initProperties();
        // QObject::setProperty returns false for a name that is not a declared property, so a
        // misspelt member stops here instead of passing as a dynamic property.
        ASSERT_TRUE(editor.setProperty(c.member, c.given));
        EXPECT_EQ(editor.property(c.member), QVariant(c.stored));
    }
}

TEST(COUNTINC, NewEditorAndDescription)
{
    COUNTINC editor;
    editor.initProperties();
    EXPECT_EQ(editor.spinner()->lower(), -32768);
    EXPECT_EQ(editor.spinner()->upper(), 32767);
    EXPECT_EQ(editor.text(), QStringLiteral("+0"));
    EXPECT_EQ(editor.ucptFormat(), QStringLiteral("UCPTCountINC"));
    EXPECT_EQ(editor.ucptName(), QStringLiteral("UCPTCountINC_"));
    EXPECT_EQ(editor.property("SNVT_Index").toInt(), 9);
    EXPECT_EQ(editor.property("SNVT_Name").toString(), QStringLiteral("SNVT_count_inc"));
    editor.setText(QStringLiteral("-5"));
    // The qualified call reads what the line edit itself holds, where a positive number carries
    // its sign: 5 is held there as +5.
    EXPECT_EQ(editor.field()->QLineEdit::text(), QStringLiteral("-5"));
    editor.setText(QStringLiteral("5"));
    EXPECT_EQ(editor.field()->QLineEdit::text(), QStringLiteral("+5"));

    const QStringList lines = editor.descriptor().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 6);
    // The padding is a fixed 54 blanks after 29 characters of text, which makes 83.
    EXPECT_EQ(lines[3], QStringLiteral(" see LON :  SNVT_count_inc(9)") + QString(54, QLatin1Char(' ')));
    EXPECT_EQ(lines[3].size(), 83);

    lns::PropertyBag bag;
    editor.writeProperties(bag);
    EXPECT_FALSE(bag.contains(QStringLiteral("RangeMin")));
    EXPECT_FALSE(bag.contains(QStringLiteral("RangeMax")));
}
