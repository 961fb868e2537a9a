// Values an outside party hands an editor from a file, beside the same texts
// handed on otherwise: a file's number reads with either decimal mark, and an
// empty value is an empty Text; everything else keeps the Text rule.
#include "EditorTest.h"
#include "controls/editors/LEVPERCENT.h"
#include "controls/editors/STRASC.h"
#include "controls/editors/TIMESEC.h"

using namespace orvalistest;
using Colors = lns::ColorNumber;

namespace {

struct ExternCase {
    const char* given;
    bool fromFile;
    const char* underPoint;  // the editor's Text afterwards, from +5.0
    const char* underComma;
};

} // namespace

TEST(FileValues, AFileNumberReadsWithEitherMarkATextByTheTextRule)
{
    const ExternCase cases[] = {
        {"+12,5", true, "+12.5", "+12,5"},
        {"+12.5", true, "+12.5", "+12,5"},
        {"0,25", true, "+0.2", "+0,2"},       // snapped as Text snaps it
        {"1.234,5", true, "+1234.5", "+1234,5"}, // two marks: the Text rule
        {"+12,5", false, "+125.0", "+12,5"},  // the Text rule: "," groups under "."
        {"+12.5", false, "+12.5", "+125,0"},
    };
    for (const auto& [locale, comma] : {std::pair{pointLocale(), false}, std::pair{commaLocale(), true}}) {
        LocaleGuard guard(locale);
        for (const ExternCase& c : cases) {
            SCOPED_TRACE(std::string(c.given) + (c.fromFile ? " from a file" : "") + (comma ? " under ," : " under ."));
            orvalis::TIMESEC editor;
            editor.initProperties();
            editor.setText(QStringLiteral("5"));
            EditorEvents events(&editor);
            EXPECT_TRUE(editor.Accepts_byExtern(QString::fromLatin1(c.given), c.fromFile));
            EXPECT_TRUE(editor.Modify_byExtern(QString::fromLatin1(c.given), c.fromFile));
            EXPECT_EQ(editor.text(), QString::fromLatin1(comma ? c.underComma : c.underPoint));
            EXPECT_EQ(events.keys, QList<short>{0});
            EXPECT_EQ(editor.foreColor(), Colors(255));
        }
    }
}

TEST(FileValues, AFileNumberEqualToTheShownValueChangesNothing)
{
    LocaleGuard guard(commaLocale());
    orvalis::LEVPERCENT editor;
    editor.initProperties();
    editor.setText(QStringLiteral("42,5"));
    EditorEvents events(&editor);
    EXPECT_TRUE(editor.Modify_byExtern(QStringLiteral("+42.5"), true)); // the file of a "." machine
    EXPECT_EQ(editor.text(), QStringLiteral("+42,5"));
    EXPECT_TRUE(events.keys.isEmpty());
    EXPECT_TRUE(events.changes.isEmpty());
}

TEST(FileValues, AnEmptyFileValueIsAnEmptyTextAndSucceeds)
{
    LocaleGuard guard(pointLocale());
    orvalis::TIMESEC editor;
    editor.initProperties();
    editor.setText(QStringLiteral("7000")); // clamped: the warning background
    ASSERT_EQ(editor.backColor(), Colors(lns::Colors::Warning));
    EditorEvents events(&editor);
    EXPECT_TRUE(editor.Accepts_byExtern(QString(), true));
    EXPECT_TRUE(editor.Modify_byExtern(QString(), true));
    EXPECT_EQ(editor.text(), QStringLiteral("+6553.4"));
    EXPECT_EQ(editor.backColor(), Colors(lns::Colors::WindowBackground)); // as an empty Text does
    EXPECT_TRUE(events.keys.isEmpty());
    EXPECT_TRUE(events.refused.isEmpty());
    EXPECT_NE(editor.foreColor(), Colors(255));
    // Handed on otherwise, an empty text is still one the editor did not take.
    EXPECT_FALSE(editor.Accepts_byExtern(QString()));
    EXPECT_FALSE(editor.Modify_byExtern(QString()));
    EXPECT_EQ(events.refused, QStringList{QStringLiteral("Modify_byExtern")});
}

TEST(FileValues, ATextEditorKeepsTheMarksOfItsText)
{
    for (const lns::LocaleSettings& locale : {pointLocale(), commaLocale()}) {
        LocaleGuard guard(locale);
        orvalis::STRASC editor;
        editor.initProperties();
        EXPECT_TRUE(editor.Modify_byExtern(QStringLiteral("Kl.B 1,5"), true));
        EXPECT_EQ(editor.text().trimmed(), QStringLiteral("Kl.B 1,5"));
        EXPECT_TRUE(editor.Modify_byExtern(QStringLiteral("1,5"), true));
        EXPECT_EQ(editor.text().trimmed(), QStringLiteral("1,5"));
    }
}
