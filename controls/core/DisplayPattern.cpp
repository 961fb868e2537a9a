/*
 * Turns an exact decimal number into text under a pattern of sections separated by semicolons.
 * formatNumber parses the sections, picks one by sign and has render round the magnitude and join
 * prefix, digits and suffix. Whether a value counts as zero is known only after that rounding, so
 * render reports it and formatNumber may render again with the zero section. integerText and
 * fractionText expect a number that is already rounded.
 */
#include "controls/core/DisplayPattern.h"

#include <QList>

#include <algorithm>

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

struct Rendered {
    QString text;
    bool zero = false;
};

QString fractionText(const DecimalNumber& r, const Section& s)
{
    QByteArray frac = r.fractionDigits(s.maxFraction);
    // With "0.0##", 1.5 yields "500", cut to "5"; 2 yields "000" and keeps one zero.
    while (frac.size() > s.minFraction && frac.endsWith('0'))
        frac.chop(1);
    return QString::fromLatin1(frac);
}

QString integerText(const DecimalNumber& r, const Section& s)
{
    QByteArray digits = r.integerDigits();
    // Lets "#.00" show 0.25 as ".25".
    if (digits == "0" && s.minInteger == 0)
        digits.clear();
    while (digits.size() < s.minInteger)
        digits.prepend('0');
    return QString::fromLatin1(digits);
}

Rendered render(const DecimalNumber& magnitude, const Section& s, QChar mark, HalfRounding halves)
{
    Rendered out;
    QString number;
    if (!s.exponent) {
        const DecimalNumber r = magnitude.rounded(s.maxFraction, halves);
        out.zero = r.isZero();
        number = integerText(r, s);
        if (s.point)
            number += mark + fractionText(r, s);
    } else {
        const int places = std::max(s.integerPlaces, 1);
        int exp = 0;
        DecimalNumber mantissa;
        // Zero has no leading digit, and leadingPower would return -1 for it, so its exponent
        // stays 0.
        if (!magnitude.isZero()) {
            // "0.00E+00" with 1234: leadingPower is 3, so exp is 3 and the mantissa 1.234, shown
            // as 1.23E+03. Three integer places would give exp 1 and 123.4.
            exp = magnitude.leadingPower() - (places - 1);
            mantissa = magnitude;
            mantissa.exponent -= exp;
            mantissa = mantissa.rounded(s.maxFraction, halves);
            // After such a carry the mantissa is a single "1", so shifting it needs no second
            // rounding.
            if (mantissa.leadingPower() >= places) { // 9.999995 rounded up to 10
                ++exp;
                --mantissa.exponent;
            }
        }
        out.zero = mantissa.isZero();
        Section whole = s;
        // A zero mantissa still shows "0" when the pattern has only "#" before the mark.
        whole.minInteger = std::max(s.minInteger, 1);
        number = integerText(mantissa, whole);
        if (s.point)
            number += mark + fractionText(mantissa, s);
        number += QLatin1Char('E');
        if (exp < 0)
            number += QLatin1Char('-');
        else if (s.exponentPlus)
            number += QLatin1Char('+');
        // The sign is already written, so padding applies to the bare digits: -5 at width 2 gives
        // "-05".
        number += QString::number(exp < 0 ? -exp : exp).rightJustified(s.exponentDigits, QLatin1Char('0'));
    }
    out.text = s.prefix + number + s.suffix;
    return out;
}

} // namespace

QString formatNumber(const DecimalNumber& value, QStringView pattern, QChar decimalMark, HalfRounding halves)
{
    QList<Section> sections;
    for (QStringView part : pattern.split(u';'))
        sections.append(parseSection(part));
    const Section& positive = sections[0];
    // An absent or empty third section falls back to the positive one; the address comparison
    // below detects this and saves a second pass.
    const Section& zero = sections.size() > 2 && !pattern.split(u';')[2].isEmpty() ? sections[2] : positive;
    const DecimalNumber magnitude = value.abs();

    if (!value.negative) {
        const Rendered r = render(magnitude, positive, decimalMark, halves);
        return r.zero && &zero != &positive ? render(DecimalNumber(), zero, decimalMark, halves).text : r.text;
    }
    // -1.25 gives "(1.2)" under "0.0;(0.0)" and "-1.2" under "0.0" with halves to even, while
    // -0.04 gives "0.0" under either.
    const bool ownNegative = sections.size() > 1 && !pattern.split(u';')[1].isEmpty();
    const Section& negative = ownNegative ? sections[1] : positive;
    const Rendered r = render(magnitude, negative, decimalMark, halves);
    if (r.zero)
        return render(DecimalNumber(), zero, decimalMark, halves).text;
    return ownNegative ? r.text : QLatin1Char('-') + r.text;
}

} // namespace orvalis
