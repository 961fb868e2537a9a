/*
 * Checks the text formatNumber gives for a number, a display pattern, a decimal mark and a
 * rounding mode. The table tests pass rows of literals through check, which parses each value with
 * number and formats it once with a point and once with a comma. The later tests call formatNumber
 * directly, to repeat patterns in changing order and to format values built from integers and raw
 * fixed-point counts. No fixture is shared, but the formatter keeps parsed patterns between calls,
 * so the order of calls matters where that keeping is tested.
 */
#include "controls/core/DisplayPattern.h"
#include "controls/core/NumberText.h"

#include <gtest/gtest.h>

#include <limits>

using namespace orvalis;

namespace {
DecimalNumber number(const char* text)
{
    const auto n = DecimalNumber::fromCText(QString::fromLatin1(text));
    // A literal that does not parse fails the test here without ending it; the default number then
    // stands in, so the remaining rows still run.
    EXPECT_TRUE(n) << text;
    return n.value_or(DecimalNumber());
}

// One row: the value as C text, the pattern, and the text expected under each decimal mark.
struct Case {
    const char* value;
    const char* pattern;
    const char* point;
    const char* comma;
};

void check(const std::vector<Case>& cases, HalfRounding halves = HalfRounding::ToEven)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " with " + c.pattern);
        const QString pattern = QString::fromLatin1(c.pattern);
        EXPECT_EQ(formatNumber(number(c.value), pattern, QLatin1Char('.'), halves), QString::fromLatin1(c.point));
        EXPECT_EQ(formatNumber(number(c.value), pattern, QLatin1Char(','), halves), QString::fromLatin1(c.comma));
    }
}
} // namespace

TEST(DisplayPattern, FixedPointPatterns)
{
    // The values round as decimals: 12.35 goes up to 12.4, although the nearest double lies just
    // below the half. Rounding comes before the choice of section: -0.0004 becomes zero at three
    // places and so takes the first section.
    check({
        {"12.34", "+###0.0", "+12.3", "+12,3"},
        {"0", "+###0.0", "+0.0", "+0,0"},
        {"6553.4", "+###0.0", "+6553.4", "+6553,4"},
        {"12.25", "+###0.0", "+12.2", "+12,2"},       // halves to even
        {"12.35", "+###0.0", "+12.4", "+12,4"},
        {"1234567.8", "+###0.0", "+1234567.8", "+1234567,8"}, // every integer digit shows
        {"-5", "+##0.0##;-##0.0##", "-5.0", "-5,0"},
        {"12.345", "+##0.0##;-##0.0##", "+12.345", "+12,345"},
        {"12.3456", "+##0.0##;-##0.0##", "+12.346", "+12,346"},
        {"-163.84", "+##0.0##;-##0.0##", "-163.84", "-163,84"},
        {"-0.0004", "+##0.0##;-##0.0##", "+0.0", "+0,0"},  // negative zero takes the positive pattern
        {"20", "+###0.00;-##0.00", "+20.00", "+20,00"},
        {"-5.5", "+###0.00;-##0.00", "-5.50", "-5,50"},
        {"68.005", "+####0.0;-##0.0", "+68.0", "+68,0"},
        {"12", "+####0", "+12", "+12"},
        {"-32768", "+####0;-####0", "-32768", "-32768"},
        {"-1", "0;-0", "-1", "-1"},
        {"1", "0;-0", "1", "1"},
        {"-5", "+###0.0", "-+5.0", "-+5,0"},          // a single pattern puts "-" in front
        {"0.5", "#.##", ".5", ",5"},
        {"0", "0.0;-0.0;\\z\\e\\r\\o", "zero", "zero"},
    });
}

