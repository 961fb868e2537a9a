#pragma once
#include <QString>
#include <QtGlobal>
#include <compare>
#include <optional>

namespace orvalis {

// A four-decimal fixed-point number: a signed 64-bit count of ten-thousandths.
// The numeric editors keep values, ranges and resolutions in this form, so
// that 0.1 steps add up exactly; arithmetic through double precision comes
// back by rounding to the nearest ten-thousandth, ties to even.
class Fixed {
public:
    static constexpr qint64 Scale = 10000;

    constexpr Fixed() = default;
    static constexpr Fixed fromRaw(qint64 tenThousandths) { return Fixed(tenThousandths); }
    static constexpr Fixed fromWhole(qint64 whole) { return Fixed(whole * Scale); }
    // Nothing for a value that is not finite or beyond the 64-bit range.
    static std::optional<Fixed> fromDouble(double value);

    constexpr qint64 raw() const { return m_raw; }
    double toDouble() const { return double(m_raw) / double(Scale); }

    // Rounded to 0 to 4 decimals, halves to even.
    Fixed roundedTo(int decimals) const;
    // Divided by the resolution in double precision, rounded to a whole number
    // (ties to even), multiplied back and returned to fixed point. Nothing when
    // the resolution is zero or the result leaves the fixed-point range.
    std::optional<Fixed> snappedTo(Fixed resolution) const;
    // The whole number nearest to the value, ties to even.
    qint64 toWhole() const { return roundedTo(0).m_raw / Scale; }

    // The shortest decimal text: a leading minus when negative, no trailing
    // zeros, the given decimal mark ("-274", "6279.5", "0.005").
    QString toString(QChar decimalMark = QLatin1Char('.')) const;
    // The same text appended to a text being built.
    void appendTo(QString& text, QChar decimalMark = QLatin1Char('.')) const;
    // The same text written into a buffer of at least MaxChars; returns its end.
    static constexpr int MaxChars = 26; // sign, 15 integer digits, mark, 4 decimals, and room to spare
    char16_t* writeTo(char16_t* out, QChar decimalMark = QLatin1Char('.')) const;

    constexpr auto operator<=>(const Fixed&) const = default;
    constexpr Fixed operator-() const { return Fixed(-m_raw); }
    constexpr Fixed operator+(Fixed o) const { return Fixed(m_raw + o.m_raw); }
    constexpr Fixed operator-(Fixed o) const { return Fixed(m_raw - o.m_raw); }

private:
    constexpr explicit Fixed(qint64 raw) : m_raw(raw) {}
    qint64 m_raw = 0;
};

namespace detail {
consteval qint64 parseFixedLiteral(const char* s)
{
    qint64 whole = 0;
    qint64 frac = 0;
    int decimals = 0;
    bool point = false;
    for (; *s; ++s) {
        if (*s == '\'')
            continue;
        if (*s == '.') {
            point = true;
            continue;
        }
        if (*s < '0' || *s > '9')
            throw "not a fixed-point literal";
        if (point) {
            if (++decimals > 4)
                throw "more than four decimals";
            frac = frac * 10 + (*s - '0');
        } else {
            whole = whole * 10 + (*s - '0');
        }
    }
    for (; decimals < 4; ++decimals)
        frac *= 10;
    return whole * Fixed::Scale + frac;
}
} // namespace detail

// 6553.4_fx: a fixed-point constant, checked at compile time.
consteval Fixed operator""_fx(const char* literal) { return Fixed::fromRaw(detail::parseFixedLiteral(literal)); }

} // namespace orvalis
