/*
 * Checks the text made from floating-point numbers and, at the end, the number taken out of a
 * QVariant. generalText is held to a table of written-out results, and generalDigits to the digits
 * Qt itself produces, over chosen edge values, scaled binary fractions and random bit patterns.
 * variantNumber must give a finite number or nothing.
 */
#include "controls/core/FloatText.h"
#include "controls/core/VariantNumber.h"

#include <QString>
#include <bit>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>

using namespace orvalis;

TEST(FloatText, SevenDigitsForSingleFifteenForDouble)
{
    struct Case {
        float value;
        const char* single;
        const char* widened;
    };
    // A float holds only the nearest binary value, and fifteen digits show it: 3.141595f widens to
    // 3.14159488677979. 12345678 has eight digits, one too many for a single, so it is rounded and
    // takes the exponent form, while the double shows it whole.
    const Case cases[] = {
        {0.0f, "0", "0"},
        {1500.0f, "1500", "1500"},
        {3.141595f, "3.141595", "3.14159488677979"},
        {1.000075f, "1.000075", "1.00007498264313"},
        {1234567.0f, "1234567", "1234567"},
        {12345678.0f, "1.234568E+07", "12345678"},
        {0.000123f, "0.000123", "0.00012300000526011"},
        {1.5e-5f, "1.5E-05", "1.49999996210681E-05"},
        {3.40282e38f, "3.40282E+38", "3.40282001837566E+38"},
        {-5.0f, "-5", "-5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.single);
        EXPECT_EQ(generalText(c.value, QLatin1Char('.')), QString::fromLatin1(c.single));
        // The cast keeps the value exactly; the argument's type alone selects fifteen digits
        // instead of seven.
        EXPECT_EQ(generalText(double(c.value), QLatin1Char('.')), QString::fromLatin1(c.widened));
    }
    EXPECT_EQ(generalText(1.5f, QLatin1Char(',')), QStringLiteral("1,5"));
    EXPECT_EQ(generalText(1.5e-5f, QLatin1Char(',')), QStringLiteral("1,5E-05"));
}

namespace {
// The digits as Qt's general text of that precision gives them: the editors'
// shown values must not depend on how generalDigits gets there.
DecimalNumber qtDigits(double value, int precision)
{
    // A text that fromCText does not take counts as a default DecimalNumber, so generalDigits has
    // to give the same for such a value.
    return DecimalNumber::fromCText(QString::number(value, 'g', precision)).value_or(DecimalNumber());
}

// Checks one value twice, as a double at fifteen digits and narrowed to a float at seven. Sign,
// digits and exponent are compared separately, so the layout of the text plays no part.
void expectQtDigits(double value)
{
    const DecimalNumber wide = generalDigits(value);
    const DecimalNumber qtWide = qtDigits(value, 15);
    EXPECT_EQ(wide.negative, qtWide.negative) << value;
    EXPECT_EQ(wide.digits, qtWide.digits) << value;
    EXPECT_EQ(wide.exponent, qtWide.exponent) << value;
    const float single = float(value);
    // The largest double, for one, has no finite float, and infinities and NaN have none either;
    // for these only the double half applies.
    if (!std::isfinite(single))
        return;
    const DecimalNumber narrow = generalDigits(single);
    // Qt has to be given the narrowed value, since the original double can differ from it within
    // the first seven digits once the float is subnormal.
    const DecimalNumber qtNarrow = qtDigits(double(single), 7);
    EXPECT_EQ(narrow.negative, qtNarrow.negative) << single;
    EXPECT_EQ(narrow.digits, qtNarrow.digits) << single;
    EXPECT_EQ(narrow.exponent, qtNarrow.exponent) << single;
}
} // namespace

TEST(FloatText, DigitsAreQtsGeneralTextDigits)
{
    // Exact halves just past the last digit (Qt rounds them up), values
    // around the switch to the exponent form, the ends of both types,
    // subnormals, signs and large whole numbers.
    const double values[] = {
        0.0, -0.0, 0.5, 2.5, 0.125, 0.375, 1.5, -2.5, 1e-5, 1.5e-5, 9.99999e-5, 1e-4, 0.00012300000526011,
        1e15, 1e16, 1e17, 999999999999999.0, 999999999999999.5, 9999999999999995.0, 123456789012345678.0,
        1234567.5, 12345675.0, 8388608.5, 16777215.0, 16777217.0, 1.0000005, 0.30000000000000004,
        3.141595, 3.14159488677979, 1.000075, 3.40282e38, double(std::numeric_limits<float>::max()),
        double(std::numeric_limits<float>::min()), double(std::numeric_limits<float>::denorm_min()),
        std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
        std::numeric_limits<double>::denorm_min(), 4.9406564584124654e-324 * 3, -1e-300, -123.456,
        double(std::bit_cast<float>(quint32(0x7F7FFFEEu))), 9007199254740993.0, 0.1, 0.2, 0.7, 1.0 / 3,
        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(),
    };
    for (const double v : values)
        expectQtDigits(v);
    // Every binary number with few significant bits is a tie at some
    // precision: whole numbers and halves up to 2^60, scaled by powers of ten.
    for (int shift = 0; shift < 60; ++shift)
        for (const double m : {1.0, 3.0, 5.0, 15.0, 25.0, 125.0})
            for (const double scale : {1.0, 1e-3, 1e-7, 1e8, 0.5, 0.0625})
                expectQtDigits(std::ldexp(m, shift) * scale + 0.5 * scale);
    // And any bit pattern at all, of both types.
    std::mt19937_64 random(20270104);
    // The generator starts from a fixed seed, so each run tests the same patterns and a failure
    // can be repeated.
    for (int i = 0; i < 20000; ++i) {
        expectQtDigits(std::bit_cast<double>(random()));
        // Most random doubles are too large for a float or narrow to zero, so float patterns are
        // drawn on their own to exercise the seven-digit half.
        expectQtDigits(double(std::bit_cast<float>(quint32(random()))));
    }
}

TEST(VariantNumber, NumbersOfAnyTypeAndNumberTexts)
{
    const NumberLocale point = NumberLocale::point();
    EXPECT_EQ(variantNumber(QVariant(5), point), 5.0);
    EXPECT_EQ(variantNumber(QVariant(2.5f), point), 2.5);
    // 2^40 does not fit 32 bits but is exact in a double, so a detour through int would show here.
    EXPECT_EQ(variantNumber(QVariant(qint64(1) << 40), point), double(qint64(1) << 40));
    EXPECT_EQ(variantNumber(QVariant(QStringLiteral(" 1.5E+03 ")), point), 1500.0);
    EXPECT_EQ(variantNumber(QVariant(QStringLiteral("1,5")), NumberLocale::comma()), 1.5);
    // QVariant itself would convert true to 1, yet a bool does not count as a number here. NaN and
    // infinity are refused both as values and as texts.
    for (const QVariant& v : {QVariant(), QVariant(true), QVariant(QStringLiteral("abc")), QVariant(QStringLiteral("nan")),
                              QVariant(QStringLiteral("inf")), QVariant(std::numeric_limits<double>::quiet_NaN()),
                              QVariant(std::numeric_limits<double>::infinity())})
        EXPECT_FALSE(variantNumber(v, point).has_value()) << v.toString().toStdString();
}
