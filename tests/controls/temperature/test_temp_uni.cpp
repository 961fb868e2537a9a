/*
 * Checks a temperature editor through its public surface: a value enters by setText, by typing, by
 * Modify_byExtern or from a property bag, and the tests compare the field text, Text, the colours,
 * the tooltip and the recorded events. Two units are in play throughout. The field and
 * RangeMin/RangeMax work in the display unit, Text in the system unit, and a unit switch converts
 * between them. Locale and formats have to be set before a value goes in, since numbers are read
 * and written under whatever is in force at that moment. Most tests therefore start with a
 * LocaleGuard followed by boundEditor.
 */
#include "TemperatureTest.h"
#include "controls/editors/ControlFactory.h"
#include "controls/editors/TEMP_UNI.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>

using namespace orvalistest;
using orvalis::TEMP_UNI;

// Conversions behind the rows: °F is °C * 1.8 + 32, and the "_diff" form leaves out the 32. So 20
// gives 68.0 under "#US" but 36.0 under "#US_diff", and the type limits -274 and 6279.5 become
// -461.2 and 11335.1, or -493.2 and 11303.1.
TEST(TEMP_UNI, TextUnderPointLocale)
{
    // The warning background goes with two different outcomes. A number beyond the type range is
    // clamped to the limit and raises no Change, while text that can't be read as a number becomes
    // 0 °C and does raise Change with that value. Code that reacts to Change therefore hears of
    // the second case but not of the first.
    checkTextCases<TEMP_UNI>(pointLocale(), {
        // sys, vis, given: field, Text, back, Change
        {"", "", "20", "+20.00", "+20.0", Normal, "+20.0"},
        {"SNVT_temp#SI", "#US", "20", "+68.0", "+20.0", Normal, "+20.0"},
        {"", "", "7000", "+6279.50", "+6279.5", Warning, nullptr},
        {"", "", "-300", "-274.00", "-274.0", Warning, nullptr},
        {"", "", "abc", "+0.00", "+0.0", Warning, "+0.0"},
        {"", "", "99999999999999999999", "+0.00", "+0.0", Warning, "+0.0"}, // too large for fixed point
        {"", "", "6279.5", "+6279.50", "+6279.5", Normal, "+6279.5"},       // the type limits are accepted
        {"", "", "-274", "-274.00", "-274.0", Normal, "-274.0"},
        {"", "", "21.37", "+21.37", "+21.4", Normal, "+21.4"},              // hundredths shown, tenths handed on
        {"", "", "12,5", "+125.00", "+125.0", Normal, "+125.0"},            // a lone grouping mark goes
        {"", "", "1.234,5", "+1234.50", "+1234.5", Normal, "+1234.5"},
        {"#SI", "#US", "abc", "+32.0", "+0.0", Warning, "+0.0"},
        {"#SI", "#US", "6279.5", "+11335.1", "+6279.5", Normal, "+6279.5"}, // the 0.005 clamped away
        {"#SI", "#US", "-274", "-461.2", "-274.0", Normal, "-274.0"},
        {"#SI", "#US", "7000", "+11335.1", "+6279.5", Warning, nullptr},
        {"#SI", "#US", "21.37", "+70.5", "+21.4", Normal, "+21.4"},
        {"#SI", "#US_diff", "20", "+36.0", "+20.0", Normal, "+20.0"},
        {"#US", "", "68", "+20.00", "+68.0", Normal, "+68.0"},
        {"#US", "", "7000", "+3871.11", "+7000.0", Normal, "+7000.0"},     // in the US type range
        {"#US", "", "-470", "-274.00", "-461.2", Warning, nullptr},
        {"#US", "", "abc", "+0.00", "+32.0", Warning, "+32.0"},             // 0 °C in the system unit
        {"#US", "#US", "68", "+68.0", "+68.0", Normal, "+68.0"},
        // Between the two US systems only the offset of 32 differs.
        {"#US", "#US_diff", "68", "+36.0", "+68.0", Normal, "+68.0"},
        {"#US_diff", "#US", "36", "+68.0", "+36.0", Normal, "+36.0"},
        {"#US_diff", "#US", "abc", "+32.0", "+0.0", Warning, "+0.0"},
        {"#US_diff", "", "-493.2", "-274.00", "-493.2", Normal, "-493.2"},
    });
}

