/*
 * Reads numbers typed or stored as text under a locale's decimal and grouping marks, and rewrites
 * those marks between conventions. One scanner checks the syntax and gathers digits with a power
 * of ten; the readers turn that into an exact decimal, a fixed-point value, a 32-bit integer or a
 * binary float, so rounding happens at the last conversion. The functions that rewrite marks are
 * separate, and no reader calls them. The only lasting state is the pair of marks kept per thread.
 */
#include "controls/core/NumberText.h"

#include <QVarLengthArray>
#include <algorithm>
#include <limits>
#include <utility>

namespace orvalis {

const NumberLocale& NumberLocale::of(QChar decimalMark, QChar groupMark)
{
    thread_local NumberLocale last;
    NumberLocale& kept = last; // the thread's copy, looked up once
    // No grouping is kept as an empty text, so a null mark is tested with isEmpty;
    // QString(QChar()) would be one character long and never match.
    const bool sameGroup = groupMark.isNull() ? kept.groupMark.isEmpty()
                                              : kept.groupMark.size() == 1 && kept.groupMark.front() == groupMark;
    if (kept.decimalMark != decimalMark || !sameGroup)
        kept = {decimalMark, groupMark.isNull() ? QString() : QString(groupMark)};
    return kept;
}

namespace {
// ThousandsSeparator's mark, read without building its text; null for none.
QChar groupingMark(const NumberLocale& locale)
{
    return locale.groupMark.isEmpty() || locale.groupMark[0] == u'0' ? QChar() : locale.groupMark[0];
}
} // namespace

QString DecimalSeparator(const NumberLocale& locale) { return QString(locale.decimalMark); }

QString ThousandsSeparator(const NumberLocale& locale)
{
    const QString g = locale.groupMark.left(1);
    return g == QLatin1String("0") ? QString() : g;
}

// Changes the caller's text in place and also returns it. When both marks occur, the later one is
// taken as the decimal mark: "1.234,5" becomes "1234.5" where the locale's mark is a point.
QString NormalizeNumberText(QString& text, const NumberLocale& locale)
{
    if (text.isEmpty())
        return text;
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (comma < 0 && point < 0)
        return text;
    // The marks of DecimalSeparator and ThousandsSeparator.
    const QChar d = locale.decimalMark;
    const QChar g = groupingMark(locale);
    // A lone kind of mark goes only if it is the locale's grouping mark, so with "," grouping
    // "1,5" becomes "15".
    if (comma < 0) {
        if (g == u'.')
            text.remove(QLatin1Char('.'));
    } else if (point < 0) {
        if (g == u',')
            text.remove(QLatin1Char(','));
    } else if (comma > point) {
        // The points must go before the comma is turned into one, or the new decimal point would
        // be removed too.
        text.remove(QLatin1Char('.'));
        if (d == u'.')
            text.replace(QLatin1Char(','), QLatin1Char('.'));
    } else {
        text.remove(QLatin1Char(','));
        if (d == u',')
            text.replace(QLatin1Char('.'), QLatin1Char(','));
    }
    return text;
}

namespace {
bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isMark(QChar c) { return c == u',' || c == u'.'; }
} // namespace

std::optional<qsizetype> fileDecimalMark(QStringView text)
{
    std::optional<qsizetype> mark;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isMark(text[i]))
            continue;
        if (mark)
            return std::nullopt;
        mark = i;
    }
    // The position tests come first because they keep the neighbour lookups inside the text.
    if (!mark || *mark == 0 || *mark + 1 >= text.size() || !isAsciiDigit(text[*mark - 1])
        || !isAsciiDigit(text[*mark + 1]))
        return std::nullopt;
    return mark;
}

QString fileNumberText(const QString& text, const NumberLocale& locale)
{
    const auto mark = fileDecimalMark(text);
    if (!mark)
        return text;
    QString local = text;
    local[*mark] = locale.decimalMark;
    return local;
}

