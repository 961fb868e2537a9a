/*
 * Holds a single-precision value that is shown in scientific notation, with limits kept as
 * variants. Each new value is turned into decimal digits, formatted, and passed to showFormatted,
 * which writes the field and reads m_rawValue back from the same text. Values from the program
 * come through setText, which can warn and raise Change, while fieldLeft handles typed ones
 * silently. Loading skips this path: afterLoad only reads the raw value from the text already in
 * the field.
 */
#include "controls/editors/FloatEditor.h"

#include "controls/core/DisplayPattern.h"
#include "controls/core/FloatText.h"
#include "controls/core/NumberText.h"
#include "controls/core/VariantNumber.h"

#include <bit>
#include <cmath>

namespace orvalis {

namespace {
// One digit before the mark and up to five after it give six significant digits: 1234.5 is shown
// as +1.2345E+03.
constexpr char16_t Pattern[] = u"+0.0####E+00";
constexpr int FieldLength = 12; // the length of the pattern
} // namespace

// Given as bits so that the limit is exactly one known number. Shown in the pattern it is
// +3.40282E+38, and reading that text gives the same number back, so showing the limit does not
// change it.
float FloatEditor::typeMax() { return std::bit_cast<float>(quint32(0x7F7FFFEEu)); }

FloatEditor::FloatEditor(const EditorIdentity& identity, const FloatType& type, QWidget* parent)
    : EditorFrame(identity, parent), m_type(type), m_rangeMin(0.0f), m_rangeMax(typeMax())
{
    field()->setMaxLength(FieldLength);
    field()->setDisplayFormat([this](const QString& text) {
        const auto n = readNumber(text, numberLocale(), Exponent::Allowed);
        return n ? format(*n) : text;
    });
    showFormatted(format(DecimalNumber()));
}

// Rounding works on decimal digits, so a tie is exact: 1.234565 becomes +1.23457E+00, where ties
// to even would give +1.23456E+00.
QString FloatEditor::format(const DecimalNumber& value) const
{
    // The mantissa's halves are rounded away from zero.
    return formatNumber(value, QStringView(Pattern), numberLocale().decimalMark, HalfRounding::AwayFromZero);
}

void FloatEditor::showFormatted(const QString& formatted)
{
    // In the display pattern already: the display format would give the same.
    field()->setDisplayedFieldText(formatted);
    // Digits that the pattern drops are lost to the raw value too: 1.2345678 is shown as
    // +1.23457E+00 and kept as 1.23457.
    m_rawValue = readFloat(formatted, numberLocale()).value_or(0.0f);
}

QString FloatEditor::rawValue() const { return generalText(m_rawValue, numberLocale().decimalMark); }

// The digits are taken in the limit's own numeric type. A single-precision 0.1 widened to double
// would bring in digits that were never given, as in 0.100000001490116. Every other type is read
// as a whole number.
DecimalNumber FloatEditor::limitDigits(const QVariant& limit) const
{
    switch (limit.typeId()) {
    case QMetaType::Float:
        return generalDigits(limit.toFloat());
    case QMetaType::Double:
        return generalDigits(limit.toDouble());
    default:
        return DecimalNumber::fromWhole(limit.toLongLong());
    }
}

QString FloatEditor::limitText(const QVariant& limit) const
{
    switch (limit.typeId()) {
    case QMetaType::Float:
        return generalText(limit.toFloat(), numberLocale().decimalMark);
    case QMetaType::Double:
        return generalText(limit.toDouble(), numberLocale().decimalMark);
    default:
        return QString::number(limit.toLongLong());
    }
}

bool FloatEditor::readsAsValue(const QString& text) const
{
    return readFloat(passedInNumber(text), numberLocale()).has_value();
}

bool FloatEditor::setText(const QString& newText)
{
    // Done before the empty check, so an empty text still removes an old warning although it
    // changes no value and returns false.
    showNormalBack();
    if (newText.isEmpty())
        return false;
    // Nothing for a text that is no number ("nan" and "inf" included) or
    // whose magnitude leaves single precision.
    const auto value = readFloat(passedInNumber(newText), numberLocale());
    if (!value) {
        showFormatted(format(DecimalNumber()));
        showWarningBack();
        // rawValue() builds a new text, so it is called only when changeHeard() reports a
        // listener.
        if (changeHeard())
            raiseChange(rawValue());
    } else if (double(*value) < m_rangeMin.toDouble()) {
        showFormatted(format(limitDigits(m_rangeMin)));
        showWarningBack();
    } else if (double(*value) > m_rangeMax.toDouble()) {
        showFormatted(format(limitDigits(m_rangeMax)));
        showWarningBack();
    } else {
        // The two forms can differ in the last shown digit. The single-precision number nearest to
        // 1.000045 is about 1.0000449419: its own short digits round up to +1.00005E+00, its
        // widened ones round down to +1.00004E+00.
        showFormatted(format(m_type.widensShownValue ? generalDigits(double(*value)) : generalDigits(*value)));
        if (changeHeard())
            raiseChange(rawValue());
    }
    markChanged(QStringLiteral("Text"));
    return true;
}

void FloatEditor::fieldLeft(EditField*)
{
    // The user's locale decides which marks are decimal and grouping here.
    const auto typed = readFloat(field()->fieldText(), numberLocale());
    if (!typed) {
        showFormatted(format(DecimalNumber()));
        return;
    }
    // Here the limits are narrowed to single precision before comparing, so a typed 0.1 equals a
    // RangeMax of 0.1 held in double. The maximum is applied last and wins if loaded limits cross.
    float n = *typed;
    if (n < float(m_rangeMin.toDouble()))
        n = float(m_rangeMin.toDouble());
    if (n > float(m_rangeMax.toDouble()))
        n = float(m_rangeMax.toDouble());
    showFormatted(format(generalDigits(n)));
}

// Any readable number is accepted and reported as success, even where zero replaces it: an integer
// 5 becomes 0.0, while an integer 0 is kept with its own type.
bool FloatEditor::setRangeMin(const QVariant& limit)
{
    const auto v = variantNumber(limit, numberLocale());
    if (!v)
        return refuse(QStringLiteral("RangeMin"), limit);
    // Every other lower limit becomes zero: the range always starts at 0.
    m_rangeMin = *v == 0 && limit.typeId() != QMetaType::QString ? limit : QVariant(0.0f);
    markChanged(QStringLiteral("RangeMin"));
    return true;
}

bool FloatEditor::setRangeMax(const QVariant& limit)
{
    const auto v = variantNumber(limit, numberLocale());
    if (!v)
        return refuse(QStringLiteral("RangeMax"), limit);
    // The largest single-precision number lies above typeMax() and is therefore replaced by it, as
    // is 1E+39. The text "12.5" is kept as the double 12.5, and an integer 100 stays an integer.
    if (*v < 0 || *v > double(typeMax()))
        m_rangeMax = QVariant(typeMax());
    else if (limit.typeId() == QMetaType::QString)
        m_rangeMax = QVariant(*v);
    else
        m_rangeMax = limit;
    markChanged(QStringLiteral("RangeMax"));
    return true;
}

QString FloatEditor::toolTipText() const
{
    return QLatin1String("Type Range: ") + limitText(m_rangeMin) + QLatin1String("...") + limitText(m_rangeMax)
        + QLatin1String(" Type Resolution: 0");
}

QString FloatEditor::descriptor() const { return shortDescriptor(QString::fromLatin1(m_type.seeLine)); }

void FloatEditor::initTypeProperties()
{
    // Resets limits, raw value and unit, but does not write the field.
    m_rangeMax = QVariant(typeMax());
    m_rangeMin = QVariant(0.0f);
    m_rawValue = 0;
    setUnitCode(m_type.unit);
}

void FloatEditor::afterLoad()
{
    // A stored text that is no number counts as zero.
    m_rawValue = readFloat(field()->fieldText(), numberLocale()).value_or(0.0f);
}

QList<StoredProperty> FloatEditor::storedProperties()
{
    // Limits are stored in single precision and applied as stored.
    const auto limit = [](QVariant& target) {
        return [&target](const QVariant& v) {
            bool ok = false;
            const double d = v.toDouble(&ok);
            // A value that does not convert or is not finite leaves the current limit in place.
            if (ok && std::isfinite(d))
                target = QVariant(float(d));
        };
    };
    // Narrowing on reading means that a limit does not keep its type through storage: an integer
    // 100 comes back as a single-precision 100.
    const auto single = [](const QVariant& v) { return QVariant(float(v.toDouble())); };
    // No font: these editors neither store nor load one.
    QList<StoredProperty> list{
        storedWarningColor(),
        storedEnabled(),
        storedUnit(m_type.unit),
        {QStringLiteral("RangeMin"), QVariant(0.0f), [this, single] { return single(m_rangeMin); }, limit(m_rangeMin)},
        {QStringLiteral("RangeMax"), QVariant(typeMax()), [this, single] { return single(m_rangeMax); },
         limit(m_rangeMax)},
        storedForeColor(),
        storedActiveColor(),
        storedHeight(),
    };
    list += storedUcpt();
    list += storedText(format(DecimalNumber()));
    return list;
}

} // namespace orvalis
