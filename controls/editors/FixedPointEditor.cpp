/*
 * Keeps three things together for a scaled numeric editor: the text in the field, a raw integer
 * and a sub-range. Values set by the program pass through setText, while typed ones are taken up
 * in fieldLeft. Both format the value first and then derive the raw integer from that formatted
 * text with rawFromText, so m_rawValue follows the digits of the display pattern rather than the
 * digits that came in. New limits are snapped and bounded by the range setters, but limits loaded
 * from storage bypass them, and afterLoad then derives the raw value from the loaded text.
 */
#include "controls/editors/FixedPointEditor.h"

#include "controls/core/DisplayPattern.h"
#include "controls/core/NumberText.h"

#include <algorithm>
#include <cmath>

namespace orvalis {

FixedPointEditor::FixedPointEditor(const EditorIdentity& identity, const FixedPointType& type, QWidget* parent)
    : EditorFrame(identity, parent), m_type(type), m_rangeMin(type.defaultMin), m_rangeMax(type.defaultMax)
{
    field()->setMaxLength(type.fieldLength);
    // A text that does not read as a number is handed back unchanged instead of being replaced by
    // a zero.
    field()->setDisplayFormat([this](const QString& text) {
        const auto n = readNumber(text, numberLocale());
        return n ? formatNumber(*n, m_type.pattern, numberLocale().decimalMark) : text;
    });
    showValue(Fixed());
}

QString FixedPointEditor::format(Fixed value) const
{
    return formatNumber(value, QStringView(m_type.pattern), numberLocale().decimalMark);
}

// With resolution 0.1 and offset -2740, the text 20.0 gives 200 steps, and 200 + 2740 makes the
// raw value 2940.
std::optional<qint64> FixedPointEditor::rawFromText(const QString& text) const
{
    const auto value = readFixed(text, numberLocale());
    if (!value)
        return std::nullopt;
    // Dividing by a small resolution enlarges the number, so the quotient can leave the
    // fixed-point range although the value itself fits. That also gives nothing.
    const auto steps = Fixed::fromDouble(value->toDouble() / m_type.resolution.toDouble());
    if (!steps)
        return std::nullopt;
    const qint64 raw = (*steps - m_type.offset).toWhole();
    if (raw < m_type.rawMin || raw > m_type.rawMax)
        return std::nullopt;
    return raw;
}

Fixed FixedPointEditor::valueFromRaw(qint64 raw) const
{
    // The inverse of rawFromText, done in integers: with resolution 0.1 and offset -2740, raw 2940
    // becomes 200 resolution steps, which is 20.0.
    return Fixed::fromRaw((raw + m_type.offset.toWhole()) * m_type.resolution.raw());
}

// The raw value is checked before anything is written. On false, both the field and m_rawValue
// keep their old content, so the two stay in step and the caller can fall back to another value.
bool FixedPointEditor::showValue(Fixed value)
{
    const QString shown = format(value);
    const auto raw = rawFromText(shown);
    if (!raw)
        return false;
    field()->setFieldText(shown);
    m_rawValue = *raw;
    return true;
}

bool FixedPointEditor::readsAsValue(const QString& text) const
{
    return readFixed(passedInNumber(text), numberLocale()).has_value();
}

bool FixedPointEditor::setText(const QString& newText)
{
    // Clears the warning of an earlier text first; the branches below set it again where needed.
    // An empty text therefore resets the background but leaves the value alone.
    showNormalBack();
    if (newText.isEmpty())
        return false;
    const auto number = readFixed(passedInNumber(newText), numberLocale());
    // Snapping comes before the range check, so the snapped value is what must lie inside the
    // limits. With resolution 0.5 and RangeMax 10, the text 10.2 becomes 10.0 and passes without a
    // warning.
    const auto snapped = number ? number->snappedTo(m_type.resolution) : std::nullopt;

    bool shown = false;
    if (snapped && !(m_type.invalid && *snapped == *m_type.invalid)) {
        // A value outside the sub-range shows the nearer limit and raises no Change; only an
        // accepted value or the fallback below does.
        if (*snapped < m_rangeMin) {
            shown = showValue(m_rangeMin);
            showWarningBack();
        } else if (*snapped > m_rangeMax) {
            shown = showValue(m_rangeMax);
            // The assignment is intended: if the raw form of the value does not fit its type,
            // shown stays false and the fallback below takes over.
            showWarningBack();
        } else if ((shown = showValue(*snapped))) {
            raiseChange(rawValue());
        }
    }
    if (!shown) {
        // No number, beyond the fixed-point range, or the invalid value: the
        // editor shows the invalid value (zero for a type that has none).
        showValue(m_type.invalid.value_or(Fixed()));
        showWarningBack();
        // Raised after showValue, so that listeners receive the raw value of the fallback and not
        // the previous one.
        raiseChange(rawValue());
    }
    markChanged(QStringLiteral("Text"));
    return true;
}

void FixedPointEditor::fieldLeft(EditField*)
{
    // The user's locale decides which marks are decimal and grouping here.
    if (auto number = readFixed(field()->fieldText(), numberLocale())) {
        // The invalid value is exempt from clamping, since it may lie outside the sub-range and
        // would otherwise turn into an ordinary limit.
        if (m_type.invalid && *number == *m_type.invalid) {
            showWarningBack();
        } else {
            number = std::max(*number, m_rangeMin);
            // The upper limit is applied last, so it wins if limits loaded from storage should
            // cross.
            number = std::min(*number, m_rangeMax);
        }
        const QString formatted = format(*number);
        if (const auto raw = rawFromText(formatted)) {
            // The raw value was taken from the formatted text, so an override of textAfterLeaving
            // changes only what is shown, not m_rawValue.
            field()->setFieldText(textAfterLeaving(formatted, *raw));
            m_rawValue = *raw;
            return;
        }
    }
    showValue(Fixed()); // no number, or an empty field
}

QString FixedPointEditor::textAfterLeaving(const QString& formatted, qint64) const { return formatted; }

// Has three outcomes. With isNumber false the limit is to be refused; with isNumber true and no
// result it is a number too large for fixed point, such as the double 1e300, which the setters
// replace by the type's bound; otherwise the snapped limit is returned.
std::optional<Fixed> FixedPointEditor::snappedLimit(const QVariant& limit, bool& isNumber) const
{
    double value = 0;
    isNumber = false;
    if (limit.typeId() == QMetaType::QString) {
        const auto n = readFixed(limit.toString(), numberLocale());
        if (!n)
            return std::nullopt;
        // A bool is kept out because QVariant would convert true to 1 and make it a limit.
        value = n->toDouble();
    } else if (limit.canConvert<double>() && limit.typeId() != QMetaType::Bool && limit.isValid()) {
        bool ok = false;
        value = limit.toDouble(&ok);
        if (!ok)
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (!std::isfinite(value))
        return std::nullopt;
    isNumber = true;
    // Snapped in double precision, as the limit arrives.
    const double res = m_type.resolution.toDouble();
    // With resolution 0.5, a limit of 10.3 is 20.6 steps, rounds to 21 and becomes 10.5. In the
    // default rounding mode ties go to even, so 10.25 becomes 10.0.
    return Fixed::fromDouble(std::nearbyint(value / res) * res);
}

// A number out of bounds is not refused but replaced by the type's maximum, and the call still
// returns true. The value already shown is not checked against the new limit here.
bool FixedPointEditor::setRangeMax(const QVariant& limit)
{
    bool isNumber = false;
    const auto v = snappedLimit(limit, isNumber);
    if (!isNumber)
        return refuse(QStringLiteral("RangeMax"), limit);
    // Every range contains 0.
    m_rangeMax = (!v || *v > m_type.typeMax || *v < Fixed()) ? m_type.typeMax : *v;
    markChanged(QStringLiteral("RangeMax"));
    return true;
}

bool FixedPointEditor::setRangeMin(const QVariant& limit)
{
    bool isNumber = false;
    const auto v = snappedLimit(limit, isNumber);
    if (!isNumber)
        return refuse(QStringLiteral("RangeMin"), limit);
    m_rangeMin = (!v || *v > Fixed() || *v < m_type.typeMin) ? m_type.typeMin : *v;
    markChanged(QStringLiteral("RangeMin"));
    return true;
}

QString FixedPointEditor::toolTipText() const
{
    const QChar mark = numberLocale().decimalMark;
    QString tip = QLatin1String("Type Range: ") + m_rangeMin.toString(mark) + QLatin1String("...")
        + m_rangeMax.toString(mark) + QLatin1String(" Type Resolution: ") + m_type.resolution.toString(mark);
    if (m_type.toolTipShowsInvalid && m_type.invalid)
        tip += QLatin1String(" Invalid Value: ") + m_type.invalid->toString(mark);
    return tip;
}

void FixedPointEditor::initTypeProperties()
{
    m_rangeMax = m_type.defaultMax;
    m_rangeMin = m_type.defaultMin;
    // The raw value of zero is not 0 for a type with an offset: an offset of -2740 makes it 2740.
    m_rawValue = rawFromText(QStringLiteral("0")).value_or(0);
    setUnitCode(m_type.unit);
}

void FixedPointEditor::afterLoad()
{
    // A stored text that is no number counts as the invalid value.
    const qint64 invalidRaw = m_type.invalid ? rawFromText(format(*m_type.invalid)).value_or(0) : 0;
    // A number whose raw form does not fit its type gets the invalid raw value as well. The loaded
    // text itself is left as it is.
    m_rawValue = rawFromText(field()->fieldText()).value_or(invalidRaw);
}

QList<StoredProperty> FixedPointEditor::storedProperties()
{
    // Limits are applied as stored: no snap, no bounds.
    const auto limit = [](Fixed& target) {
        // The capture refers to the member passed in, not to the parameter, so the setter stays
        // usable after this lambda returns, but only as long as the editor exists.
        return [&target](const QVariant& v) {
            bool ok = false;
            const double d = v.toDouble(&ok);
            if (const auto f = ok ? Fixed::fromDouble(d) : std::nullopt)
                target = *f;
        };
    };
    QList<StoredProperty> list{
        storedWarningColor(),
        storedEnabled(),
        storedFont(),
        storedUnit(m_type.unit),
        {QStringLiteral("RangeMin"), QVariant(m_type.defaultMin.toDouble()), [this] { return rangeMin(); },
         limit(m_rangeMin)},
        {QStringLiteral("RangeMax"), QVariant(m_type.defaultMax.toDouble()), [this] { return rangeMax(); },
         limit(m_rangeMax)},
        storedForeColor(),
        storedActiveColor(),
        storedHeight(),
    };
    list += storedUcpt();
    list += storedText(format(Fixed()));
    return list;
}

} // namespace orvalis