// Mirror of the point rows. A lone "." is now the grouping mark, so "20.5" reads as 205. When both
// marks occur, the later one acts as the decimal mark whatever the locale: "1,234.5" still gives
// 1234,5 here, just as "1.234,5" gives 1234.5 under the point locale.
TEST(TEMP_UNI, TextUnderCommaLocale)
{
    checkTextCases<TEMP_UNI>(commaLocale(), {
        {"", "", "20,5", "+20,50", "+20,5", Normal, "+20,5"},
        {"", "", "20.5", "+205,00", "+205,0", Normal, "+205,0"},
        {"", "", "1,234.5", "+1234,50", "+1234,5", Normal, "+1234,5"},
        {"#SI", "#US", "20,5", "+68,9", "+20,5", Normal, "+20,5"},
        {"#SI", "#US", "abc", "+32,0", "+0,0", Warning, "+0,0"},
    });
}

// An empty text is not read as zero. The call returns false, the clamped number from the earlier
// "7000" stays in the field, and neither Change nor a property mark follows; the events are
// recorded from after that first call, so its own mark doesn't count here.
TEST(TEMP_UNI, EmptyTextOnlyResetsTheBackground)
{
    LocaleGuard guard(pointLocale());
    auto editor = boundEditor<TEMP_UNI>("#SI", "");
    editor->setText(QStringLiteral("7000"));
    ASSERT_EQ(editor->backColor(), Warning);
    EditorEvents events(editor.get());
    EXPECT_FALSE(editor->setText(QString()));
    EXPECT_EQ(editor->field()->fieldText(), QStringLiteral("+6279.50"));
    EXPECT_EQ(editor->backColor(), Normal);
    EXPECT_TRUE(events.changes.isEmpty());
    EXPECT_TRUE(events.marked.isEmpty());
}

TEST(TEMP_UNI, NewEditor)
{
    LocaleGuard guard(pointLocale());
    // The unique_ptr owns the widget; the cast pointer below is just a typed view of it and must
    // not outlive it. The factory takes the name with the "Orvalis." prefix here and without it in
    // the property bag test.
    std::unique_ptr<QWidget> widget(orvalis::createControl(QStringLiteral("Orvalis.TEMP_UNI")));
    auto* editor = qobject_cast<TEMP_UNI*>(widget.get());
    ASSERT_NE(editor, nullptr);
    // Even at zero the two texts differ in form: the metric field shows hundredths, Text hands on
    // tenths.
    EXPECT_EQ(editor->field()->fieldText(), QStringLiteral("+0.00"));
    EXPECT_EQ(editor->text(), QStringLiteral("+0.0"));
    EXPECT_EQ(editor->unitLabel()->text(), QStringLiteral("°C"));
    EXPECT_EQ(editor->property("Unit").toInt(), 39001);
    EXPECT_EQ(editor->property("SNVT_Index").toInt(), 39);
    EXPECT_EQ(editor->property("SNVT_Name").toString(), QStringLiteral("SNVT_temp"));
    EXPECT_EQ(editor->property("UCPT_Format").toString(), QStringLiteral("UCPTTemp"));
    EXPECT_EQ(editor->property("UCPT_Name").toString(), QStringLiteral("UCPTTemp_"));
    EXPECT_EQ(editor->property("UCPT_Kennung").toString(), QStringLiteral("0"));
    EXPECT_EQ(editor->property("Sys_Format").toString(), QString());
    EXPECT_EQ(editor->property("Vis_Format").toString(), QString());
    EXPECT_DOUBLE_EQ(editor->property("RangeMin").toDouble(), -274.0);
    EXPECT_DOUBLE_EQ(editor->property("RangeMax").toDouble(), 6279.5);
    EXPECT_EQ(editor->warningColor(), lns::ColorNumber(65535));
    EXPECT_EQ(editor->activeColor(), lns::ColorNumber(255));
    EXPECT_EQ(editor->field()->maxLength(), 8);
    // No format has been set on this editor, and its tooltip is read after show(). An editor from
    // boundEditor has its tooltip without being shown, as the next test relies on.
    editor->show();
    EXPECT_EQ(editor->field()->toolTip(),
              QStringLiteral(" SYS-mode:[] -274...6279.5 DSP-mode:[] -274...6279.5 Resolution:0.1"));
}

TEST(TEMP_UNI, ToolTipFollowsUnitSystemsRangesAndLocale)
{
    LocaleGuard guard(commaLocale());
    auto editor = boundEditor<TEMP_UNI>("SNVT_temp#SI", "#US");
    EXPECT_EQ(editor->field()->toolTip(),
              QStringLiteral(" SYS-mode:[#SI] -274...6279,5 DSP-mode:[#US] -461,2...11335,1 Resolution:0,1"));
    // RangeMax counts in the display unit, so 100 means 100 °F and replaces just the upper DSP
    // limit. The SYS part keeps the full type range.
    editor->setRangeMax(100);
    EXPECT_EQ(editor->field()->toolTip(),
              QStringLiteral(" SYS-mode:[#SI] -274...6279,5 DSP-mode:[#US] -461,2...100 Resolution:0,1"));
    // An adjust method puts its new suffix in place before the caller stores it.
    editor->Adjust_SysFormat(QStringLiteral("#US_diff"));
    EXPECT_EQ(editor->sysFormat(), QStringLiteral("#SI"));
    // The SYS limits now follow the difference scale: -274 * 1.8 = -493.2 and 6279.5 * 1.8 =
    // 11303.1. The DSP part, with its narrowed maximum, is untouched by a change of the system
    // unit.
    EXPECT_EQ(editor->field()->toolTip(),
              QStringLiteral(" SYS-mode:[#US_diff] -493,2...11303,1 DSP-mode:[#US] -461,2...100 Resolution:0,1"));
}

