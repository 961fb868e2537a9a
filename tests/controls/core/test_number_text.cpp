/*
 * Checks how number texts are normalized, read and taken over from files under different decimal
 * and group marks. NormalizeNumberText rewrites a text to the locale's marks, the readers turn a
 * text into a value or an empty result, and fileNumberText prepares a file's number so that the
 * locale's reader takes it correctly. Most tables run each text under both a point and a comma
 * locale, because the same characters can be a different number in each.
 */
#include "controls/core/NumberText.h"

#include <gtest/gtest.h>

using namespace orvalis;

namespace {
const NumberLocale point = NumberLocale::point();
const NumberLocale comma = NumberLocale::comma();
// Here the dot is neither the decimal nor the group mark, a case the other two locales cannot
// produce.
const NumberLocale commaSpace{QLatin1Char(','), QStringLiteral(" ")};

QString normalized(const char* text, const NumberLocale& locale)
{
    // A fresh copy for each call: normalizing rewrites its argument, and the second locale must
    // start from the text as given.
    QString t = QString::fromLatin1(text);
    const QString result = NormalizeNumberText(t, locale);
    EXPECT_EQ(result, t); // replaced in place and returned
    return result;
}
} // namespace

TEST(NumberText, Separators)
{
    EXPECT_EQ(DecimalSeparator(point), QStringLiteral("."));
    EXPECT_EQ(ThousandsSeparator(point), QStringLiteral(","));
    EXPECT_EQ(DecimalSeparator(comma), QStringLiteral(","));
    EXPECT_EQ(ThousandsSeparator(comma), QStringLiteral("."));
    EXPECT_EQ(ThousandsSeparator({QLatin1Char('.'), QString()}), QString());
    // A digit cannot serve as a group mark, since it could not be told from the digits of the
    // number itself.
    EXPECT_EQ(ThousandsSeparator({QLatin1Char('.'), QStringLiteral("0")}), QString());
}

TEST(NumberText, NormalizeTakesTheRightmostDifferentMarkAsDecimal)
{
    struct Case { const char* in; const char* underPoint; const char* underComma; };
    // A lone group mark is dropped, so "12,5" becomes 125 under the point. With both marks present
    // the rightmost one wins whatever the locale: "1,234.5" has its dot as decimal mark and comes
    // out as "1234,5" under the comma. "1.2.3" under the point repeats the decimal mark and stays
    // as it is.
    for (const Case& c : {
             Case{"12,5", "125", "12,5"},
             Case{"12.5", "12.5", "125"},
             Case{"1,234.5", "1234.5", "1234,5"},
             Case{"1.234,5", "1234.5", "1234,5"},
             Case{"1,234,567.25", "1234567.25", "1234567,25"},
             Case{"1.2.3", "1.2.3", "123"},
             Case{"", "", ""},
             Case{"42", "42", "42"},
         }) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(normalized(c.in, point), QString::fromLatin1(c.underPoint));
        EXPECT_EQ(normalized(c.in, comma), QString::fromLatin1(c.underComma));
    }
    // The lone dot is no mark of this locale and stays, while in "1.234,5" below it stands before
    // the decimal comma and is dropped.
    EXPECT_EQ(normalized("1.5", commaSpace), QStringLiteral("1.5"));
    EXPECT_EQ(normalized("1,5", commaSpace), QStringLiteral("1,5"));
    EXPECT_EQ(normalized("1.234,5", commaSpace), QStringLiteral("1234,5"));
}

TEST(NumberText, ReaderAcceptsOnlyPlainNumbersOfTheLocale)
{
    struct Case { const char* text; std::optional<Fixed> underPoint; std::optional<Fixed> underComma; };
    // An empty optional never equals one holding a value, so a refused text cannot pass for a
    // zero.
    const std::optional<Fixed> none;
    // Unlike normalizing, reading never swaps the marks: "1,234.5" is refused under the comma
    // because a group mark follows the decimal mark. Groups need not have three digits, so "12.5"
    // reads as 125 there and "1.2.3" as 123.
    for (const Case& c : {
             Case{"12.5", 12.5_fx, 125_fx},
             Case{"12,5", 125_fx, 12.5_fx},
             Case{"  -3.25  ", -3.25_fx, -325_fx},
             Case{"+6553.4", 6553.4_fx, 65534_fx},
             Case{"1,234.5", 1234.5_fx, none},
             Case{"1.234,5", none, 1234.5_fx},
             Case{".5", 0.5_fx, none},
             Case{"5.", 5_fx, none},
             Case{"12.34565", 12.3456_fx, 1234565_fx}, // to four decimals, half to even
             Case{"12.34575", 12.3458_fx, 1234575_fx},
             Case{",5", none, 0.5_fx},                  // grouping needs a digit before it
             Case{"", none, none},
             Case{"-", none, none},
             Case{"+-1", none, none},
             Case{"1-", none, none},
             Case{"0x10", none, none},
             Case{"$5", none, none},
             Case{"5 €", none, none},
             Case{"nan", none, none},
             Case{"inf", none, none},
             Case{"1e3", none, none},
             Case{"1.2.3", none, 123_fx},
             Case{"1 2", none, none},
             Case{"99999999999999999999", none, none},
         }) {
        SCOPED_TRACE(c.text);
        // Read as UTF-8 because the euro sign in one of the cases does not exist in Latin-1.
        EXPECT_EQ(readFixed(QString::fromUtf8(c.text), point), c.underPoint);
        EXPECT_EQ(readFixed(QString::fromUtf8(c.text), comma), c.underComma);
    }
    EXPECT_EQ(readFixed(u"1 234,5", commaSpace), 1234.5_fx);
}

