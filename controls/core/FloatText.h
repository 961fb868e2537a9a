#pragma once
#include "controls/core/DecimalNumber.h"

#include <QChar>
#include <QString>

namespace orvalis {

// The locale's general text of a binary floating-point number, as the
// floating-point editors show their raw values and limits: at most 7
// significant digits for single precision, 15 for double precision; plain
// digits while they fit ("1500", "3.141595"), else the exponent form with a
// capital E and at least two exponent digits ("3.40282E+38", "1.5E-05").
QString generalText(float value, QChar decimalMark);
QString generalText(double value, QChar decimalMark);

// The exact decimal value of such a text's digits, for a display pattern;
// the same digits as generalText gives, without going through a locale.
DecimalNumber generalDigits(float value);
DecimalNumber generalDigits(double value);

} // namespace orvalis
