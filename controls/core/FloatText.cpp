#include "controls/core/FloatText.h"

#include <algorithm>
#include <bit>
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

// Whether a finite, non-zero value is exactly a number of `digits`
// significant digits whose last one is 5: a value halfway between two
// numbers of one digit fewer. With value = m × 2^e (m odd) its exact
// significant digits are those of m × 5^-e for e < 0, and of m × 2^e with the
// trailing zeros dropped for e >= 0; beyond the bounds below they are more
// than 20 digits or end in an even digit.
bool isExactHalf(double value, int digits)
{
    int e = 0;
    const double fraction = std::frexp(std::fabs(value), &e);
    quint64 m = quint64(std::ldexp(fraction, 53));
    e -= 53;
    const int zeros = std::countr_zero(m);
    m >>= zeros;
    e += zeros;
    unsigned __int128 n = m;
    if (e < 0) {
        if (e < -27)
            return false;
        for (int i = 0; i < -e; ++i)
            n *= 5;
    } else {
        if (e > 64)
            return false;
        n <<= e;
        while (n % 10 == 0)
            n /= 10;
    }
    if (n % 10 != 5)
        return false;
    int count = 0;
    for (; n != 0; n /= 10)
        ++count;
    return count == digits;
}

// The digits and power of ten of to_chars' scientific text ("-1.25e+03").
DecimalNumber scientificNumber(const char* text, const char* end, bool negative)
{
    const char* e = std::find(text, end, 'e');
    char mantissa[64];
    int count = 0;
    for (const char* p = text; p != e && count < int(std::size(mantissa)); ++p)
        if (*p >= '0' && *p <= '9')
            mantissa[count++] = *p;
    const char* power = e == end ? end : e + 1;
    if (power != end && *power == '+')
        ++power;
    int exponent = 0;
    std::from_chars(power, end, exponent);
    // The last mantissa digit stands at the power exponent - (count - 1).
    return DecimalNumber::fromDigits(negative, QByteArrayView(mantissa, count), exponent - (count - 1));
}

// The value rounded to `digits` significant digits as Qt's general text of
// that precision gives them, without building a text: std::to_chars rounds
// correctly as Qt does, but a value lying exactly halfway to even where Qt
// rounds it away from zero. The value is written with one digit more; where
// that digit is a 5 the value is either such a half (rounded away from zero
// here) or not (then written with the digits asked for). Zero and what is
// not finite are left to Qt's text.
std::optional<DecimalNumber> roundedDigits(double value, int digits)
{
    if (!std::isfinite(value) || value == 0)
        return std::nullopt;
    char text[64]; // "-d.", up to 17 + 1 mantissa digits, "e-308"
    const auto written = [&](int decimals) {
        const std::to_chars_result r =
            std::to_chars(std::begin(text), std::end(text), value, std::chars_format::scientific, decimals);
        return r.ec == std::errc() ? r.ptr : nullptr;
    };
    const char* end = written(digits);
    const char* e = end ? std::find(static_cast<const char*>(text), end, 'e') : nullptr;
    if (!e || e == end)
        return std::nullopt;
    if (e[-1] == '5' && !isExactHalf(value, digits + 1)) {
        end = written(digits - 1);
        if (!end)
            return std::nullopt;
        return scientificNumber(text, end, value < 0);
    }
    // Above or below the half, or exactly on it: rounding the one digit more
    // away from zero gives Qt's digits.
    const DecimalNumber n = scientificNumber(text, end, value < 0);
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
