/*
 * Checks the temperature unit tables and the conversion between scales directly, with no editor
 * involved. A format text goes through detect() to become a suffix, the suffix picks a row through
 * system(), and the row's scale is what convertTemperature() works on. The three families come
 * from accessor functions and differ in the suffixes they know: "#US_diff" belongs to the absolute
 * one. Expected values are written out as exact decimals, so a shift in rounding or in a table
 * limit fails a case.
 */
#include "controls/core/Temperature.h"
#include "controls/core/Units.h"

#include <gtest/gtest.h>

using namespace orvalis;
using S = TemperatureScale;

TEST(TemperatureUnits, SuffixDetection)
{
    struct Case {
        const char* text;
        const char* absolute;
        const char* difference;
    };
    // A difference family has no "#US_diff", so the "#US" within that text is what it finds. For
    // the absolute family "#US_diff" wins over "#US" even where the shorter one stands first, as
    // in "#US#US_diff".
    const Case cases[] = {
        {"SNVT_temp#SI", "#SI", "#SI"},
        {"SCPTminDeltaTemp#SI", "#SI", "#SI"},
        {"SNVT_temp#US_diff", "#US_diff", "#US"},
        {"#US", "#US", "#US"},
        {"SNVT_temp#US", "#US", "#US"},
        {"SNVT_temp", "", ""},
        {"", "", ""},
        {"#us", "", ""},          // letter case counts
        {"#US...#SI", "#SI", "#SI"}, // "#SI" is looked for first
        {"#US#US_diff", "#US_diff", "#US"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(absoluteTemperatureUnits().detect(text), QLatin1String(c.absolute));
        EXPECT_EQ(temperatureDifferenceUnits().detect(text), QLatin1String(c.difference));
        EXPECT_EQ(fineTemperatureDifferenceUnits().detect(text), QLatin1String(c.difference));
    }
}

TEST(TemperatureUnits, SuffixDetectionHandsOnTheSameTextEachTime)
{
    // Asked at every unit switch: the suffix is one kept text, not built anew.
    const TemperatureUnits& units = absoluteTemperatureUnits();
    // Comparing constData() compares addresses: equal text in two separate buffers would fail
    // here.
    EXPECT_EQ(units.detect(QStringLiteral("SNVT_temp#SI")).constData(), units.detect(QStringLiteral("#SI")).constData());
    EXPECT_EQ(units.detect(QStringLiteral("SNVT_temp#US")).constData(), units.detect(QStringLiteral("x#US")).constData());
    EXPECT_TRUE(units.detect(QStringLiteral("SNVT_temp")).isNull());
}

TEST(TemperatureUnits, OnlyTheWholeSuffixNamesASystem)
{
    struct Case { const char* suffix; bool known; };
    // Near misses by one letter, by case and by a leading blank. Where detect() finds a suffix
    // inside a longer text, knows() takes its argument whole.
    for (const Case& c : {Case{"", true}, Case{"#SI", true}, Case{"#US", true}, Case{"#US_diff", true},
                          Case{"#S", false}, Case{"#SIX", false}, Case{"#U", false}, Case{"#US_dif", false},
                          Case{"#US_diffs", false}, Case{"#si", false}, Case{" #SI", false}}) {
        SCOPED_TRACE(c.suffix);
        const QString suffix = QString::fromLatin1(c.suffix);
        EXPECT_EQ(absoluteTemperatureUnits().knows(suffix), c.known);
        // system() gives a row for an unknown suffix too, the one with the empty suffix, so a
        // caller that must tell the two apart asks knows().
        const TemperatureUnitSystem& s = absoluteTemperatureUnits().system(suffix);
        EXPECT_EQ(QLatin1String(s.suffix), c.known ? suffix : QString());
    }
}

TEST(TemperatureUnits, TablesOfTheThreeFamilies)
{
    struct Row {
        const TemperatureUnits& units;
        const char* suffix;
        S scale;
        qint32 unit;
        const char16_t* pattern;
        Fixed min, max, zero;
        std::optional<Fixed> invalid;
        int decimals;
    };
    // "#US" carries the 32 degree offset and "#US_diff" does not: -274.0 * 1.8 = -493.2, and plus
    // 32 it is -461.2. The fine family alone has an invalid value, which lies just above its
    // maximum: 327.67 against 327.66, in Fahrenheit 589.81 against 589.79.
    const Row rows[] = {
        {absoluteTemperatureUnits(), "", S::Celsius, DegreesCelsius, u"+###0.00;-##0.00", -274.0_fx, 6279.5_fx, 0_fx, {}, 2},
        {absoluteTemperatureUnits(), "#SI", S::Celsius, DegreesCelsius, u"+###0.00;-##0.00", -274.0_fx, 6279.5_fx, 0_fx, {}, 2},
        {absoluteTemperatureUnits(), "#US", S::Fahrenheit, DegreesFahrenheit, u"+####0.0;-##0.0", -461.2_fx, 11335.1_fx, 32_fx, {}, 1},
        {absoluteTemperatureUnits(), "#US_diff", S::FahrenheitScaleOnly, DegreesFahrenheit, u"+####0.0;-##0.0", -493.2_fx, 11303.1_fx, 0_fx, {}, 1},
        {temperatureDifferenceUnits(), "", S::Celsius, DegreesCelsius, u"+###0.00;-##0.00", -274.0_fx, 6279.5_fx, 0_fx, {}, 2},
        {temperatureDifferenceUnits(), "#US", S::FahrenheitScaleOnly, DegreesFahrenheit, u"+####0.0;-##0.0", -493.2_fx, 11303.1_fx, 0_fx, {}, 1},
        {fineTemperatureDifferenceUnits(), "#SI", S::Celsius, DegreesCelsius, u"+##0.0##;-##0.0##", -273.17_fx, 327.66_fx, 0_fx, 327.67_fx, 2},
        {fineTemperatureDifferenceUnits(), "#US", S::FahrenheitScaleOnly, DegreesFahrenheit, u"+##0.0#;-##0.0#", -491.71_fx, 589.79_fx, 0_fx, 589.81_fx, 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.suffix);
        const TemperatureUnitSystem& s = r.units.system(QLatin1String(r.suffix));
        EXPECT_EQ(QLatin1String(s.suffix), QLatin1String(r.suffix));
        EXPECT_EQ(s.scale, r.scale);
        EXPECT_EQ(s.unit, r.unit);
        EXPECT_EQ(QStringView(s.pattern), QStringView(r.pattern));
        EXPECT_EQ(s.min, r.min);
        EXPECT_EQ(s.max, r.max);
        EXPECT_EQ(s.zeroPoint, r.zero);
        // Two empty optionals compare equal, so the rows written with {} check that no invalid
        // value is set.
        EXPECT_EQ(s.invalid, r.invalid);
        EXPECT_EQ(s.limitDecimals, r.decimals);
    }
    // The US ranges are the metric range converted; the fine Fahrenheit row
    // is the Celsius row times 1.8, to hundredths.
    EXPECT_EQ(*convertTemperature(-274.0_fx, S::Celsius, S::Fahrenheit), -461.2_fx);
    EXPECT_EQ(*convertTemperature(6279.5_fx, S::Celsius, S::Fahrenheit), 11335.1_fx);
    // 327.67 * 1.8 is 589.806, finer than the table's hundredths, so the product is rounded before
    // it is compared.
    EXPECT_EQ(convertTemperature(327.67_fx, S::Celsius, S::FahrenheitScaleOnly)->roundedTo(2), 589.81_fx);
    EXPECT_EQ(convertTemperature(-273.17_fx, S::Celsius, S::FahrenheitScaleOnly)->roundedTo(2), -491.71_fx);
    // An unknown suffix falls back to metric; "#US_diff" is unknown to a difference family.
    EXPECT_EQ(QLatin1String(temperatureDifferenceUnits().system(QStringLiteral("#US_diff")).suffix), QLatin1String(""));
    EXPECT_FALSE(temperatureDifferenceUnits().knows(QStringLiteral("#US_diff")));
    EXPECT_TRUE(absoluteTemperatureUnits().knows(QString()));
}

TEST(TemperatureUnits, Conversions)
{
    struct Case {
        Fixed value;
        S from;
        S to;
        FahrenheitBias bias;
        Fixed expected;
    };
    constexpr auto None = FahrenheitBias::None;
    constexpr auto Bias = FahrenheitBias::HalfHundredth;
    // Towards Fahrenheit the value is multiplied by 1.8, then 32 is added for S::Fahrenheit only,
    // then the bias: 21.37 gives 38.466 and then 70.466. The way back comes out at the four
    // decimals Fixed holds: 38.47 / 1.8 = 21.3722.
    const Case cases[] = {
        {20_fx, S::Celsius, S::Fahrenheit, None, 68_fx},
        {20_fx, S::Celsius, S::Fahrenheit, Bias, 68.005_fx}, // the editors' 0.005 towards Fahrenheit
        {20_fx, S::Celsius, S::FahrenheitScaleOnly, None, 36_fx},
        {20_fx, S::Celsius, S::FahrenheitScaleOnly, Bias, 36.005_fx},
        {21.37_fx, S::Celsius, S::Fahrenheit, None, 70.466_fx},
        {68_fx, S::Fahrenheit, S::Celsius, Bias, 20_fx},    // no bias towards Celsius
        {70.47_fx, S::Fahrenheit, S::Celsius, None, 21.3722_fx},
        {36_fx, S::FahrenheitScaleOnly, S::Celsius, None, 20_fx},
        {68_fx, S::Fahrenheit, S::FahrenheitScaleOnly, Bias, 36_fx}, // between the Fahrenheit systems: the offset alone
        {36_fx, S::FahrenheitScaleOnly, S::Fahrenheit, Bias, 68_fx},
        {-461.2_fx, S::Fahrenheit, S::Celsius, None, -274_fx},
        {12.34_fx, S::Celsius, S::Celsius, Bias, 12.34_fx},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString());
        // The result is an optional, so a conversion that gives nothing counts as unequal and
        // fails the case.
        EXPECT_EQ(convertTemperature(c.value, c.from, c.to, c.bias), c.expected);
    }
}

TEST(TemperatureUnits, ConversionBeyondTheFixedPointRangeGivesNothing)
{
    // So close to the 64-bit limit that neither a factor nor an offset fits any more: times 1.8 in
    // the first call, 32 taken off a large negative value in the second, 32 added in the third.
    const Fixed huge = Fixed::fromRaw(std::numeric_limits<qint64>::max() - 1);
    EXPECT_FALSE(convertTemperature(huge, S::Celsius, S::Fahrenheit));
    EXPECT_FALSE(convertTemperature(-huge, S::Fahrenheit, S::Celsius));
    EXPECT_FALSE(convertTemperature(huge, S::FahrenheitScaleOnly, S::Fahrenheit));
    EXPECT_TRUE(convertTemperature(huge, S::Fahrenheit, S::FahrenheitScaleOnly)); // away from the limit
}
