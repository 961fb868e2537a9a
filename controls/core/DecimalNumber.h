#pragma once
#include "controls/core/Fixed.h"

#include <QByteArray>
#include <QStringView>
#include <optional>

namespace orvalis {

// How a half is rounded when a number loses decimals.
enum class HalfRounding { ToEven, AwayFromZero };

// An exact decimal number: digits × 10^exponent. The number reader produces
// it and the display-pattern formatter consumes it, so a text is rounded once,
// where its pattern says, and never through binary floating point.
struct DecimalNumber {
    bool negative = false;
    QByteArray digits; // '0'..'9', no leading or trailing zeros; empty for zero
    int exponent = 0;

    bool isZero() const { return digits.isEmpty(); }

    static DecimalNumber fromFixed(Fixed value);
    static DecimalNumber fromWhole(qint64 value);
    // A number in the C locale's plain or exponent form ("1500", "-3.25",
    // "3.40282e+38"), as QString::number writes it.
    static std::optional<DecimalNumber> fromCText(QStringView text);
    // Builds a number from a sign and digit runs; strips the zeros.
    static DecimalNumber fromDigits(bool negative, QByteArray digits, int exponent);
    // The same from digits the caller keeps: only those between the zeros
    // are copied.
    static DecimalNumber fromDigits(bool negative, QByteArrayView digits, int exponent);

    // The value rounded to the given number of decimals (may be negative).
    DecimalNumber rounded(int decimals, HalfRounding halves) const;
    // The power of ten of the leading digit (1234 gives 3, 0.05 gives -2).
    int leadingPower() const { return exponent + int(digits.size()) - 1; }
    DecimalNumber abs() const;

    // Rounded to four decimals, halves to even; nothing beyond the range.
    std::optional<Fixed> toFixed() const;
    // The same for a number given by its sign, digits (zeros around them
    // allowed) and the power of ten of the last digit.
    static std::optional<Fixed> fixedFromDigits(bool negative, QByteArrayView digits, int exponent);
    // The nearest double or float; nothing when the magnitude is out of range.
    std::optional<double> toDouble() const;
    std::optional<float> toFloat() const;

    // Digits of the integer part and of the first `decimals` fraction digits,
    // without rounding (the caller rounds first).
    QByteArray integerDigits() const;
    QByteArray fractionDigits(int decimals) const;
};

} // namespace orvalis
