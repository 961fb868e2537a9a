#include "controls/core/DisplayPattern.h"

#include <QVarLengthArray>
#include <algorithm>
#include <charconv>
#include <iterator>
#include <array>
#include <optional>
#include <utility>

namespace orvalis {

namespace {

// One parsed pattern section. Literals before the first digit place or decimal mark form the
// prefix, all later ones the suffix, even those written between digit places.
struct Section {
    QString prefix;
    QString suffix;
    int integerPlaces = 0; // "0" and "#" before the decimal mark
    int minInteger = 0;    // "0" before the decimal mark
    bool point = false;
    int minFraction = 0;
    int maxFraction = 0;
    bool exponent = false;
    bool exponentPlus = false;
    int exponentDigits = 0;
};

Section parseSection(QStringView p)
{
    Section s;
    bool digitSeen = false;
    auto literal = [&](QChar c) { (digitSeen ? s.suffix : s.prefix) += c; };
    for (qsizetype i = 0; i < p.size(); ++i) {
        const QChar c = p[i];
        if (s.exponent) {
            if (c == u'0' || c == u'#') {
                // "#" in the exponent is consumed but does not raise the minimum width.
                if (c == u'0')
                    ++s.exponentDigits;
                continue;
            }
            digitSeen = true;
        }
        if (c == u'\\' && i + 1 < p.size()) {
            literal(p[++i]);
        } else if (c == u'"') {
            // An unclosed quote runs to the end of the section.
            for (++i; i < p.size() && p[i] != u'"'; ++i)
                literal(p[i]);
        } else if ((c == u'0' || c == u'#') && !s.exponent) {
            digitSeen = true;
            if (s.point) {
                ++s.maxFraction;
                // Takes the position, not a count: in "0.#0" the last "0" forces both decimals to
                // show.
                if (c == u'0')
                    s.minFraction = s.maxFraction;
            } else {
                ++s.integerPlaces;
                if (c == u'0')
                    ++s.minInteger;
            }
        } else if (c == u'.' && !s.point && !s.exponent) {
            s.point = true;
            digitSeen = true;
        } else if ((c == u'E' || c == u'e') && digitSeen && !s.exponent && i + 1 < p.size()
                   && (p[i + 1] == u'+' || p[i + 1] == u'-')) {
            s.exponent = true;
            s.exponentPlus = p[++i] == u'+';
        } else {
            literal(c);
        }
    }
    return s;
}

// A pattern's sections as formatNumber uses them: the positive one, the
// negative one (when the pattern has its own) and the zero one (likewise).
struct ParsedPattern {
    Section positive;
    std::optional<Section> negative;
    std::optional<Section> zero;
};

ParsedPattern parsePattern(QStringView pattern)
{
    ParsedPattern parsed;
    int index = 0;
    for (QStringView part : pattern.tokenize(u';')) {
        if (index == 0)
            parsed.positive = parseSection(part);
        else if (index == 1 && !part.isEmpty())
            parsed.negative = parseSection(part);
        else if (index == 2 && !part.isEmpty())
            parsed.zero = parseSection(part);
        ++index;
    }
    return parsed;
}

// The editors format with a handful of patterns, each many times over: the
// patterns last parsed are kept by their text. Parsing depends on the
// pattern's text alone (the decimal mark is applied when writing), so a kept
// pattern can never be stale.
const ParsedPattern& parsedPattern(QStringView pattern)
{
    struct Entry {
        QString text;
        ParsedPattern parsed;
    };
    static constexpr int Kept = 16;
    thread_local std::array<Entry, Kept> kept;
    thread_local int used = 0;
    thread_local int next = 0; // the slot replaced when all are used
    for (int i = 0; i < used; ++i)
        if (kept[i].text == pattern)
            return kept[i].parsed;
    const int slot = used < Kept ? used++ : std::exchange(next, (next + 1) % Kept);
    kept[slot] = {pattern.toString(), parsePattern(pattern)};
    return kept[slot].parsed;
}

// A magnitude rounded as a section writes it: the number, or in exponent
// form the mantissa and its power of ten.
struct Rounded {
    DecimalNumber number;
    int exponent = 0;
    bool zero() const { return number.isZero(); }
};

Rounded roundFor(const DecimalNumber& magnitude, const Section& s, HalfRounding halves)
{
    Rounded out;
    if (!s.exponent) {
        out.number = magnitude.rounded(s.maxFraction, halves);
        return out;
    }
    if (magnitude.isZero())
        return out;
    const int places = std::max(s.integerPlaces, 1);
    out.exponent = magnitude.leadingPower() - (places - 1);
    DecimalNumber mantissa = magnitude;
    mantissa.exponent -= out.exponent;
    out.number = mantissa.rounded(s.maxFraction, halves);
    if (out.number.leadingPower() >= places) { // 9.999995 rounded up to 10
        ++out.exponent;
        --out.number.exponent;
    }
    return out;
}

// The digit of a number at a power of ten ('0' where it holds none).
char digitAt(const DecimalNumber& n, int power)
{
    const qsizetype index = qsizetype(n.digits.size()) - 1 - (power - n.exponent);
    return index >= 0 && index < n.digits.size() ? n.digits[index] : '0';
}

// A number's text is put together on the stack and becomes a string once.
using TextBuffer = QVarLengthArray<QChar, 48>;

void put(TextBuffer& out, QStringView text) { out.append(text.data(), text.size()); }
void put(TextBuffer& out, char c) { out.append(QLatin1Char(c)); }

// The integer digits, padded with zeros to minInteger; a zero integer part
// shows as zeros only as far as minInteger asks.
void appendInteger(TextBuffer& out, const DecimalNumber& r, int minInteger)
{
    const int count = r.isZero() || r.leadingPower() < 0 ? 0 : r.leadingPower() + 1;
    for (int i = count; i < minInteger; ++i)
        put(out, '0');
    for (int power = count - 1; power >= 0; --power)
        put(out, digitAt(r, power));
}

// The fraction digits up to maxFraction, trailing zeros dropped down to minFraction.
void appendFraction(TextBuffer& out, const DecimalNumber& r, const Section& s)
{
    int last = s.maxFraction;
    while (last > s.minFraction && digitAt(r, -last) == '0')
        --last;
    for (int place = 1; place <= last; ++place)
        put(out, digitAt(r, -place));
}

void write(TextBuffer& out, const Rounded& r, const Section& s, QChar mark)
{
    put(out, s.prefix);
    appendInteger(out, r.number, s.exponent ? std::max(s.minInteger, 1) : s.minInteger);
    if (s.point) {
        out.append(mark);
        appendFraction(out, r.number, s);
    }
    if (s.exponent) {
        put(out, 'E');
        if (r.exponent < 0)
            put(out, '-');
        else if (s.exponentPlus)
            put(out, '+');
        char power[24];
        const qint64 magnitude = r.exponent < 0 ? -qint64(r.exponent) : qint64(r.exponent);
        const char* end = std::to_chars(power, std::end(power), magnitude).ptr;
        for (qsizetype i = end - power; i < s.exponentDigits; ++i)
            put(out, '0');
        for (const char* c = power; c != end; ++c)
            put(out, *c);
    }
    put(out, s.suffix);
}

QString written(const Rounded& r, const Section& s, QChar mark, bool minus = false)
{
    TextBuffer out;
    if (minus)
        put(out, '-');
    write(out, r, s, mark);
    return QString(out.constData(), out.size());
}

} // namespace

QString formatNumber(const DecimalNumber& value, QStringView pattern, QChar decimalMark, HalfRounding halves)
{
    const ParsedPattern& p = parsedPattern(pattern);
    const Section& zero = p.zero ? *p.zero : p.positive;
    const DecimalNumber magnitude = value.abs();

    if (!value.negative) {
        const Rounded r = roundFor(magnitude, p.positive, halves);
        return r.zero() && p.zero ? written(Rounded(), zero, decimalMark) : written(r, p.positive, decimalMark);
    }
    const Section& negative = p.negative ? *p.negative : p.positive;
    const Rounded r = roundFor(magnitude, negative, halves);
    if (r.zero())
        return written(Rounded(), zero, decimalMark);
    return written(r, negative, decimalMark, !p.negative);
}

} // namespace orvalis
