#pragma once
#include "controls/core/NumberLocale.h"

#include <QVariant>
#include <optional>

namespace orvalis {

// The number a member was given as a variant: a number of any numeric type,
// or a text the locale reads as one (an exponent allowed). Nothing for
// anything else: an empty variant, a flag, a text that is no number, a value
// that is not finite.
std::optional<double> variantNumber(const QVariant& value, const NumberLocale& locale);

} // namespace orvalis