TEST(DisplayPattern, ScientificMantissaRoundsHalvesAwayFromZero)
{
    // A mantissa that rounds up to ten is scaled again: 9.999995 gives 10.00000, shown as 1.0E+01.
    // "E-00" shows a sign for negative exponents alone, and its two zeros are a minimum, so -100
    // keeps three digits.
    check({
        {"0", "+0.0####E+00", "+0.0E+00", "+0,0E+00"},
        {"1500", "+0.0####E+00", "+1.5E+03", "+1,5E+03"},
        {"123456", "+0.0####E+00", "+1.23456E+05", "+1,23456E+05"},
        {"1234567", "+0.0####E+00", "+1.23457E+06", "+1,23457E+06"},
        {"1234565", "+0.0####E+00", "+1.23457E+06", "+1,23457E+06"},
        {"0.000123", "+0.0####E+00", "+1.23E-04", "+1,23E-04"},
        {"3.40282e+38", "+0.0####E+00", "+3.40282E+38", "+3,40282E+38"},
        {"1.000075", "+0.0####E+00", "+1.00008E+00", "+1,00008E+00"},
        {"9.999995", "+0.0####E+00", "+1.0E+01", "+1,0E+01"},
        {"1e-100", "0.0E-00", "1.0E-100", "1,0E-100"},
        {"1e5", "0.0E-00", "1.0E05", "1,0E05"},
    },
          HalfRounding::AwayFromZero);
    // This tie tells the two modes apart: 1.234565 stays at the even 6 here but goes to 1.23457
    // above. In 1.000075 the digit before the 5 is odd, so both modes round up.
    EXPECT_EQ(formatNumber(number("1234565"), u"+0.0####E+00", QLatin1Char('.'), HalfRounding::ToEven),
              QStringLiteral("+1.23456E+06"));
}

// The parsed patterns are kept by their text: every pattern still gives its
// own text when more patterns than are kept take turns, when one pattern's
// text begins another's, when the same text comes from another buffer, and
// under either decimal mark.
TEST(DisplayPattern, KeptPatternsGiveTheirOwnText)
{
    for (int round = 0; round < 3; ++round) {
        for (int places = 1; places <= 40; ++places) {
            const QString pattern = QStringLiteral("0.") + QString(places, QLatin1Char('0'));
            const QString point = QStringLiteral("1.5") + QString(places - 1, QLatin1Char('0'));
            SCOPED_TRACE(pattern.toStdString());
            EXPECT_EQ(formatNumber(number("1.5"), pattern, QLatin1Char('.')), point);
            // Same pattern text, other mark: a kept pattern must not hold the mark of its first
            // use.
            EXPECT_EQ(formatNumber(number("1.5"), pattern, QLatin1Char(',')), QString(point).replace(u'.', u','));
        }
    }
    const QString both = QStringLiteral("+0.0;(0.0)");
    const QString longer = both + QStringLiteral(";\\z");
    for (int round = 0; round < 2; ++round) {
        // The view covers "+0.0" and the buffer runs on into ";(0.0)", so the length has to count.
        // With one section, -2 gets a "-" in front; with two, it takes the parentheses.
        EXPECT_EQ(formatNumber(number("-2"), QStringView(both).first(4), QLatin1Char('.')), QStringLiteral("-+2.0"));
        EXPECT_EQ(formatNumber(number("-2"), both, QLatin1Char('.')), QStringLiteral("(2.0)"));
        EXPECT_EQ(formatNumber(number("0"), both, QLatin1Char(',')), QStringLiteral("+0,0"));
        EXPECT_EQ(formatNumber(number("0"), longer, QLatin1Char(',')), QStringLiteral("z"));
        EXPECT_EQ(formatNumber(number("-2"), QStringView(longer).first(both.size()), QLatin1Char(',')),
                  QStringLiteral("(2,0)"));
    }
}

// Whole and fixed-point values as the count and fixed-point editors pass them.
TEST(DisplayPattern, WholeAndFixedPointValues)
{
    const auto whole = [](qint64 v, const char16_t* pattern) {
        return formatNumber(DecimalNumber::fromWhole(v), pattern, u'.');
    };
    EXPECT_EQ(whole(0, u"0;-0"), QStringLiteral("0"));
    EXPECT_EQ(whole(-1200, u"0;-0"), QStringLiteral("-1200"));
    EXPECT_EQ(whole(1200, u"#####0.0"), QStringLiteral("1200.0"));
    // The magnitude of this minimum does not fit in qint64, so negating it there would overflow.
    EXPECT_EQ(whole(std::numeric_limits<qint64>::min(), u"0"), QStringLiteral("-9223372036854775808"));
    EXPECT_EQ(whole(std::numeric_limits<qint64>::max(), u"0"), QStringLiteral("9223372036854775807"));
    EXPECT_EQ(formatNumber(Fixed::fromRaw(200000), u"+###0.00", u','), QStringLiteral("+20,00"));
    // Raw counts are ten-thousandths: -5 is -0.0005, a tie that goes to the even zero and loses
    // its sign. Likewise -1235 is -0.1235, whose odd 3 rounds to 4.
    EXPECT_EQ(formatNumber(Fixed::fromRaw(-5), u"+##0.0##;-##0.0##", u'.'), QStringLiteral("+0.0"));
    EXPECT_EQ(formatNumber(Fixed::fromRaw(-1235), u"0.000;-0.000", u'.'), QStringLiteral("-0.124"));
}