namespace {

// The tooltip changes of a field and the texts it came to show.
struct FieldWatch : QObject {
    // Counts tooltip changes as events, so setting an equal tooltip again would show up if it
    // raised one; comparing the tooltip text alone could not tell.
    int tips = 0;
    QStringList shown;
    explicit FieldWatch(QLineEdit* field)
    {
        field->installEventFilter(this);
        // Passing this as the context object ties the connection to the watch: it ends when the
        // watch is destroyed, so the captured pointer can't dangle.
        connect(field, &QLineEdit::textChanged, this, [this](const QString& text) { shown << text; });
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ToolTipChange)
            ++tips;
        // False passes the event on to the field, so watching doesn't alter what is watched.
        return false;
    }
};

} // namespace

TEST(TEMP_UNI, TheSameFormatsAgainChangeNothingButAfterALocaleChangeReformatAtOnce)
{
    // The guard comes before the editor because the formats write the field and the tooltip in the
    // locale of that moment. The override further down replaces the locale while the editor lives,
    // which is the case under test.
    LocaleGuard guard(pointLocale());
    auto editor = boundEditor<TEMP_UNI>("SNVT_temp#SI", "");
    editor->setText(QStringLiteral("20.5"));
    FieldWatch watch(editor->field());
    // A binding sets the formats again, each as it was: neither the field
    // nor its tooltip is built anew.
    editor->setUcptFormat(QStringLiteral("SNVT_temp#SI"));
    editor->setVisFormat(QString());
    EXPECT_EQ(watch.tips, 0);
    EXPECT_TRUE(watch.shown.isEmpty());
    EXPECT_EQ(editor->field()->fieldText(), QStringLiteral("+20.50"));
    // After a change of the locale the same display format writes the field
    // and the tooltip in the new one at once (the field's number read as the
    // new locale reads it).
    lns::setLocaleOverride(commaLocale());
    editor->setVisFormat(QString());
    // Under the comma locale the "." in "+20.50" is a grouping mark, so the number read back is
    // 2050, not 20.5. The check covers the new decimal mark and the two decimals, not a kept
    // temperature.
    EXPECT_TRUE(editor->field()->fieldText().endsWith(QLatin1String(",00")));
    // Exactly one text change: the field goes from the old text to the new one without an
    // intermediate value that listeners could pick up.
    ASSERT_EQ(watch.shown.size(), 1);
    EXPECT_EQ(watch.shown.first(), editor->field()->fieldText());
    EXPECT_EQ(watch.tips, 1);
    EXPECT_EQ(editor->field()->toolTip(),
              QStringLiteral(" SYS-mode:[#SI] -274...6279,5 DSP-mode:[] -274...6279,5 Resolution:0,1"));
    // A tooltip set in between is built again by the next format.
    editor->field()->setToolTip(QString());
    editor->setUcptFormat(QStringLiteral("SNVT_temp#SI"));
    EXPECT_EQ(editor->field()->toolTip(),
              QStringLiteral(" SYS-mode:[#SI] -274...6279,5 DSP-mode:[] -274...6279,5 Resolution:0,1"));
}