// The fixed-point reader rounds the number read to four decimals, halves to
// even, as the exact number's own rounding does, and ends at the range of
// the raw value: around the half, carries, zeros on both sides, the limits.
TEST(NumberText, FixedReaderRoundsAsTheExactNumber)
{
    // 0.99995 is 9999.5 ten-thousandths and carries up to 1. At the upper limit the rounding
    // decides the range: 922337203685477.58074 rounds down to the largest value, while .58075 is a
    // tie that goes to the even .5808 and no longer fits.
    const char* texts[] = {
        "0.00005", "0.00015", "0.000050001", "0.00004999", "0.00006", "-0.00005", "-0.00015", "0.0000", "-0",
        "000.00000", "0.99995", "9.99995", "9999.99995", "99999.99994999", "1.00005", "1.00015", "2.50005000",
        "00012.3456500", "922337203685477.5807", "922337203685477.5808", "-922337203685477.5807",
        "-922337203685477.5808", "922337203685477.58074", "922337203685477.58075", "922337203685477.58065",
        "999999999999999.99995", "999999999999999.9999", "1000000000000000", "12345678901234567890",
        "0.00000000000000000000000000001", "100000000000000000000.00000000000000000001", "5000000", "0.5",
        "1844674407370955.1616", "-1844674407370955.16165", // 2^64 ten-thousandths
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // readNumber keeps all the digits written, so rounding its result gives the reference that
        // readFixed is measured against.
        const auto exact = readNumber(QString::fromLatin1(text), point);
        ASSERT_TRUE(exact.has_value());
        const DecimalNumber rounded = exact->rounded(4, HalfRounding::ToEven);
        const auto fixed = readFixed(QString::fromLatin1(text), point);
        if (!fixed) {
            // The smallest positive number refused, 922337203685477.5808, has fifteen whole
            // digits, so its leading digit stands for 10^14. This is only a lower bound:
            // 100000000000000 has the same leading power and still fits.
            EXPECT_GE(rounded.leadingPower(), 14); // beyond the 64-bit raw value
            continue;
        }
        const DecimalNumber back = DecimalNumber::fromFixed(*fixed);
        EXPECT_EQ(back.digits, rounded.digits);
        EXPECT_EQ(back.exponent, rounded.exponent);
        // "-0.00005" rounds to zero and a raw 0 has no sign, so a minus is expected back only from
        // a number that is not zero.
        EXPECT_EQ(back.negative, rounded.negative && !rounded.isZero());
    }
    // Results written out by hand, since the loop above would not notice a mistake that both ways
    // of rounding share.
    EXPECT_EQ(readFixed(u"922337203685477.5807", point), Fixed::fromRaw(9223372036854775807LL));
    EXPECT_FALSE(readFixed(u"922337203685477.5808", point));
    EXPECT_EQ(readFixed(u"-922337203685477.5807", point), Fixed::fromRaw(-9223372036854775807LL));
    EXPECT_EQ(readFixed(u"0.00015", point), Fixed::fromRaw(2));
    EXPECT_EQ(readFixed(u"0.00005", point), Fixed());
    EXPECT_EQ(readFixed(u"9999.99995", point), 10000_fx);
}

