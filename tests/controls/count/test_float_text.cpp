/*
 * Checks the conversions beneath the number editors in both directions, without creating a widget:
 * generalText turns a single or a double into text, and variantNumber reads a number from a
 * QVariant holding a number or a text. Both are given the decimal mark or number locale as an
 * argument, so no locale has to be installed.
 */
#include "controls/core/FloatText.h"
#include "controls/core/VariantNumber.h"

#include <gtest/gtest.h>

using namespace orvalis;

TEST(FloatText, SevenDigitsForSingleFifteenForDouble)
{
    struct Case {
        float value;
        const char* single;
        const char* widened;
    };
    // Plain notation lasts as long as the digits suffice: 1234567 has seven and stays plain as a
    // single, while 12345678 has eight and becomes 1.234568E+07. As a double it fits into fifteen
    // digits. At the small end 0.000123 is still plain and 0.000015 is not.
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
        // The cast selects the overload for double. The digits it brings out, such as
        // 1.00007498264313, are the error of the stored single.
        EXPECT_EQ(generalText(double(c.value), QLatin1Char('.')), QString::fromLatin1(c.widened));
    }
    EXPECT_EQ(generalText(1.5f, QLatin1Char(',')), QStringLiteral("1,5"));
    EXPECT_EQ(generalText(1.5e-5f, QLatin1Char(',')), QStringLiteral("1,5E-05"));
}

TEST(VariantNumber, NumbersOfAnyTypeAndNumberTexts)
{
    const NumberLocale point = NumberLocale::point();
    EXPECT_EQ(variantNumber(QVariant(5), point), 5.0);
    EXPECT_EQ(variantNumber(QVariant(2.5f), point), 2.5);
    // This value does not fit into 32 bits, so a detour through int would lose it.
    EXPECT_EQ(variantNumber(QVariant(qint64(1) << 40), point), double(qint64(1) << 40));
    EXPECT_EQ(variantNumber(QVariant(QStringLiteral(" 1.5E+03 ")), point), 1500.0);
    EXPECT_EQ(variantNumber(QVariant(QStringLiteral("1,5")), NumberLocale::comma()), 1.5);
    // QVariant itself would convert true to 1, but a bool is not accepted as a number here. NaN
    // and infinity are refused both as texts and as doubles.
    for (const QVariant& v : {QVariant(), QVariant(true), QVariant(QStringLiteral("abc")), QVariant(QStringLiteral("nan")),
                              QVariant(QStringLiteral("inf")), QVariant(std::numeric_limits<double>::quiet_NaN()),
                              QVariant(std::numeric_limits<double>::infinity())})
        EXPECT_FALSE(variantNumber(v, point).has_value()) << v.toString().toStdString();
}
