/*
 * Checks an editor for temperature differences, where switching between °C and °F multiplies or
 * divides by 1.8 and never shifts by 32. Shared table helpers run rows of inputs for text, range
 * limits and leaving the field, while the other tests drive one editor through unit switches and
 * compare field, Text and limits. The field holds the number in the display unit, and Text hands
 * it on in the system unit with one decimal.
 */
#include "TemperatureTest.h"
#include "controls/editors/ControlFactory.h"
#include "controls/editors/TEMP_DELTA.h"

#include <QLabel>

using namespace orvalistest;
using orvalis::TEMP_DELTA;
using orvalis::operator""_fx;

TEST(TEMP_DELTA, TextInEachUnitSystem)
{
    // A field in °C has two decimals, one in °F has one. The type range of -274 to 6279.5 scales
    // to -493.2 to 11303.1, so 7000 °C stops at 6279.5 * 1.8 = 11303.1 with the warning
    // background. The last column is null in the rows whose number lies outside that range.
    checkTextCases<TEMP_DELTA>(pointLocale(), {
        {"SCPTminDeltaTemp#SI", "#US", "10", "+18.0", "+10.0", Normal, "+10.0"},
        {"#SI", "#US", "20", "+36.0", "+20.0", Normal, "+20.0"}, // not the +68.0 of a temperature
        {"#SI", "#US", "abc", "+0.0", "+0.0", Warning, "+0.0"},
        {"#SI", "#US", "7000", "+11303.1", "+6279.5", Warning, nullptr},
        {"#SI", "#US", "-300", "-493.2", "-274.0", Warning, nullptr},
        {"#SI", "#US_diff", "20", "+36.0", "+20.0", Normal, "+20.0"}, // "#US_diff" reads as "#US"
        {"#US", "", "18", "+10.00", "+18.0", Normal, "+18.0"},
        {"#US", "", "abc", "+0.00", "+0.0", Warning, "+0.0"},
        {"#US", "", "11303.1", "+6279.50", "+11303.1", Normal, "+11303.1"},
        {"#US", "", "11400", "+6279.50", "+11303.1", Warning, nullptr},
        {"", "", "-5.5", "-5.50", "-5.5", Normal, "-5.5"},
    });
}

TEST(TEMP_DELTA, NeverAddsTheOffset)
{
    LocaleGuard guard(pointLocale());
    auto toUs = boundEditor<TEMP_DELTA>("#SI", "#US");
    auto fromUs = boundEditor<TEMP_DELTA>("#US", "");
    // Runs in steps of 3.7 from -274.0 up to the type maximum. The same number is fed to both
    // editors, once as °C and once as °F.
    for (int tenths = -2740; tenths <= 62795; tenths += 37) {
        // One tenth is 1000 raw units, so the raw value counts ten-thousandths: -2740 becomes
        // -2740000, which is -274.0.
        const orvalis::Fixed value = orvalis::Fixed::fromRaw(qint64(tenths) * 1000);
        toUs->setText(value.toString());
        const double expected = value.toDouble() * 1.8;
        // The field is rounded to tenths, which can be off by 0.05, and the rest is margin. The °C
        // field below shows hundredths, so its tolerance is ten times smaller.
        ASSERT_NEAR(toUs->field()->fieldText().toDouble(), expected, 0.051) << tenths;
        fromUs->setText(value.toString());
        if (value >= -493.2_fx && value <= 11303.1_fx) {
            ASSERT_NEAR(fromUs->field()->fieldText().toDouble(), value.toDouble() / 1.8, 0.0051) << tenths;
        }
    }
}

TEST(TEMP_DELTA, UnitSystemsAndSwitch)
{
    LocaleGuard guard(pointLocale());
    auto editor = boundEditor<TEMP_DELTA>("", "");
    editor->setText(QStringLiteral("20"));
    editor->setVisFormat(QStringLiteral("#US"));
    EXPECT_EQ(editor->field()->fieldText(), QStringLiteral("+36.0"));
    EXPECT_DOUBLE_EQ(editor->rangeMin().toDouble(), -493.2);
    EXPECT_DOUBLE_EQ(editor->rangeMax().toDouble(), 11303.1);
    EXPECT_EQ(editor->unitLabel()->text(), QStringLiteral("°F"));
    EXPECT_EQ(editor->text(), QStringLiteral("+20.0"));
    // Without an offset the two US systems would be identical, so the editor stores #US for
    // either. The system format set through setUcptFormat below is folded in the same way.
    editor->setVisFormat(QStringLiteral("#US_diff"));
    EXPECT_EQ(editor->visFormat(), QStringLiteral("#US"));
    editor->setVisFormat(QStringLiteral("SCPTminDeltaTemp#SI"));
    EXPECT_EQ(editor->visFormat(), QStringLiteral("#SI"));
    EXPECT_EQ(editor->field()->fieldText(), QStringLiteral("+20.00"));
    EXPECT_DOUBLE_EQ(editor->rangeMin().toDouble(), -274.0);
    EXPECT_DOUBLE_EQ(editor->rangeMax().toDouble(), 6279.5);

    editor->setUcptFormat(QStringLiteral("SCPTminDeltaTemp#US_diff"));
    EXPECT_EQ(editor->sysFormat(), QStringLiteral("#US"));
    editor->setSysFormat(QStringLiteral("no suffix"));
    EXPECT_EQ(editor->sysFormat(), QString());
}