TEST(NumberText, WholeAndFloatingReaders)
{
    EXPECT_EQ(readWhole32(u"2.5", point), 2);
    EXPECT_EQ(readWhole32(u"3.5", point), 4);
    EXPECT_EQ(readWhole32(u"2,5", comma), 2);
    EXPECT_EQ(readWhole32(u"-2147483648", point), std::numeric_limits<qint32>::min());
    // One more than the largest qint32 is refused, neither wrapped nor clamped.
    EXPECT_FALSE(readWhole32(u"2147483648", point));
    EXPECT_FALSE(readWhole32(u"abc", point));

    // The floating readers take an exponent, which readFixed refuses in "1e3".
    EXPECT_EQ(readDouble(u"1.5E+03", point), 1500.0);
    EXPECT_EQ(readDouble(u"1,5e-3", comma), 0.0015);
    EXPECT_EQ(readFloat(u"3.40282E+38", point), 3.40282e38f);
    // This fits a double but lies above the largest float, about 3.40282E+38, and is refused
    // instead of becoming infinity.
    EXPECT_FALSE(readFloat(u"5E+38", point));
    EXPECT_FALSE(readDouble(u"1E", point));
    EXPECT_FALSE(readDouble(u"inf", point));
    EXPECT_FALSE(readDouble(u"1E+3.5", point));
}

// A file holds numbers as the editors wrote them on any machine: one mark
// between digits is the decimal mark, whatever the locale reading it.
TEST(NumberText, AFileNumberTakesEitherMarkAsItsDecimalMark)
{
    struct Case { const char* in; const char* underPoint; const char* underComma; };
    // Read directly under the comma locale, "-60.0" would lose its dot as a group mark and become
    // -600. Turning the mark into the locale's own first keeps it at -60.
    for (const Case& c : {
             Case{"+81,5", "+81.5", "+81,5"},
             Case{"+81.5", "+81.5", "+81,5"},
             Case{"+0,20", "+0.20", "+0,20"},
             Case{"-60.0", "-60.0", "-60,0"},
             Case{"+1,0973E+03", "+1.0973E+03", "+1,0973E+03"},
             Case{"+50,5 1", "+50.5 1", "+50,5 1"},        // a switch value: the level's mark
             Case{"1234", "1234", "1234"},                  // no mark
             Case{"", "", ""},
             // Anything else is left to the locale's own reading.
             Case{"1.234,5", "1.234,5", "1.234,5"},         // two marks
             Case{"1,2,3", "1,2,3", "1,2,3"},
             Case{",5", ",5", ",5"},                        // not between digits
             Case{"5.", "5.", "5."},
             Case{"+.5", "+.5", "+.5"},
             Case{"abc,def", "abc,def", "abc,def"},
             Case{"0,1,0,0", "0,1,0,0", "0,1,0,0"},         // a state's flags
         }) {
        SCOPED_TRACE(c.in);
        const QString in = QString::fromLatin1(c.in);
        EXPECT_EQ(fileNumberText(in, point), QString::fromLatin1(c.underPoint));
        EXPECT_EQ(fileNumberText(in, comma), QString::fromLatin1(c.underComma));
        // A mark that was found is foreign to one of the two locales, so the text must change
        // under exactly one of them; without such a mark it changes under neither.
        EXPECT_EQ(fileDecimalMark(in).has_value(), fileNumberText(in, point) != in || fileNumberText(in, comma) != in);
    }
    // What the locale's reader then takes is the number written.
    EXPECT_EQ(readFixed(fileNumberText(QStringLiteral("+81,5"), point), point), 81.5_fx);
    EXPECT_EQ(readFixed(fileNumberText(QStringLiteral("+60.0"), comma), comma), 60_fx);
}

TEST(NumberText, LocaleOfMarksIsKeptWhileTheMarksStay)
{
    // The editors ask at every read and write: the same marks hand out the
    // kept locale itself, other marks replace it with their own texts.
    const NumberLocale& first = NumberLocale::of(QLatin1Char(','), QLatin1Char('.'));
    // Compares addresses, not contents: an equal copy would not do.
    EXPECT_EQ(&NumberLocale::of(QLatin1Char(','), QLatin1Char('.')), &first);
    EXPECT_EQ(first.decimalMark, QLatin1Char(','));
    EXPECT_EQ(first.groupMark, QStringLiteral("."));
    struct Case { QChar decimal; QChar group; const char* groupText; };
    // The last case goes back to the marks asked for first, after others have taken their place. A
    // null QChar as group mark must give an empty text.
    for (const Case& c : {Case{QLatin1Char('.'), QLatin1Char(','), ","}, Case{QLatin1Char('.'), QChar(), ""},
                          Case{QLatin1Char(','), QLatin1Char(' '), " "}, Case{QLatin1Char(','), QLatin1Char('.'), "."}}) {
        const NumberLocale& l = NumberLocale::of(c.decimal, c.group);
        EXPECT_EQ(l.decimalMark, c.decimal);
        EXPECT_EQ(l.groupMark, QString::fromLatin1(c.groupText));
    }
}
