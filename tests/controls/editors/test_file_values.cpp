// Values an outside party hands an editor from a file, beside the same texts
// handed on otherwise: a file's number reads with either decimal mark, an
// empty value is an empty Text, and a value the editor cannot read as its
// type is refused; everything else keeps the Text rule.
#include "EditorTest.h"
#include "controls/editors/ControlFactory.h"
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

// What Text makes of a text it cannot read as its type (its invalid value, or
// zero, on the warning background) stays the rule for a value handed on; the
// same value from a file is refused, and the editor keeps its value.
TEST(FileValues, AValueTheEditorCannotReadIsRefusedFromAFileOnly)
{
    struct Case {
        const char* type;
        const char* start;
        const char* value;
        const char* handedOn; // Text after the value was handed on otherwise
    };
    const Case cases[] = {
        {"TIMESEC", "30", "abc", "+6553.5"},
        {"TIMESEC", "30", "+75.5 s", "+6553.5"},
        {"LEVPERCENT", "50", "42%", "+163.835"},
        {"COUNTINC", "10", "-12-", "+0"},
        {"COUNTF", "10", "viele", "+0.0E+00"},
        {"RESF", "1000", "1097 Ohm", "+0.0E+00"},
        {"TEMP_UNI", "80", "81.5C", "+80.0"}, // a temperature editor refuses it handed on as well
        {"SWITCH", "50 1", "on 1", "+0.0 1"},
        {"LEVDISC", "ST_ON", "ST_MAYBE", "ST_NUL"},
    };
    LocaleGuard guard(pointLocale());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " '" + c.value + "'");
        const QString value = QString::fromLatin1(c.value);
        std::unique_ptr<QWidget> handedOn(orvalis::createControl(c.type));
        std::unique_ptr<QWidget> fromFile(orvalis::createControl(c.type));
        auto* other = qobject_cast<orvalis::EditorFrame*>(handedOn.get());
        auto* editor = qobject_cast<orvalis::EditorFrame*>(fromFile.get());
        ASSERT_TRUE(editor && other);
        for (orvalis::EditorFrame* e : {other, editor})
            ASSERT_TRUE(e->writeText(QString::fromLatin1(c.start)));
        other->Modify_byExtern(value);
        EXPECT_EQ(other->text(), QString::fromLatin1(c.handedOn));

        const QString before = editor->text();
        EditorEvents events(editor);
        EXPECT_FALSE(editor->Accepts_byExtern(value, true));
        EXPECT_FALSE(editor->Modify_byExtern(value, true));
        EXPECT_EQ(editor->text(), before);
        EXPECT_NE(editor->foreColor(), Colors(255));
        EXPECT_TRUE(events.keys.isEmpty());
        EXPECT_TRUE(events.changes.isEmpty());
        EXPECT_EQ(events.refused, QStringList{QStringLiteral("Modify_byExtern")});
    }
}
