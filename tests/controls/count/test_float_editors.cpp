/*
 * Checks the two single-precision editors, COUNTF and RESF, mostly with the same tables, since
 * they differ in only a few results. Text set by a call is tested on bare editors under a chosen
 * locale, while typing and leaving the field go through EditorHost, which supplies the focus
 * changes. The two paths follow different rules: setText marks a clamped or unreadable input with
 * the warning background, whereas leaving the field corrects it silently. Further tests cover the
 * range limits, tool tips, signal order, creation through the factory with or without a property
 * bag, and the help texts.
 */
#include "controls/editors/EditorTest.h"
#include "controls/count/EditorHost.h"
#include "controls/editors/COUNTF.h"
#include "controls/editors/ControlFactory.h"
#include "controls/editors/RESF.h"

#include "common/PropertyBag.h"

#include <bit>

using namespace orvalistest;
using orvalis::COUNTF;
using orvalis::FloatEditor;
using orvalis::RESF;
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

// Being a template, this lets the same rows run against either editor class. The guard covers the
// whole loop, so each editor is created, set and read under the one locale.
template<typename Editor>
void checkTextCases(const lns::LocaleSettings& locale, const std::vector<TextCase>& cases)
{
    LocaleGuard guard(locale);
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.given);
        Editor editor;
        editor.initProperties();
        // Attached after initProperties, so signals raised while the defaults are set are not
        // counted. The editor starts at zero, and the row "0" still expects a Change.
        EditorEvents events(&editor);
        EXPECT_TRUE(editor.setText(QString::fromLatin1(c.given)));
        EXPECT_EQ(editor.text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(editor.rawValue(), QString::fromLatin1(c.raw));
        EXPECT_EQ(editor.backColor(), c.back);
        EXPECT_EQ(events.changes, c.change ? QStringList{QString::fromLatin1(c.raw)} : QStringList{});
        // Setting Text never counts as a key press in these rows, whatever becomes of the value.
        EXPECT_TRUE(events.keys.isEmpty());
        EXPECT_EQ(events.marked, QStringList{QStringLiteral("Text")});
    }
}

// Two kinds of excess are told apart. 3.402823E+38 still fits a single but lies above the editors'
// maximum, so it is clamped and raises no Change. 5E+38 does not fit a single at all, so it is
// treated like "abc": the value becomes 0 and Change is raised.
const std::vector<TextCase> commonPointCases{
    {"1500", "+1.5E+03", "1500", Normal, true},
    {"123456", "+1.23456E+05", "123456", Normal, true},
    {"1234567", "+1.23457E+06", "1234570", Normal, true}, // the raw value is read back from the shown text
    {"0.000123", "+1.23E-04", "0.000123", Normal, true},
    {"1.5E+03", "+1.5E+03", "1500", Normal, true},
    {"+1.5e3", "+1.5E+03", "1500", Normal, true},
    {"1,5e3", "+1.5E+04", "15000", Normal, true}, // a lone grouping mark goes
    {"0", "+0.0E+00", "0", Normal, true},
    {"3.40282E+38", "+3.40282E+38", "3.40282E+38", Normal, true},
    {"3.402823E+38", "+3.40282E+38", "3.40282E+38", Warning, false}, // above the editors' own maximum
    {"-5", "+0.0E+00", "0", Warning, false},
    {"abc", "+0.0E+00", "0", Warning, true},
    {"5E+38", "+0.0E+00", "0", Warning, true}, // beyond single precision
    {"1E+400", "+0.0E+00", "0", Warning, true},
    {"nan", "+0.0E+00", "0", Warning, true},
    {"NaN", "+0.0E+00", "0", Warning, true},
    {"inf", "+0.0E+00", "0", Warning, true},
    {"-inf", "+0.0E+00", "0", Warning, true},
    {"Infinity", "+0.0E+00", "0", Warning, true},
    {"1.#INF", "+0.0E+00", "0", Warning, true},
    {"0x1p3", "+0.0E+00", "0", Warning, true},
    {"1E", "+0.0E+00", "0", Warning, true},
};
} // namespace

