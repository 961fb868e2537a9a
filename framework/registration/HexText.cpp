#include "framework/registration/HexText.h"

#include "framework/api/ApiErrors.h"

namespace fw {

// Both "&H1F" and "0x1F" reduce to "1F" and give 31.
std::int32_t HexToLong(const QString& text)
{
    QString t = text.toUpper();
    if (const int h = t.indexOf(QLatin1Char('H')); h >= 0)
        t = t.mid(h + 1);
    else if (const int x = t.indexOf(QLatin1Char('X')); x >= 0)
        t = t.mid(x + 1);

    static const QString digits = QStringLiteral("0123456789ABCDEF");
    std::int64_t value = 0;
    for (const QChar c : t) {
        const int d = digits.indexOf(c);
        if (d < 0)
            raiseApiError(5, QStringLiteral("Invalid procedure call or argument"));
        // Accumulating in 64 bits and testing after each digit keeps the sum itself from
        // overflowing, however long the text is.
        value = value * 16 + d;
        if (value > INT32_MAX)
            raiseApiError(ApiError::Overflow, QStringLiteral("Overflow"));
    }
    return std::int32_t(value);
}

QString LongToHex(std::int32_t value, int width)
{
    if (width <= 0)
        return QString();
    // The unsigned cast turns -1 into FFFFFFFF instead of a signed number.
    const QString hex = QString::number(std::uint32_t(value), 16).toUpper();
    // Higher digits are cut without notice: at width 2, 10 gives "0A" but 0x1234 gives "34".
    return (QString(width, QLatin1Char('0')) + hex).right(width);
}

} // namespace fw
