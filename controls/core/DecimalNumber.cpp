#include "controls/core/DecimalNumber.h"

#include <QVarLengthArray>
#include <charconv>
#include <cmath>
#include <iterator>
#include <utility>

namespace orvalis {

namespace {
// The digits between the leading and the trailing zeros: where they start,
// how many they are (none for a run of zeros) and how many zeros follow.
struct Significant {
    qsizetype start = 0;
    qsizetype size = 0;
    int trailingZeros = 0;
};

Significant significant(QByteArrayView digits)
{
    qsizetype lead = 0;
    while (lead < digits.size() && digits[lead] == '0')
        ++lead;
    qsizetype end = digits.size();
    while (end > lead && digits[end - 1] == '0')
        --end;
    return {lead, end - lead, int(digits.size() - end)};
}
} // namespace

DecimalNumber DecimalNumber::fromDigits(bool negative, QByteArray digits, int exponent)
{
    const Significant run = significant(digits);
    DecimalNumber n;
    if (run.size == 0)
        return n;
    if (run.size < digits.size())
        digits = digits.sliced(run.start, run.size);
    n.negative = negative;
    n.digits = std::move(digits);
    n.exponent = exponent + run.trailingZeros;
    return n;
}

DecimalNumber DecimalNumber::fromDigits(bool negative, QByteArrayView digits, int exponent)
{
    const Significant run = significant(digits);
    DecimalNumber n;
    if (run.size == 0)
        return n;
    n.negative = negative;
    n.digits = digits.sliced(run.start, run.size).toByteArray();
    n.exponent = exponent + run.trailingZeros;
    return n;
}

DecimalNumber DecimalNumber::fromWhole(qint64 value)
{
    // The trailing zeros go into the exponent before the digits are written.
    DecimalNumber n;
    if (value == 0)
        return n;
    n.negative = value < 0;
    quint64 magnitude = n.negative ? quint64(0) - quint64(value) : quint64(value);
    for (; magnitude % 10 == 0; magnitude /= 10)
        ++n.exponent;
    char text[24];
    const char* end = std::to_chars(text, text + sizeof text, magnitude).ptr;
    n.digits = QByteArray(text, qsizetype(end - text));
    return n;
}

DecimalNumber DecimalNumber::fromFixed(Fixed value)
{
    DecimalNumber n = fromWhole(value.raw());
    // The raw value counts ten-thousandths: 12500 is "125" with exponent 2, then -2, so 1.25. Zero
    // keeps exponent 0.
    if (!n.isZero())
        n.exponent -= 4;
    return n;
}

// The whole text must be consumed, so a trailing blank or unit gives nullopt. "-3.25" is read as
// digits "325" with exponent -2.
std::optional<DecimalNumber> DecimalNumber::fromCText(QStringView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    QByteArray digits;
    int exponent = 0;
    // Tells "." or "-" from a number; ".5" and "5." both pass.
    bool any = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        // isDigit also accepts digits of other scripts, which the cast to char would garble.
        if (c.isDigit() && c.unicode() < 128) {
            digits += char(c.unicode());
            any = true;
            if (point)
                --exponent;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!any)
        return std::nullopt;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        bool ok = false;
        // For "3.40282e+38" the exponent becomes -5 + 38 = 33; a bare "1e" fails here.
        const int e = text.mid(i + 1).toInt(&ok);
        if (!ok)
            return std::nullopt;
        exponent += e;
        i = text.size();
    }
    if (i != text.size())
        return std::nullopt;
    return fromDigits(negative, digits, exponent);
}

DecimalNumber DecimalNumber::abs() const
{
    DecimalNumber n = *this;
    n.negative = false;
    return n;
}

