/*
 * Turns version texts into pairs of 16-bit numbers and orders two texts by them. ParseVersion cuts
 * the text at its first point, trims the second part down to its own first blank or point, and
 * hands both parts to leadingNumber, which reports no failure: it yields 0 or a bound instead.
 * isNewerVersion relies on that and compares without any error case.
 */
#include "framework/registration/VersionNumbers.h"

#include "framework/dispatch/ObjectPaths.h"

#include <limits>

namespace fw {

namespace {

// The number a text begins with, after leading blanks: an optional sign and
// digits; 0 when there is none.
std::int16_t leadingNumber(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        negative = text[i++] == QLatin1Char('-');
    long long n = 0;
    for (; i < text.size() && text[i].isDigit() && text[i].unicode() < 128; ++i) {
        n = n * 10 + (text[i].unicode() - '0');
        // Stopping just above 32768 keeps n from overflowing on long digit runs. 32768 itself
        // passes, since "-32768" needs it; a positive 32768 is cut to 32767 below.
        if (n > std::numeric_limits<std::int16_t>::max() + 1LL)
            break;
    }
    if (negative)
        n = -n;
    if (n > std::numeric_limits<std::int16_t>::max())
        return std::numeric_limits<std::int16_t>::max();
    if (n < std::numeric_limits<std::int16_t>::min())
        return std::numeric_limits<std::int16_t>::min();
    return std::int16_t(n);
}

QString beforeFirst(const QString& text, QChar c)
{
    const qsizetype p = text.indexOf(c);
    return p < 0 ? text : text.left(p);
}

} // namespace

void ParseVersion(const QString& text, std::int16_t& major, std::int16_t& minor)
{
    QString rest;
    const QString head = SplitAtFirst(text, QLatin1Char('.'), rest);
    QString minorText = beforeFirst(beforeFirst(rest, QLatin1Char(' ')), QLatin1Char('.'));
    // An empty minor stays empty and reads as 0, so "3." and "3.0" compare equal.
    if (minorText.size() == 1)
        minorText += QLatin1Char('0');
    major = leadingNumber(head);
    minor = leadingNumber(minorText);
}

bool isNewerVersion(const QString& a, const QString& b)
{
    std::int16_t aMajor = 0, aMinor = 0, bMajor = 0, bMinor = 0;
    ParseVersion(a, aMajor, aMinor);
    ParseVersion(b, bMajor, bMinor);
    return aMajor > bMajor || (aMajor == bMajor && aMinor > bMinor);
}

std::int16_t InRangeOrOne(std::int16_t minimum, std::int16_t maximum, std::int16_t& value)
{
    if (value < minimum || value > maximum)
        value = 1;
    return value;
}

} // namespace fw
