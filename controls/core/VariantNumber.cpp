/*
 * Reduces a variant to a finite double by its type id: numeric types convert directly, a string
 * goes through the locale's number reader.
 */
#include "controls/core/VariantNumber.h"

#include "controls/core/NumberText.h"

#include <cmath>

namespace orvalis {

std::optional<double> variantNumber(const QVariant& value, const NumberLocale& locale)
{
    std::optional<double> number;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Float:
    case QMetaType::Double:
        number = value.toDouble();
        break;
    case QMetaType::QString:
        number = readDouble(value.toString(), locale);
        break;
    // A bool ends here, although QVariant could convert it to 1 or 0.
    default:
        break;
    }
    // Callers can round and compare the result without testing for NaN.
    if (number && !std::isfinite(*number))
        return std::nullopt;
    return number;
}

} // namespace orvalis
