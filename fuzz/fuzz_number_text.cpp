// The number-text reader and the display-pattern formatter: any text, read in
// either locale; any pattern, applied to what was read.
#include "FuzzSupport.h"
#include "controls/core/DisplayPattern.h"
#include "controls/core/NumberText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const orvalis::NumberLocale locale = (data[0] & 1) ? orvalis::NumberLocale::comma() : orvalis::NumberLocale::point();
    // The number's text, then after a NUL byte the display pattern.
    const QByteArray rest = lnsfuzz::bytesOf(data + 1, size - 1);
    const qsizetype nul = rest.indexOf('\0');
    QString text = QString::fromUtf8(nul < 0 ? rest : rest.left(nul));
    const QString pattern = nul < 0 ? QStringLiteral("+###0.00") : QString::fromUtf8(rest.mid(nul + 1));

    const auto decimal = orvalis::readNumber(text, locale, orvalis::Exponent::Allowed);
    const auto plain = orvalis::readNumber(text, locale, orvalis::Exponent::No);
    (void)orvalis::readWhole32(text, locale);
    (void)orvalis::readDouble(text, locale);
    (void)orvalis::readFloat(text, locale);
    const auto fixed = orvalis::readFixed(text, locale);
    // The fixed-point reader rounds the number read as the exact number's
    // own rounding to four decimals does.
    LNS_FUZZ_EXPECT(plain.has_value() || !fixed.has_value());
    if (plain && fixed) {
        const orvalis::DecimalNumber rounded = plain->rounded(4, orvalis::HalfRounding::ToEven);
        const orvalis::DecimalNumber back = orvalis::DecimalNumber::fromFixed(*fixed);
        LNS_FUZZ_EXPECT(back.digits == rounded.digits && back.exponent == rounded.exponent);
    }
    QString normalized = text;
    orvalis::NormalizeNumberText(normalized, locale);
    // A file's number means the same under either locale.
    if (orvalis::fileDecimalMark(text)) {
        const orvalis::NumberLocale point = orvalis::NumberLocale::point(), comma = orvalis::NumberLocale::comma();
        const auto underPoint = orvalis::readFixed(orvalis::fileNumberText(text, point), point);
        const auto underComma = orvalis::readFixed(orvalis::fileNumberText(text, comma), comma);
        LNS_FUZZ_EXPECT(underPoint.has_value() == underComma.has_value());
        LNS_FUZZ_EXPECT(!underPoint || underPoint->raw() == underComma->raw());
    }
    if (pattern.size() > 64)
        return 0;   // an editor's pattern is a few characters; a long one only costs time
    if (decimal) {
        (void)orvalis::formatNumber(*decimal, pattern, locale.decimalMark);
        (void)orvalis::formatNumber(*decimal, pattern, locale.decimalMark, orvalis::HalfRounding::AwayFromZero);
    }
    if (fixed) {
        // What a fixed-point editor shows with a plain pattern reads back as the same value.
        const QString shown = orvalis::formatNumber(*fixed, QStringLiteral("0.0000"), locale.decimalMark);
        const auto back = orvalis::readFixed(shown, locale);
        LNS_FUZZ_EXPECT(back && back->raw() == fixed->raw());
        (void)orvalis::formatNumber(*fixed, pattern, locale.decimalMark);
    }
    return 0;
}