TEST(TEMP_UNI, DescriptorAndHelpTexts)
{
    TEMP_UNI editor;
    const QString text = editor.descriptor();
    // Five lines of 80 characters, each closed by CR LF: 5 * 82 = 410. The fixed width means a
    // longer entry has to take its room from the padding.
    EXPECT_EQ(text.size(), 410);
    const QStringList lines = descriptorLines(text);
    ASSERT_EQ(lines.size(), 5);
    for (const QString& line : lines)
        EXPECT_EQ(line.size(), 80);
    // One blank and 79 underscores make up the 80 characters of a ruler line.
    const QString ruler = QLatin1Char(' ') + QString(79, QLatin1Char('_'));
    EXPECT_EQ(lines[0], ruler);
    EXPECT_EQ(lines[1].trimmed(), QStringLiteral("SCPT/UCPT   Index   Measurement         Type Category          Type Size"));
    EXPECT_TRUE(lines[1].startsWith(QLatin1Char(' ')));
    EXPECT_EQ(lines[2], ruler);
    EXPECT_EQ(lines[3], QStringLiteral(" see LON :  SNVT_temp (39)").leftJustified(80));
    EXPECT_EQ(lines[4], ruler);
    EXPECT_EQ(editor.property("UCPT_Descriptor").toString(), text);

    // Looks up the help text by property name. A member without one, such as RangeMin or
    // Sys_Format, yields an empty string. The leading and double blanks in the expected texts are
    // part of them, as the comparison is exact.
    const auto help = [&](const char* member) { return orvalis::memberHelp(&editor, member); };
    EXPECT_EQ(help("UCPT_Option"), QStringLiteral(" UCPT-Erweiterung"));
    EXPECT_EQ(help("UCPT_Name"), QStringLiteral("UCPT-Namen (Bei optionaler Verwendung als UCPT)"));
    EXPECT_EQ(help("UCPT_Kennung"), QStringLiteral("UCPT-Kennung  (Bei optionaler Verwendung als UCPT)"));
    EXPECT_EQ(help("UCPT_Descriptor"), QStringLiteral("UCPT-Beschreibung  (Bei optionaler Verwendung als UCPT)"));
    EXPECT_EQ(help("WarningColor"), QStringLiteral("Textfarbe  im Textfeld, wenn eine unzulässige Eingabe erfolgte. "));
    EXPECT_EQ(help("ActiveColor"), QStringLiteral("Textfarbe  im Textfeld, wenn die Eingabe aktiv ist."));
    EXPECT_EQ(help("ForeColor"), QStringLiteral("Textfarbe  im Textfeld, wenn keine Eingabe aktiv ist."));
    EXPECT_EQ(help("SNVT_Index"), QStringLiteral("Liefert die LON SNVT-Kennung"));
    EXPECT_EQ(help("UCPT_Format"), QStringLiteral("UCPT-Format (Bei optionaler Verwendung als UCPT)"));
    EXPECT_EQ(help("Text"), QStringLiteral("Lesen/Schreiben des Wertes"));
    EXPECT_EQ(help("Unit"), QStringLiteral("Unit-Types:  °C/°F"));
    EXPECT_EQ(help("RangeMax"), QStringLiteral("Maximaler  SNVT_temp-Wert im Valid-Format (Metric oder US  Step 0.1)"));
    EXPECT_EQ(help("RangeMin"), QString());
    EXPECT_EQ(help("Vis_Format"), QStringLiteral("Einstellung der Anzeigedarstellung #SI, #US, #US_diff, leer"));
    EXPECT_EQ(help("Sys_Format"), QString());
    EXPECT_EQ(help("RawValue"), QStringLiteral("Liefert den RawWert"));
    EXPECT_EQ(help("SNVT_Name"), QStringLiteral("Liefert den LON SNVT-Namen"));
}

// Switching the display unit converts the number in the field and both limits, while Text stays
// the same because the system unit does. No Change or KeyPress is raised and the text colour stays
// unedited: the temperature is the same, just shown differently. What is reported is one
// Vis_Format mark per switch.
TEST(TEMP_UNI, VisFormatSwitchKeepsTheTemperature)
{
    LocaleGuard guard(pointLocale());
    auto editor = boundEditor<TEMP_UNI>("", "");
    editor->setText(QStringLiteral("20"));
    EditorEvents events(editor.get());
    editor->setVisFormat(QStringLiteral("#US"));
    EXPECT_EQ(editor->visFormat(), QStringLiteral("#US"));
    EXPECT_EQ(editor->field()->fieldText(), QStringLiteral("+68.0"));
    EXPECT_EQ(editor->unitLabel()->text(), QStringLiteral("°F"));
    EXPECT_DOUBLE_EQ(editor->rangeMin().toDouble(), -461.2);
    EXPECT_DOUBLE_EQ(editor->rangeMax().toDouble(), 11335.1);
    EXPECT_EQ(editor->text(), QStringLiteral("+20.0"));
    editor->setVisFormat(QString());
    EXPECT_EQ(editor->field()->fieldText(), QStringLiteral("+20.00"));
    EXPECT_EQ(editor->unitLabel()->text(), QStringLiteral("°C"));
    EXPECT_DOUBLE_EQ(editor->rangeMin().toDouble(), -274.0);
    EXPECT_DOUBLE_EQ(editor->rangeMax().toDouble(), 6279.5);
    EXPECT_EQ(editor->text(), QStringLiteral("+20.0"));
    EXPECT_TRUE(events.changes.isEmpty());
    EXPECT_TRUE(events.keys.isEmpty());
    EXPECT_EQ(events.marked, (QStringList{QStringLiteral("Vis_Format"), QStringLiteral("Vis_Format")}));
    EXPECT_EQ(editor->foreColor(), lns::ColorNumber(0));
    // Only a detected suffix is stored.
    editor->setVisFormat(QStringLiteral("SNVT_temp#US_diff"));
    EXPECT_EQ(editor->visFormat(), QStringLiteral("#US_diff"));
    EXPECT_EQ(editor->field()->fieldText(), QStringLiteral("+36.0"));
    // The suffix is matched with its letter case. "#us" is not detected, so the stored format
    // becomes empty and the display returns to °C, with the value converted back from 36.0.
    editor->setVisFormat(QStringLiteral("#us"));
    EXPECT_EQ(editor->visFormat(), QString());
    EXPECT_EQ(editor->text(), QStringLiteral("+20.0"));
}