TEST(TEMP_DELTA, SystemUsReadsTheShownValueByScale)
{
    LocaleGuard guard(pointLocale());
    for (const char* vis : {"", "#SI"}) {
        SCOPED_TRACE(vis);
        auto editor = boundEditor<TEMP_DELTA>("", vis);
        editor->setText(QStringLiteral("10"));
        ASSERT_EQ(editor->field()->fieldText(), QStringLiteral("+10.00"));
        editor->setSysFormat(QStringLiteral("#US"));
        EXPECT_EQ(editor->field()->fieldText(), QStringLiteral("+10.00"));
        // The field keeps 10 °C and Text turns it into 10 * 1.8 = 18.0. With the offset of a
        // temperature it would be 50.0.
        EXPECT_EQ(editor->text(), QStringLiteral("+18.0"));
    }
}

TEST(TEMP_DELTA, RangeLimitsAndTheirConversion)
{
    // The limits in a row are applied in order. Raising RangeMax from 200 to 300 widens it and so
    // sets the type maximum. A limit beyond the opposite end stops one unit short of it: -600
    // gives -493.2 + 1 = -492.2.
    checkRangeCases<TEMP_DELTA>({
        {"#US", {{"RangeMax", 200}, {"RangeMax", 300}}, -493.2, 11303.1},
        {"#US", {{"RangeMax", -600}}, -493.2, -492.2},
        {"#US", {{"RangeMin", 20000}}, 11302.1, 11303.1},
        {"", {{"RangeMax", -300}}, -274.0, -273.0},
        {"", {{"RangeMin", 7000}}, 6278.5, 6279.5},
    });
    LocaleGuard guard(pointLocale());
    auto editor = boundEditor<TEMP_DELTA>("", "");
    editor->setRangeMax(80);
    editor->setRangeMin(40);
    editor->setVisFormat(QStringLiteral("#US"));
    // 40 * 1.8 = 72 and 80 * 1.8 = 144, where a temperature editor would give 104 and 176.
    EXPECT_DOUBLE_EQ(editor->rangeMin().toDouble(), 72);
    EXPECT_DOUBLE_EQ(editor->rangeMax().toDouble(), 144);
    editor->setVisFormat(QString());
    EXPECT_DOUBLE_EQ(editor->rangeMin().toDouble(), 40);
    EXPECT_DOUBLE_EQ(editor->rangeMax().toDouble(), 80);
}

TEST(TEMP_DELTA, LeavingTheField)
{
    // Unreadable input falls back to a bare 0, and a valid 36 stays as typed. With RangeMax 200,
    // typing 300 shows the limit without a warning, and Text is 200 / 1.8 = 111.1.
    checkLeaveCases<TEMP_DELTA>("#SI", {
        {"#US", nullptr, "abc", "0", Normal, "+0.0"}, // the zero point is 0 in every unit system
        {"#US", nullptr, "20000", "+11303.1", Warning, "+6279.5"},
        {"#US", nullptr, "36", "36", Normal, "+20.0"},
        {"#US", "200", "300", "+200.0", Normal, "+111.1"},
    });
}

TEST(TEMP_DELTA, SharesTheTemperatureEditorsConstantsWithoutHelpTexts)
{
    LocaleGuard guard(pointLocale());
    std::unique_ptr<QWidget> widget(orvalis::createControl(QStringLiteral("Orvalis.TEMP_DELTA")));
    auto* editor = qobject_cast<TEMP_DELTA*>(widget.get());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->property("SNVT_Index").toInt(), 39);
    EXPECT_EQ(editor->property("SNVT_Name").toString(), QStringLiteral("SNVT_temp"));
    EXPECT_EQ(editor->ucptFormat(), QStringLiteral("UCPTTemp"));
    EXPECT_EQ(editor->ucptName(), QStringLiteral("UCPTTemp_"));
    EXPECT_EQ(editor->field()->fieldText(), QStringLiteral("+0.00"));
    EXPECT_EQ(editor->unitLabel()->text(), QStringLiteral("°C"));
    EXPECT_EQ(descriptorLines(editor->descriptor()).value(3),
              QStringLiteral(" see LON :  SNVT_temp (39)").leftJustified(80));
    editor->show();
    EXPECT_EQ(editor->field()->toolTip(),
              QStringLiteral(" SYS-mode:[] -274...6279.5 DSP-mode:[] -274...6279.5 Resolution:0.1"));
    // The temperature editor has help texts for these members, whereas this one must return an
    // empty string for each.
    for (const char* member : {"UCPT_Option", "UCPT_Name", "UCPT_Kennung", "UCPT_Descriptor", "UCPT_Format", "Text",
                               "Unit", "RangeMax", "WarningColor", "ActiveColor", "ForeColor", "Vis_Format",
                               "RawValue", "SNVT_Index", "SNVT_Name"})
        EXPECT_EQ(orvalis::memberHelp(editor, member), QString()) << member;
}
