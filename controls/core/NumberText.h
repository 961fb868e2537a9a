#pragma once
#include "controls/core/DecimalNumber.h"
#include "controls/core/Fixed.h"
#include "controls/core/NumberLocale.h"

#include <QString>
#include <optional>

namespace orvalis {

// The locale's decimal mark, one character ("." or ",").
QString DecimalSeparator(const NumberLocale& locale);
// The locale's grouping mark; empty when the locale does not group.
QString ThousandsSeparator(const NumberLocale& locale);

// Rewrites a number typed or passed in with either mark so that the locale's
// reader takes its decimal mark right: of two different marks the one that
// first appears further right is the decimal mark and becomes the locale's,
// the other is grouping and goes; a single kind of mark is dropped only when
// it is the locale's grouping mark. The text is replaced and also returned.
QString NormalizeNumberText(QString& text, const NumberLocale& locale);

// Numbers read from a configuration or table file. The editors write no
// grouping marks, so in a file one "," or one "." between two digits is the
// decimal mark, whatever the locale of the machine that wrote it or reads it.
// The position of that mark; nothing when the text holds no mark, more than
// one, or one that is not between digits.
std::optional<qsizetype> fileDecimalMark(QStringView text);
// The text with its file decimal mark turned into the locale's, so that the
// locale's reader takes the number as written; any other text unchanged.
QString fileNumberText(const QString& text, const NumberLocale& locale);

// Whether a number text may carry an exponent ("1.5E+03").
enum class Exponent { No, Allowed };

// Reads a number as the locale writes it: blanks around it, one leading sign,
// digits with grouping marks between the digits of the integer part, one
// decimal mark, and an exponent only when allowed. Everything else (letters,
// hexadecimal, currency signs, "nan", "inf", a second sign or mark) is no number.
std::optional<DecimalNumber> readNumber(QStringView text, const NumberLocale& locale, Exponent exponent = Exponent::No);

// The same, as a four-decimal fixed-point number (rounded half to even to four
// decimals); nothing beyond the fixed-point range.
std::optional<Fixed> readFixed(QStringView text, const NumberLocale& locale);
// The same, as a whole 32-bit number: a fraction rounds to the nearest whole
// number, ties to even (2.5 gives 2); nothing beyond the 32-bit range.
std::optional<qint32> readWhole32(QStringView text, const NumberLocale& locale);
// With an exponent allowed: the nearest double or float; nothing when the
// magnitude leaves the type's range.
std::optional<double> readDouble(QStringView text, const NumberLocale& locale);
std::optional<float> readFloat(QStringView text, const NumberLocale& locale);

} // namespace orvalis