// Limits set by the user are converted on a unit switch rather than reset to the type range: 40 °C
// becomes 40 * 1.8 + 32 = 104 °F, or 72 on the difference scale.
TEST(TEMP_UNI, NarrowedRangeKeepsItsTemperaturesAcrossDisplayUnits)
{
    struct Case {
        const char* from;
        const char* to;
        // A converted limit keeps four decimals, finer than the hundredths or tenths a directly
        // set limit is rounded to. For 100 °F, (100 - 32) / 1.8 = 37.777... is held as 37.7778.
        double min, max;       // given in the first display unit
        double toMin, toMax;   // as they stand in the second
    };
    const Case cases[] = {
        {"", "#US", 40, 80, 104, 176},
        {"#SI", "#US_diff", 40, 80, 72, 144},
        {"#US", "#US_diff", 104, 176, 72, 144},
        {"#US_diff", "#US", 72, 144, 104, 176},
        {"#US", "", 100, 200, 37.7778, 93.3333}, // not rounded
        {"#US_diff", "#SI", 72, 144, 40, 80},
    };
    LocaleGuard guard(pointLocale());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        auto editor = boundEditor<TEMP_UNI>("", c.from);
        editor->setRangeMax(c.max);
        editor->setRangeMin(c.min);
        editor->setVisFormat(QString::fromLatin1(c.to));
        EXPECT_DOUBLE_EQ(editor->rangeMin().toDouble(), c.toMin);
        EXPECT_DOUBLE_EQ(editor->rangeMax().toDouble(), c.toMax);
        editor->setVisFormat(QString::fromLatin1(c.from));
        // The tolerance covers two roundings. The first is off by up to 0.00005 and grows by 1.8
        // on the way back to °F, the second adds up to 0.00005, together 0.00014. Exact equality
        // would fail, as 37.7778 * 1.8 + 32 is 100.00004 before rounding.
        EXPECT_NEAR(editor->rangeMin().toDouble(), c.min, 0.0002); // four decimals each way
        EXPECT_NEAR(editor->rangeMax().toDouble(), c.max, 0.0002);
    }
}

// The counterpart of a display switch: here the number in the field stays and Text is recomputed,
// 20 °C being handed on as 68.0 once the system unit is °F. Text thus changes its value with
// neither a Change nor a mark of its own; a reader has to go by the Sys_Format mark.
TEST(TEMP_UNI, SysFormatSwitchKeepsTheNumberShown)
{
    LocaleGuard guard(pointLocale());
    auto editor = boundEditor<TEMP_UNI>("#SI", "");
    editor->setText(QStringLiteral("20"));
    EditorEvents events(editor.get());
    editor->setSysFormat(QStringLiteral("#US"));
    EXPECT_EQ(editor->sysFormat(), QStringLiteral("#US"));
    EXPECT_EQ(editor->field()->fieldText(), QStringLiteral("+20.00"));
    EXPECT_EQ(editor->text(), QStringLiteral("+68.0"));
    EXPECT_EQ(events.marked, QStringList{QStringLiteral("Sys_Format")});
    // UCPT_Format sets the system unit too, and keeps the whole text.
    editor->setUcptFormat(QStringLiteral("SNVT_temp"));
    // The new format carries no suffix, so the system unit is cleared instead of staying at "#US",
    // and Text returns to °C.
    EXPECT_EQ(editor->sysFormat(), QString());
    EXPECT_EQ(editor->ucptFormat(), QStringLiteral("SNVT_temp"));
    EXPECT_EQ(editor->text(), QStringLiteral("+20.0"));
}

