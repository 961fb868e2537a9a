#include "controls/core/Fixed.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace orvalis {

std::optional<Fixed> Fixed::fromDouble(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // nearbyint rounds to nearest with ties to even in the default mode.
    const double scaled = std::nearbyint(value * double(Scale));
    constexpr double limit = 9223372036854775807.0; // 2^63: the first value beyond
    if (scaled >= limit || scaled < -limit)
        return std::nullopt;
    return Fixed(qint64(scaled));
}

Fixed Fixed::roundedTo(int decimals) const
{
    if (decimals >= 4)
        return *this;
    qint64 unit = 1;
    for (int i = std::max(decimals, 0); i < 4; ++i)
        unit *= 10;
    qint64 quotient = m_raw / unit;
    const qint64 rest = m_raw % unit; // same sign as m_raw
    const qint64 twice = 2 * (rest < 0 ? -rest : rest);
    // Doubling the remainder compares it with half a unit without fractions: 2.5 has quotient 2
    // and an exact tie, so it stays 2, while 3.5 goes to 4.
    const bool up = twice > unit || (twice == unit && (quotient % 2) != 0);
    if (up)
        quotient += m_raw < 0 ? -1 : 1;
    return Fixed(quotient * unit);
}

std::optional<Fixed> Fixed::snappedTo(Fixed resolution) const
{
    if (resolution.m_raw == 0)
        return std::nullopt;
    const double steps = std::nearbyint(toDouble() / resolution.toDouble());
    return fromDouble(steps * resolution.toDouble());
}

QString Fixed::toString(QChar decimalMark) const
{
    QString text;
    text.reserve(MaxChars);
    appendTo(text, decimalMark);
    return text;
}

void Fixed::appendTo(QString& text, QChar decimalMark) const
{
    // Written without a text of its own: the tooltips and limits of every
    // editor are built from these texts.
    char16_t buffer[MaxChars];
    text.append(QStringView(buffer, writeTo(buffer, decimalMark)));
}

char16_t* Fixed::writeTo(char16_t* out, QChar decimalMark) const
{
    const bool negative = m_raw < 0;
    const quint64 magnitude = negative ? quint64(0) - quint64(m_raw) : quint64(m_raw);
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, magnitude / Scale).ptr;
    if (negative)
        *out++ = u'-';
    for (const char* d = digits; d != end; ++d)
        *out++ = char16_t(*d);
    quint64 frac = magnitude % Scale;
    if (frac != 0) {
        *out++ = decimalMark.unicode();
        // Four places, the trailing zeros dropped.
        int places = 4;
        while (frac % 10 == 0) {
            frac /= 10;
            --places;
        }
        for (int i = places - 1; i >= 0; --i, frac /= 10)
            out[i] = char16_t(u'0' + frac % 10);
        out += places;
    }
    return out;
}

} // namespace orvalis
