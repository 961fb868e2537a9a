#pragma once
#include "controls/core/DecimalNumber.h"
#include "controls/core/Fixed.h"

#include <QString>

namespace orvalis {

// Formats a number with a display pattern of the editors' kind:
//   "0" a digit always shown, "#" a digit shown only when significant,
//   "." the decimal mark (written as the given mark), "E+00"/"E-00" an exponent
//   (with "E+" the sign always shows), other characters literal ("+", "-"),
//   "\x" or "..." literal too; ";" separates the pattern for positive values
//   and zero, the one for negative values and an optional one for zero.
// The number is rounded to the pattern's last decimal place; halves go as the
// caller says (to even for the fixed-point editors). A negative number that
// rounds to zero takes the positive (or zero) pattern. With a single pattern a
// negative number gets a leading "-". Integer digits beyond the pattern's
// count are all shown; no grouping marks are shown.
QString formatNumber(const DecimalNumber& value, QStringView pattern, QChar decimalMark,
                     HalfRounding halves = HalfRounding::ToEven);

inline QString formatNumber(Fixed value, QStringView pattern, QChar decimalMark)
{
    return formatNumber(DecimalNumber::fromFixed(value), pattern, decimalMark);
}

} // namespace orvalis