// Limits can't cross: one set at or past the opposite end of the type range stops one degree of
// the display unit short of it. RangeMax -300 gives -274 + 1 = -273, RangeMin 7000 gives 6279.5 -
// 1 = 6278.5, and under "#US" RangeMax -500 gives -461.2 + 1 = -460.2. Widening doesn't take the
// new value either: after 100, a RangeMax of 150 opens the range to the type maximum 6279.5.
TEST(TEMP_UNI, RangeLimits)
{
    checkRangeCases<TEMP_UNI>({
        {"", {{"RangeMax", 100}, {"RangeMax", 150}}, -274.0, 6279.5}, // widening sets the type maximum
        {"", {{"RangeMax", 100}, {"RangeMax", 50}}, -274.0, 50},      // narrowing step by step
        {"", {{"RangeMax", -300}}, -274.0, -273.0},
        {"", {{"RangeMax", -274}}, -274.0, -273.0},
        {"", {{"RangeMin", 7000}}, 6278.5, 6279.5},
        {"", {{"RangeMin", -300}}, -274.0, 6279.5},
        {"", {{"RangeMin", 10}, {"RangeMin", 5}}, -274.0, 6279.5},    // widening sets the type minimum
        {"", {{"RangeMax", 100.006}}, -274.0, 100.01},                // hundredths in metric
        {"#US", {{"RangeMax", 100.06}}, -461.2, 100.1},               // tenths in US
        {"#US", {{"RangeMax", -500}}, -461.2, -460.2},
        {"#US_diff", {{"RangeMin", 20000}}, 11302.1, 11303.1},
    });
}

TEST(TEMP_UNI, RangeLimitThatIsNoNumberIsRefused)
{
    LocaleGuard guard(pointLocale());
    auto editor = boundEditor<TEMP_UNI>("", "");
    editor->setRangeMax(100);
    EditorEvents events(editor.get());
    // A refused limit returns false, leaves the earlier one standing and is reported by property
    // name. An empty variant counts as no number here, not as 0.
    EXPECT_FALSE(editor->setRangeMax(QStringLiteral("abc")));
    EXPECT_FALSE(editor->setRangeMin(QVariant()));
    EXPECT_DOUBLE_EQ(editor->rangeMax().toDouble(), 100);
    EXPECT_EQ(events.refused, (QStringList{QStringLiteral("RangeMax"), QStringLiteral("RangeMin")}));
    // The type of the variant doesn't decide: a string that reads as a number is accepted.
    EXPECT_TRUE(editor->setRangeMax(QStringLiteral("50")));
    EXPECT_DOUBLE_EQ(editor->rangeMax().toDouble(), 50);
}

// Two ranges act on a text. 150 lies beyond RangeMax but inside the type range, so it is clamped
// without the warning look and Change carries the limit. A text beyond the type range, such as
// "7000", gets the warning look and no Change instead.
TEST(TEMP_UNI, SubRangeClampByTextKeepsTheNormalLookAndCarriesTheLimit)
{
    LocaleGuard guard(pointLocale());
    auto editor = boundEditor<TEMP_UNI>("", "");
    editor->setRangeMax(100);
    EditorEvents events(editor.get());
    editor->setText(QStringLiteral("150"));
    EXPECT_EQ(editor->field()->fieldText(), QStringLiteral("+100.00"));
    EXPECT_EQ(editor->backColor(), Normal);
    EXPECT_EQ(events.changes, QStringList{QStringLiteral("+100.0")});
}

// Leaving treats input differently from setText. Text that is no number becomes a bare "0" or
// "32", without sign or decimals and without the warning background. A number inside the range
// stays as typed, and one outside is replaced by the formatted limit. In the last row the limit is
// 100 °F, so Text hands on (100 - 32) / 1.8 = 37.8.
TEST(TEMP_UNI, LeavingTheField)
{
    checkLeaveCases<TEMP_UNI>("#SI", {
        // vis, RangeMax, typed: field, back, Text
        {"", nullptr, "abc", "0", Normal, "+0.0"},
        {"#US", nullptr, "abc", "32", Normal, "+0.0"},
        {"", nullptr, "", "0", Normal, "+0.0"},
        {"", nullptr, "7000", "+6279.50", Warning, "+6279.5"},
        {"", nullptr, "-300", "-274.00", Warning, "-274.0"},
        {"#US", nullptr, "-500", "-461.2", Warning, "-274.0"},
        {"", nullptr, "21.37", "21.37", Normal, "+21.4"},  // inside the range: as typed
        {"#US", nullptr, "68", "68", Normal, "+20.0"},
        // Outside RangeMin..RangeMax the field shows the limit Text hands on.
        {"", "100", "150", "+100.00", Normal, "+100.0"},
        {"#US", "100", "150", "+100.0", Normal, "+37.8"},
    });
}