TEST(FloatEditors, TheUpperLimitIsTheEditorsOwnFigure)
{
    // Comparing the bits pins the exact single: 0x7F7FFFEE lies 17 steps below the largest finite
    // one, 0x7F7FFFFF. A limit taken from std::numeric_limits would fail here.
    EXPECT_EQ(std::bit_cast<quint32>(FloatEditor::typeMax()), 0x7F7FFFEEu);
    EXPECT_EQ(double(FloatEditor::typeMax()), 3.4028200183756560e38);
}

TEST(COUNTF, TextUnderPointLocale)
{
    checkTextCases<COUNTF>(pointLocale(), commonPointCases);
    // The single nearest to 1.000075 is about 1.00007498, yet COUNTF shows 1.00008. That agrees
    // with rounding its seven-digit text, 1.000075, rather than the widened number RESF uses.
    checkTextCases<COUNTF>(pointLocale(), {{"1.000075", "+1.00008E+00", "1.00008", Normal, true}});
}

TEST(RESF, TextUnderPointLocale)
{
    checkTextCases<RESF>(pointLocale(), commonPointCases);
    // Shown from the widened number, whose text lies just below the half.
    checkTextCases<RESF>(pointLocale(), {{"1.000075", "+1.00007E+00", "1.00007", Normal, true}});
}

TEST(COUNTF, TextUnderCommaLocale)
{
    // The raw value follows the locale's decimal mark too, so 1,5 stays "1,5" in it. The grouping
    // mark is dropped: 1.234,5 is read as 1234.5 and its raw value is "1234,5".
    checkTextCases<COUNTF>(commaLocale(), {
        {"1500", "+1,5E+03", "1500", Normal, true},
        {"1,5", "+1,5E+00", "1,5", Normal, true},
        {"1.5", "+1,5E+01", "15", Normal, true}, // a lone grouping mark goes
        {"1.234,5", "+1,2345E+03", "1234,5", Normal, true},
        {"abc", "+0,0E+00", "0", Warning, true},
    });
}

TEST(FloatEditors, EmptyTextOnlyResetsTheBackground)
{
    COUNTF editor;
    editor.initProperties();
    // A negative number is clamped and leaves the warning background, so the empty text below has
    // something to reset. The recorder follows afterwards to keep this step out of its lists.
    editor.setText(QStringLiteral("-5"));
    EditorEvents events(&editor);
    EXPECT_FALSE(editor.setText(QString()));
    EXPECT_EQ(editor.backColor(), Normal);
    EXPECT_TRUE(events.changes.isEmpty());
    EXPECT_TRUE(events.marked.isEmpty());
}

