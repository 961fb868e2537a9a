#include "EditorTest.h"
#include "controls/editors/TIMESEC.h"

#include <QTest>

using namespace orvalistest;
using orvalis::TIMESEC;
using Colors = lns::ColorNumber;

namespace {
constexpr Colors Normal = lns::Colors::WindowBackground;
constexpr Colors Warning = lns::Colors::Warning;

struct TextCase {
    const char* given;
    const char* shown;
    const char* raw;
    Colors back;
    bool change;
};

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