TEST(TEMP_UNI, ModifyByExtern)
{
    LocaleGuard guard(pointLocale());
    auto editor = boundEditor<TEMP_UNI>("#SI", "");
    editor->setText(QStringLiteral("20"));
    EditorEvents events(editor.get());

    // The new value is compared in the form Text hands on, in tenths. 20.04 rounds to +20.0,
    // equals the present Text and so counts as no change, yet the call still returns true because
    // the value was readable.
    EXPECT_TRUE(editor->Modify_byExtern(QStringLiteral("+20.0")));
    EXPECT_TRUE(editor->Modify_byExtern(QStringLiteral("20.04"))); // hands on +20.0 as well
    EXPECT_TRUE(events.keys.isEmpty());
    EXPECT_EQ(editor->foreColor(), lns::ColorNumber(0));

    // False means unreadable. Unlike setText, this path leaves the field alone instead of setting
    // it to zero.
    EXPECT_FALSE(editor->Modify_byExtern(QStringLiteral("abc")));
    EXPECT_TRUE(events.keys.isEmpty());
    EXPECT_EQ(editor->field()->fieldText(), QStringLiteral("+20.00"));

    // A value that differs is treated like user input: the text colour turns to edited and a
    // KeyPress comes instead of a Change. Its key code is 0, which sets it apart from real typing.
    EXPECT_TRUE(editor->Modify_byExtern(QStringLiteral("22")));
    EXPECT_EQ(editor->field()->fieldText(), QStringLiteral("+22.00"));
    EXPECT_EQ(editor->foreColor(), lns::ColorNumber(255));
    EXPECT_EQ(events.keys, QList<short>{0});
    EXPECT_TRUE(events.changes.isEmpty());

    // Beyond the range: shown at the display limit, without the warning look.
    editor->setRangeMax(100);
    EXPECT_TRUE(editor->Modify_byExtern(QStringLiteral("7000")));
    EXPECT_EQ(editor->field()->fieldText(), QStringLiteral("+100.00"));
    EXPECT_EQ(editor->backColor(), Normal);
    EXPECT_EQ(editor->text(), QStringLiteral("+100.0"));
}

// The value as given can still be read, hence the true. Converted it is 900000000000000 * 1.8 +
// 32, about 1.62E+15, which no longer fits. The field then falls back to 0 °C, written as a bare
// 32, rather than to the upper limit.
TEST(TEMP_UNI, ValueBeyondTheFixedPointRangeAfterConversionShowsTheZeroPoint)
{
    LocaleGuard guard(pointLocale());
    auto editor = boundEditor<TEMP_UNI>("#SI", "#US");
    EXPECT_TRUE(editor->Modify_byExtern(QStringLiteral("900000000000000")));
    EXPECT_EQ(editor->field()->fieldText(), QStringLiteral("32"));
    EXPECT_EQ(editor->text(), QStringLiteral("+0.0"));
}

// Writing back an editor's own Text must not mark it edited, though the field holds a rounded °F
// number. 20.1 °C is 68.18 °F, shown as 68.2, which converts back to 20.11 and again to 20.1 in
// tenths. Comparing 68.18 with the field's 68.2 instead would report a change on each such round
// trip.
TEST(TEMP_UNI, ModifyByExternWithTheTextItReturnsChangesNothingInAUsDisplay)
{
    LocaleGuard guard(pointLocale());
    auto editor = boundEditor<TEMP_UNI>("#SI", "#US");
    EditorEvents events(editor.get());
    for (const char* value : {"20.1", "21.3", "-17.9", "100.7"}) {
        SCOPED_TRACE(value);
        editor->setText(QString::fromLatin1(value));
        // Clears whatever was recorded so far, so the check below sees just the events of
        // Modify_byExtern.
        events.keys.clear();
        EXPECT_TRUE(editor->Modify_byExtern(editor->text()));
        EXPECT_TRUE(events.keys.isEmpty());
        EXPECT_EQ(editor->foreColor(), lns::ColorNumber(0));
    }
}

TEST(TEMP_UNI, TypingMarksEditedAndRaisesKeyPress)
{
    LocaleGuard guard(pointLocale());
    auto editor = boundEditor<TEMP_UNI>("#SI", "");
    // Leaves the warning background behind, so the check for the normal one further down shows
    // that a valid entry takes it away.
    editor->setText(QStringLiteral("7000"));
    EditorEvents events(editor.get());
    typeAndLeave(editor.get(), QStringLiteral("25"));
    // One KeyPress per typed character, carrying its character code. Typing raises no Change, so a
    // listener that wants the user's input has to follow KeyPress.
    EXPECT_EQ(events.keys, (QList<short>{'2', '5'}));
    EXPECT_EQ(editor->foreColor(), lns::ColorNumber(255));
    EXPECT_EQ(editor->backColor(), Normal);
    EXPECT_TRUE(events.changes.isEmpty());
    EXPECT_EQ(editor->text(), QStringLiteral("+25.0"));
    // The field takes at most eight characters.
    typeAndLeave(editor.get(), QStringLiteral("123456789"));
    EXPECT_EQ(editor->field()->fieldText(), QStringLiteral("+6279.50")); // 12345678 is beyond the type range
}

