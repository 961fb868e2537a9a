#pragma once
// What the tool refuses to store as the value of a network variable or a
// configuration property: what no device value is and the plug-ins could
// only misread.
#include <QString>

namespace lnstool {

// Why `value` (as typed, in the user's form) cannot be stored for a value of
// the type `typeName` (empty when the type is not known, as for a
// configuration property); the empty text when it can. Refused: a control character or line break; for a type that carries
// numbers, a number that is not finite ("nan", "inf", "1e999"), out of range
// ("1e-400", nearer to zero than a double holds) or has more characters than
// any number of a device; a text longer than its string type holds.
QString valueProblem(const QString& value, const QString& typeName);

// The longest number text of a device value: a 32-bit float written out
// with every digit it carries, its sign and exponent, fits with room to spare.
inline constexpr int MaxNumberLength = 32;

} // namespace lnstool