TEST(FloatEditors, RangeLimits)
{
    LocaleGuard guard(pointLocale());
    COUNTF editor;
    editor.initProperties();
    EXPECT_EQ(editor.rangeMax(), QVariant(FloatEditor::typeMax()));
    EXPECT_EQ(editor.rangeMin(), QVariant(0.0f));

    for (const QVariant& outside : {QVariant(-1), QVariant(1e39), QVariant(QStringLiteral("-0.5"))}) {
        // Set anew in each round, so that a fall back to the type maximum can be told from a limit
        // that was simply left as it was.
        editor.setRangeMax(100);
        EXPECT_TRUE(editor.setRangeMax(outside));
        EXPECT_EQ(editor.rangeMax(), QVariant(FloatEditor::typeMax())) << outside.toString().toStdString();
    }
    // The call succeeds, but the minimum remains 0: a higher one would shut out zero, and the type
    // has nothing below it.
    EXPECT_TRUE(editor.setRangeMin(10));
    EXPECT_EQ(editor.rangeMin(), QVariant(0.0f));
    // Only a value that is no number is refused with false. A number outside the range returns
    // true and is replaced by the type's limit.
    EXPECT_FALSE(editor.setRangeMax(QStringLiteral("abc")));
    EXPECT_FALSE(editor.setRangeMax(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_EQ(editor.rangeMax(), QVariant(FloatEditor::typeMax()));

    EXPECT_TRUE(editor.setRangeMax(100));
    EXPECT_EQ(editor.rangeMax(), QVariant(100)); // kept in its own type
    EditorEvents events(&editor);
    // A limit set by the user clamps as the type's own does: 150 becomes 100 with the warning
    // background and no Change.
    editor.setText(QStringLiteral("150"));
    EXPECT_EQ(editor.text(), QStringLiteral("+1.0E+02"));
    EXPECT_EQ(editor.rawValue(), QStringLiteral("100"));
    EXPECT_EQ(editor.backColor(), Warning);
    EXPECT_TRUE(events.changes.isEmpty());

    // A limit given as text is stored as the number it reads as, here a double, and the tool tip
    // shows it in plain form as 2500.
    editor.setRangeMax(QStringLiteral("2.5E+03"));
    EXPECT_EQ(editor.rangeMax(), QVariant(2500.0));
    editor.show();
    EXPECT_EQ(editor.field()->toolTip(), QStringLiteral("Type Range: 0...2500 Type Resolution: 0"));
}

TEST(FloatEditors, ToolTipOfANewEditor)
{
    // The tool tip writes the maximum with the decimal mark of the locale in force, so the guard
    // has to be in place before the editor is created and shown.
    for (const auto& [locale, expected] :
         {std::pair{pointLocale(), "Type Range: 0...3.40282E+38 Type Resolution: 0"},
          std::pair{commaLocale(), "Type Range: 0...3,40282E+38 Type Resolution: 0"}}) {
        LocaleGuard guard(locale);
        RESF editor;
        editor.initProperties();
        editor.show();
        EXPECT_EQ(editor.field()->toolTip(), QString::fromLatin1(expected));
    }
}

TEST(FloatEditors, ModifyByExternComparesWithoutCaseAndRaisesChangeBeforeKeyPress)
{
    LocaleGuard guard(pointLocale());
    COUNTF editor;
    editor.initProperties();
    editor.setText(QStringLiteral("1500"));
    // Both signals write to one list, because the separate lists of EditorEvents could not show
    // which came first. Noting the text colour as well shows that it turns to 255 between Change
    // and KeyPress.
    QStringList order;
    QObject::connect(&editor, &orvalis::EditorFrame::Change, &editor, [&](const QString& raw) {
        order << QStringLiteral("Change ") + raw + QStringLiteral(" fore ") + QString::number(editor.foreColor());
    });
    QObject::connect(&editor, &orvalis::EditorFrame::KeyPress, &editor, [&](short& key) {
        order << QStringLiteral("KeyPress %1 fore %2").arg(key).arg(editor.foreColor());
    });
    // The editor shows +1.5E+03, so this text differs only in the case of the exponent letter and
    // counts as no edit: neither signal is raised.
    EXPECT_TRUE(editor.Modify_byExtern(QStringLiteral("+1.5e+03")));
    EXPECT_TRUE(order.isEmpty());
    EXPECT_TRUE(editor.Modify_byExtern(QStringLiteral("2000")));
    EXPECT_EQ(order, (QStringList{QStringLiteral("Change 2000 fore 0"), QStringLiteral("KeyPress 0 fore 255")}));
}

TEST(FloatEditors, LeavingTheFieldClampsSilentlyAndShowsTheSingleValueInBothEditors)
{
    LocaleGuard guard(pointLocale());
    struct Case {
        const char* typed;
        const char* shown;
        Colors back;
    };
    // Leaving uses other rules than setText. RESF also shows 1.000075 as +1.00008E+00 here, and
    // the background stays normal even where the input was replaced. 3.5E+38 lies beyond the
    // largest single, about 3.40282E+38, so it becomes 0 instead of the upper limit.
    const Case cases[] = {
        {"1.000075", "+1.00008E+00", Normal},
        {"1500", "+1.5E+03", Normal},
        {"-5", "+0.0E+00", Normal},
        {"4E+38", "+0.0E+00", Normal}, // beyond single precision: no number
        {"3.5E+38", "+0.0E+00", Normal},
        {"", "+0.0E+00", Normal},
        {"nan", "+0.0E+00", Normal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EditorHost<COUNTF> countf;
        EditorHost<RESF> resf;
        for (orvalis::EditorFrame* editor : {static_cast<orvalis::EditorFrame*>(countf.editor),
                                             static_cast<orvalis::EditorFrame*>(resf.editor)}) {
            // The loop sees both editors through their common base class, so this picks the host
            // that owns the current one.
            auto leave = [&] { editor == countf.editor ? countf.leave() : resf.leave(); };
            ASSERT_TRUE(editor == countf.editor ? countf.focus(editor->field()) : resf.focus(editor->field()));
            countf.typeOver(editor->field(), QString::fromLatin1(c.typed));
            // Attached after the typing, whose key presses would otherwise be recorded, so the
            // lists hold only what leaving the field raises.
            EditorEvents events(editor);
            leave();
            EXPECT_EQ(editor->text(), QString::fromLatin1(c.shown));
            EXPECT_EQ(editor->backColor(), c.back);
            EXPECT_TRUE(events.changes.isEmpty());
            EXPECT_TRUE(events.keys.isEmpty());
            EXPECT_TRUE(events.marked.isEmpty());
        }
    }
}

TEST(FloatEditors, LeavingClampsToTheUpperLimit)
{
    LocaleGuard guard(pointLocale());
    EditorHost<RESF> host;
    host.editor->setRangeMax(100);
    ASSERT_TRUE(host.focus(host.editor->field()));
    host.typeOver(host.editor->field(), QStringLiteral("150"));
    host.leave();
    EXPECT_EQ(host.editor->text(), QStringLiteral("+1.0E+02"));
    // Leaving updates the raw value along with the text here, unlike in the COUNT editor, which
    // keeps its old raw value when a number was typed.
    EXPECT_EQ(host.editor->rawValue(), QStringLiteral("100"));
    EXPECT_EQ(host.editor->backColor(), Normal);
}

TEST(FloatEditors, TheFieldTakesTwelveCharacters)
{
    EditorHost<COUNTF> host;
    ASSERT_TRUE(host.focus(host.editor->field()));
    // Thirteen characters are typed and the last is dropped. The field still has the focus, so the
    // text is read back as typed and not in exponent form.
    host.typeOver(host.editor->field(), QStringLiteral("1234567890123"));
    EXPECT_EQ(host.editor->text(), QStringLiteral("123456789012"));
}

TEST(FloatEditors, IdentityDefaultsAndDescription)
{
    struct Case {
        const char* progId;
        int index;
        const char* name;
        const char* format;
        int unit;
        const char* seeLine;
    };
    const Case cases[] = {
        {"Orvalis.COUNTF", 51, "SNVT_count_f", "UCPTCountF", 8001, " see LON :  SNVT_count_f (51)"},
        {"Orvalis.RESF", 60, "SNVT_res_f", "UCPTResF", 60001, " see LON :  SNVT_res_f (60)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progId);
        std::unique_ptr<QWidget> created(orvalis::createControl(QString::fromLatin1(c.progId)));
        // The cast to the shared base class lets one table check both editors, and it gives null
        // if the factory created something else.
        auto* editor = qobject_cast<FloatEditor*>(created.get());
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->property("SNVT_Index").toInt(), c.index);
        EXPECT_EQ(editor->property("SNVT_Name").toString(), QString::fromLatin1(c.name));
        EXPECT_EQ(editor->ucptFormat(), QString::fromLatin1(c.format));
        EXPECT_EQ(editor->ucptName(), QString::fromLatin1(c.format) + QLatin1Char('_'));
        EXPECT_EQ(editor->property("Unit").toInt(), c.unit);
        EXPECT_EQ(editor->text(), QStringLiteral("+0.0E+00"));
        EXPECT_EQ(editor->rawValue(), QStringLiteral("0"));
        // At 15 twips to the pixel, 2355 / 15 = 157 and 345 / 15 = 23.
        EXPECT_EQ(editor->size(), QSize(157, 23)); // 2355 x 345 twips

        const QStringList lines = editor->descriptor().split(QStringLiteral("\r\n"));
        ASSERT_EQ(lines.size(), 6);
        // This line gets a fixed 53 blanks and is not filled up to a width: it has 82 characters
        // for COUNTF and 80 for RESF. That is why the width check below leaves out index 3.
        EXPECT_EQ(lines[3], QString::fromLatin1(c.seeLine) + QString(53, QLatin1Char(' ')));
        for (int i : {0, 1, 2, 4})
            EXPECT_EQ(lines[i].size(), 80);

        lns::PropertyBag bag;
        editor->writeProperties(bag);
        EXPECT_EQ(bag.names(), QStringList{QStringLiteral("Enabled")}); // no font, every default omitted
    }
}

TEST(FloatEditors, LoadTakesStoredLimitsInSinglePrecision)
{
    LocaleGuard guard(pointLocale());
    const lns::PropertyBag bag{{QStringLiteral("RangeMax"), 250.0},
                               {QStringLiteral("Text"), QStringLiteral("+1.5E+02")},
                               {QStringLiteral("Font"), QStringLiteral("ignored")}};
    std::unique_ptr<QWidget> created(orvalis::createControl(QStringLiteral("RESF"), nullptr, &bag));
    auto* editor = qobject_cast<RESF*>(created.get());
    ASSERT_NE(editor, nullptr);
    // Loading turns the stored double into a single, whereas setRangeMax keeps the type it is
    // given. The limit must also admit the stored text, since 150 would otherwise be clamped.
    EXPECT_EQ(editor->rangeMax(), QVariant(250.0f));
    EXPECT_EQ(editor->text(), QStringLiteral("+1.5E+02"));
    EXPECT_EQ(editor->rawValue(), QStringLiteral("150"));

    const lns::PropertyBag noNumber{{QStringLiteral("Text"), QStringLiteral("abc")}};
    std::unique_ptr<QWidget> other(orvalis::createControl(QStringLiteral("COUNTF"), nullptr, &noNumber));
    EXPECT_EQ(qobject_cast<COUNTF*>(other.get())->rawValue(), QStringLiteral("0"));
}

TEST(CountAndFloatEditors, HelpTextsWhereTheyDiffer)
{
    struct Case {
        const char* control;
        const char* member;
        const char* help;
    };
    // The texts are compared character by character, so double and trailing blanks count. An empty
    // string means that the member has no help in that control, even if a sibling has one.
    const Case cases[] = {
        {"COUNT", "Font", "bestimmt die Schriftart des Steuerelements"},
        {"COUNTINC", "Font", ""},
        {"COUNT", "Step", "Einstellung der Schrittweite für UP/DOWN Regler"},
        {"COUNTINC", "RangeMax", "Maximaler  SNVT_count_inc-Wert im Valid-Format (-32768 bis +32767)        Step 1"},
        {"COUNT", "RangeMin", ""},
        {"COUNT", "WarningColor", "Textfarbe  im Textfeld, wenn eine unzulässige Eingabe erfolgte. "},
        {"COUNTF", "RawValue", "Liefert den RawWert: IEEE 745"},
        {"RESF", "RawValue", ""},
        {"RESF", "Unit", "Unit-Types:  ohm"},
        {"COUNTF", "RangeMin", "Minimaler  SNVT_count_f-Wert im Valid-Format (0 bis  +3.40282E+38)      "},
        {"COUNTF", "SNVT_Name", "Liefert den LON SNVT-Namen"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<QWidget> control(orvalis::createControl(QString::fromLatin1(c.control)));
        // The expected texts contain umlauts, which take two bytes each in UTF-8. Reading them
        // with fromLatin1 would turn each into two characters and fail the comparison.
        EXPECT_EQ(orvalis::memberHelp(control.get(), c.member), QString::fromUtf8(c.help)) << c.control << " " << c.member;
    }
}
