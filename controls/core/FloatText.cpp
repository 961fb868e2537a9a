#include "controls/core/FloatText.h"

namespace orvalis {

namespace {
QString cText(double value, int digits)
{
    // 'g' keeps plain digits up to the precision and switches to the exponent
    // form beyond it or below 1E-4, with two exponent digits at least.
    return QString::number(value, 'g', digits).toUpper();
}

QString withMark(QString text, QChar decimalMark)
{
    text.replace(QLatin1Char('.'), decimalMark);
    return text;
}

DecimalNumber digitsOf(const QString& text) { return DecimalNumber::fromCText(text).value_or(DecimalNumber()); }
} // namespace

QString generalText(float value, QChar decimalMark) { return withMark(cText(double(value), 7), decimalMark); }
QString generalText(double value, QChar decimalMark) { return withMark(cText(value, 15), decimalMark); }

DecimalNumber generalDigits(float value) { return digitsOf(cText(double(value), 7)); }
DecimalNumber generalDigits(double value) { return digitsOf(cText(value, 15)); }

} // namespace orvalis
