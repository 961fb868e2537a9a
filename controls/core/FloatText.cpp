#include "controls/core/FloatText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>

namespace orvalis {

namespace {
QString cText(double value, int digits)
{
    // 'g' keeps plain digits up to the precision and switches to the exponent
    // form beyond it or below 1E-4, with two exponent digits at least.
    return QString::number(value, 'g', digits).toUpper();
}

QString withMark(QString text, QChar decimalMark)
{
    text.replace(QLatin1Char('.'), decimalMark);
    return text;
}

DecimalNumber digitsOf(const QString& text) { return DecimalNumber::fromCText(text).value_or(DecimalNumber()); }

// The value rounded to `digits` significant digits without building a text,
// the same digits as cText gives: the value is written with one digit more
// (correctly rounded), and that one decides the rounding. Qt's conversion
// rounds a value lying exactly halfway up, std::to_chars to even; such a
// value shows a 5 in the extra digit, so a 5 there (a tie or not), zero and
// what is not finite are left to Qt's text.
std::optional<DecimalNumber> roundedDigits(double value, int digits)
{
    if (!std::isfinite(value) || value == 0)
        return std::nullopt;
    char text[64]; // "-d.", digits + 1 mantissa digits, "e-308"
    const auto [end, error] = std::to_chars(std::begin(text), std::end(text), value, std::chars_format::scientific,
                                            digits);
    if (error != std::errc())
        return std::nullopt;
    const char* e = std::find(text, end, 'e');
    if (e == end || e[-1] == '5')
        return std::nullopt;
    char mantissa[std::size(text)];
    int count = 0;
    for (const char* p = text; p != e; ++p)
        if (*p >= '0' && *p <= '9')
            mantissa[count++] = *p;
    const char* power = e + 1;
    if (power != end && *power == '+')
        ++power;
    int exponent = 0;
    if (std::from_chars(power, end, exponent).ec != std::errc())
        return std::nullopt;
    // The last mantissa digit stands at the power exponent - digits.
    const DecimalNumber n = DecimalNumber::fromDigits(value < 0, QByteArrayView(mantissa, count), exponent - digits);
    return n.rounded(digits - 1 - n.leadingPower(), HalfRounding::AwayFromZero);
}

DecimalNumber significantDigits(double value, int digits)
{
    if (const auto n = roundedDigits(value, digits))
        return *n;
    return digitsOf(cText(value, digits));
}
} // namespace

QString generalText(float value, QChar decimalMark) { return withMark(cText(double(value), 7), decimalMark); }
QString generalText(double value, QChar decimalMark) { return withMark(cText(value, 15), decimalMark); }

DecimalNumber generalDigits(float value) { return significantDigits(double(value), 7); }
DecimalNumber generalDigits(double value) { return significantDigits(value, 15); }

} // namespace orvalis