DecimalNumber DecimalNumber::rounded(int decimals, HalfRounding halves) const
{
    if (isZero() || exponent >= -decimals)
        return *this;
    // Keep the digits whose power is at least -decimals.
    const qsizetype keep = qsizetype(digits.size()) - qsizetype(-decimals - exponent);
    QByteArray kept = keep > 0 ? digits.first(keep) : QByteArray();
    // The dropped part compared with one half of the last kept place.
    int compare; // -1 below half, 0 exactly half, 1 above half
    if (keep < 0) {
        compare = -1; // the leading digit lies more than one place below
    } else {
        const char first = digits[keep];
        if (first > '5')
            compare = 1;
        else if (first < '5')
            compare = -1;
        else
            compare = digits.size() - keep > 1 ? 1 : 0; // no trailing zeros are stored
    }
    bool up = compare > 0;
    if (compare == 0) {
        if (halves == HalfRounding::AwayFromZero)
            up = true;
        else
            up = !kept.isEmpty() && ((kept.back() - '0') % 2) != 0;
    }
    if (up) {
        qsizetype i = kept.size() - 1;
        while (i >= 0 && kept[i] == '9') {
            kept[i] = '0';
            --i;
        }
        if (i < 0)
            kept.prepend('1');
        else
            kept[i] = char(kept[i] + 1);
    }
    return fromDigits(negative, std::move(kept), -decimals);
}

std::optional<Fixed> DecimalNumber::toFixed() const { return fixedFromDigits(negative, digits, exponent); }

std::optional<Fixed> DecimalNumber::fixedFromDigits(bool negative, QByteArrayView digits, int exponent)
{
    constexpr quint64 Max = 9223372036854775807ULL;
    constexpr int MaxPlaces = 19; // digits of the raw value at most
    const Significant run = significant(digits);
    if (run.size == 0)
        return Fixed();
    exponent += run.trailingZeros;
    digits = digits.sliced(run.start, run.size);

    // The raw value counts ten-thousandths: the digits of power -4 and up
    // are kept, the rest decide the rounding (halves to even), as rounded()
    // does.
    const qsizetype dropped = exponent < -4 ? qsizetype(-4 - exponent) : 0;
    const qsizetype keep = digits.size() - dropped;
    if (keep + (exponent > -4 ? exponent + 4 : 0) > MaxPlaces)
        return std::nullopt;
    quint64 value = 0;
    for (qsizetype i = 0; i < keep; ++i)
        value = value * 10 + quint64(digits[i] - '0');
    if (dropped > 0 && keep >= 0) {
        const char first = digits[keep];
        // No trailing zeros are left: a 5 with digits after it is above the half.
        const int compare = first > '5' ? 1 : first < '5' ? -1 : (dropped > 1 ? 1 : 0);
        if (compare > 0 || (compare == 0 && keep > 0 && (value % 2) != 0))
            ++value;
    }
    for (int i = 0; i < exponent + 4; ++i) {
        if (value > Max / 10)
            return std::nullopt;
        value *= 10;
    }
    if (value > Max)
        return std::nullopt;
    return Fixed::fromRaw(negative ? -qint64(value) : qint64(value));
}

namespace {
// The number in the C form "-123e-4", written on the stack, then read as the
// nearest binary number of the type.
template<typename T>
std::optional<T> parseBinary(const DecimalNumber& n)
{
    if (n.isZero())
        return T(0);
    QVarLengthArray<char, 48> text;
    if (n.negative)
        text.append('-');
    text.append(n.digits.constData(), n.digits.size());
    char power[16];
    power[0] = 'e';
    const char* powerEnd = std::to_chars(power + 1, std::end(power), n.exponent).ptr;
    text.append(power, powerEnd - power);
    T value{};
    const char* end = text.constData() + text.size();
    const auto [stop, error] = std::from_chars(text.constData(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}
} // namespace

std::optional<double> DecimalNumber::toDouble() const { return parseBinary<double>(*this); }
std::optional<float> DecimalNumber::toFloat() const { return parseBinary<float>(*this); }

// 1234.5 is "12345" with exponent -1, so four digits are taken; 1500 is "15" with two zeros
// appended.
QByteArray DecimalNumber::integerDigits() const
{
    if (isZero() || leadingPower() < 0)
        return QByteArrayLiteral("0");
    if (exponent >= 0)
        return digits + QByteArray(exponent, '0');
    return digits.left(digits.size() + exponent);
}

QByteArray DecimalNumber::fractionDigits(int decimals) const
{
    QByteArray out(decimals, '0');
    for (int place = 1; place <= decimals; ++place) {
        // The digit of power -place sits at index (size-1) - (-place - exponent).
        const qsizetype index = qsizetype(digits.size()) - 1 - (-place - exponent);
        // Places outside the stored digits keep their '0'. For 0.05, place 1 has index -1 and
        // place 2 index 0, giving "05".
        if (index >= 0 && index < digits.size())
            out[place - 1] = digits[index];
    }
    return out;
}

} // namespace orvalis