namespace {
// A number text as read: its sign, its digits (gathered on the stack) and
// the power of ten of the last digit.
struct ScannedNumber {
    bool negative = false;
    QVarLengthArray<char, 32> digits;
    // Fraction digits lower it and an exponent shifts it: "1.25e3" gives digits 125 and power 1.
    int power = 0;
    QByteArrayView digitView() const { return QByteArrayView(digits.constData(), digits.size()); }
};

std::optional<ScannedNumber> scanNumber(QStringView text, const NumberLocale& locale, Exponent exponent)
{
    ScannedNumber n;
    const QStringView t = text.trimmed();
    const QChar group = groupingMark(locale);
    // If both marks are equal the decimal one wins; otherwise "1.5" would be read as 15.
    const QChar groupMark = group == locale.decimalMark ? QChar() : group;
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        n.negative = t[i++] == u'-';

    bool anyDigit = false;
    for (; i < t.size(); ++i) {
        if (isAsciiDigit(t[i])) {
            n.digits.append(char(t[i].unicode()));
            anyDigit = true;
        } else if (!groupMark.isNull() && t[i] == groupMark && anyDigit && i + 1 < t.size() && isAsciiDigit(t[i + 1])) {
            // Group widths are not checked: "1,2,34" reads as 1234, while "1,,2" is refused.
            continue; // grouping between digits of the integer part
        } else {
            break;
        }
    }
    if (i < t.size() && t[i] == locale.decimalMark) {
        for (++i; i < t.size() && isAsciiDigit(t[i]); ++i) {
            n.digits.append(char(t[i].unicode()));
            --n.power;
            anyDigit = true;
        }
    }
    // "5." and ".5" pass, a mark alone does not.
    if (!anyDigit)
        return std::nullopt;
    if (exponent == Exponent::Allowed && i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        bool expNegative = false;
        if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
            expNegative = t[i++] == u'-';
        const qsizetype start = i;
        qint64 e = 0;
        // The cap keeps a long exponent from overflowing.
        for (; i < t.size() && isAsciiDigit(t[i]); ++i)
            e = std::min<qint64>(e * 10 + (t[i].unicode() - '0'), 1000000); // far beyond every range
        if (i == start)
            return std::nullopt;
        n.power += int(expNegative ? -e : e);
    }
    if (i != t.size())
        return std::nullopt;
    return n;
}
} // namespace

std::optional<DecimalNumber> readNumber(QStringView text, const NumberLocale& locale, Exponent exponent)
{
    const auto n = scanNumber(text, locale, exponent);
    if (!n)
        return std::nullopt;
    return DecimalNumber::fromDigits(n->negative, n->digitView(), n->power);
}

std::optional<Fixed> readFixed(QStringView text, const NumberLocale& locale)
{
    // Straight from the digits read: no number is built on the way.
    const auto n = scanNumber(text, locale, Exponent::No);
    return n ? DecimalNumber::fixedFromDigits(n->negative, n->digitView(), n->power) : std::nullopt;
}

std::optional<qint32> readWhole32(QStringView text, const NumberLocale& locale)
{
    const auto n = readNumber(text, locale);
    if (!n)
        return std::nullopt;
    // Rounding straight to a whole avoids rounding twice: 2.50001 gives 3, but through four
    // decimals it would become 2.5 and then 2.
    const DecimalNumber whole = n->rounded(0, HalfRounding::ToEven);
    const auto f = whole.toFixed();
    if (!f)
        return std::nullopt;
    const qint64 v = f->toWhole();
    // Tested after rounding, so 2147483647.5 is refused and 2147483647.4 accepted.
    if (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(v);
}

std::optional<double> readDouble(QStringView text, const NumberLocale& locale)
{
    const auto n = readNumber(text, locale, Exponent::Allowed);
    return n ? n->toDouble() : std::nullopt;
}

std::optional<float> readFloat(QStringView text, const NumberLocale& locale)
{
    const auto n = readNumber(text, locale, Exponent::Allowed);
    // Converted from the decimal digits directly, since a detour through double could round twice.
    return n ? n->toFloat() : std::nullopt;
}

} // namespace orvalis