TEST(TEMP_UNI, PropertyBag)
{
    LocaleGuard guard(pointLocale());
    {
        // A fresh editor has nothing but defaults, and display format and limits at their defaults
        // are left out of the bag. Loading has to supply the same defaults for absent entries,
        // which the last part of this test checks.
        TEMP_UNI fresh;
        fresh.initProperties();
        lns::PropertyBag bag;
        fresh.writeProperties(bag);
        EXPECT_TRUE(bag.contains(QStringLiteral("Enabled"))); // always written
        EXPECT_FALSE(bag.contains(QStringLiteral("Font")));   // neither Font nor Text is stored
        EXPECT_FALSE(bag.contains(QStringLiteral("Text")));
        EXPECT_FALSE(bag.contains(QStringLiteral("Vis_Format")));
        EXPECT_FALSE(bag.contains(QStringLiteral("RangeMax")));
    }
    auto editor = boundEditor<TEMP_UNI>("SNVT_temp#SI", "#US");
    editor->setRangeMax(100);
    editor->setText(QStringLiteral("20"));
    lns::PropertyBag bag;
    editor->writeProperties(bag);
    EXPECT_EQ(bag.read(QStringLiteral("Vis_Format")).toString(), QStringLiteral("#US"));
    EXPECT_EQ(bag.read(QStringLiteral("Sys_Format")).toString(), QStringLiteral("#SI"));
    EXPECT_DOUBLE_EQ(bag.read(QStringLiteral("RangeMax")).toDouble(), 100);
    // RangeMin was not set here, but it is stored all the same: the °F display turned it from -274
    // into -461.2, which differs from the default.
    EXPECT_DOUBLE_EQ(bag.read(QStringLiteral("RangeMin")).toDouble(), -461.2);
    EXPECT_EQ(bag.read(QStringLiteral("UCPT_Format")).toString(), QStringLiteral("SNVT_temp#SI"));
    EXPECT_EQ(bag.read(QStringLiteral("Unit")).toInt(), 999001);
    EXPECT_FALSE(bag.contains(QStringLiteral("Text")));
    EXPECT_FALSE(bag.contains(QStringLiteral("Font")));

    // Loading: limits as stored, label and pattern after the stored display
    // unit, the field at its start value 0.
    std::unique_ptr<QWidget> widget(orvalis::createControl(QStringLiteral("TEMP_UNI"), nullptr, &bag));
    auto* loaded = qobject_cast<TEMP_UNI*>(widget.get());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->visFormat(), QStringLiteral("#US"));
    EXPECT_EQ(loaded->sysFormat(), QStringLiteral("#SI"));
    // The stored limits already count in the stored display unit and must not be converted on
    // loading. Treated as °C, the 100 would come out as 212.
    EXPECT_DOUBLE_EQ(loaded->rangeMax().toDouble(), 100);
    EXPECT_DOUBLE_EQ(loaded->rangeMin().toDouble(), -461.2);
    EXPECT_EQ(loaded->unitLabel()->text(), QStringLiteral("°F"));
    // The start value is a plain 0 in the display unit, not 0 °C, which would read +32.0. The 20
    // set before saving is gone, as Text is not stored.
    EXPECT_EQ(loaded->field()->text(), QStringLiteral("+0.0")); // the US pattern
    EXPECT_EQ(loaded->ucptFormat(), QStringLiteral("SNVT_temp#SI"));
    loaded->setText(QStringLiteral("20"));
    EXPECT_EQ(loaded->field()->fieldText(), QStringLiteral("+68.0"));

    // An empty bag gives the defaults.
    lns::PropertyBag empty;
    std::unique_ptr<QWidget> plain(orvalis::createControl(QStringLiteral("TEMP_UNI"), nullptr, &empty));
    auto* defaults = qobject_cast<TEMP_UNI*>(plain.get());
    EXPECT_TRUE(defaults->fieldEnabled());
    EXPECT_DOUBLE_EQ(defaults->rangeMin().toDouble(), -274.0);
    EXPECT_DOUBLE_EQ(defaults->rangeMax().toDouble(), 6279.5);
    EXPECT_EQ(defaults->unitLabel()->text(), QStringLiteral("°C"));
    EXPECT_EQ(defaults->ucptName(), QStringLiteral("UCPTTemp_"));
    EXPECT_EQ(defaults->ucptKennung(), QStringLiteral("0"));
}
