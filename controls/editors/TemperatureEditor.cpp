#include "controls/editors/TemperatureEditor.h"

#include "controls/core/DisplayPattern.h"
#include "controls/core/NumberText.h"
#include "controls/core/Units.h"

#include <QLabel>
#include <QVarLengthArray>
#include <algorithm>

namespace orvalis {

TemperatureEditor::TemperatureEditor(const EditorIdentity& identity, const TemperatureEditorType& type,
                                     QWidget* parent)
    : EditorFrame(identity, parent)
    , m_type(type)
    , m_sysRange(TemperatureRange::of(units().system(QString())))
    , m_visRange(m_sysRange)
    , m_pattern(units().system(QString()).pattern)
{
    field()->setMaxLength(8);
    // The pattern is read through the editor at each call, so the field follows a later change of
    // m_pattern.
    field()->setDisplayFormat([this](const QString& text) {
        const auto n = readNumber(text, numberLocale());
        return n ? formatNumber(*n, m_pattern, numberLocale().decimalMark) : text;
    });
    // Comes last because writing needs both ranges, the pattern and the display format.
    writeField(m_sysRange.zeroPoint);
}

// --- reading and writing the field ------------------------------------------

Fixed TemperatureEditor::clampToDisplayRange(Fixed value) const
{
    // Raised to the minimum first, then lowered to the maximum.
    if (value < m_visRange.min)
        value = m_visRange.min;
    // Where the minimum lies above the maximum, the maximum wins: 20 with the limits 50 and 40
    // gives 40.
    if (value > m_visRange.max)
        value = m_visRange.max;
    return value;
}

Fixed TemperatureEditor::readField(bool clamp) const
{
    const NumberLocale locale = numberLocale();
    const QChar mark = locale.decimalMark;
    if (auto d = readFixed(field()->fieldText(), locale)) {
        Fixed v = m_type.roundBeforeClamp ? d->roundedTo(2) : *d;
        if (clamp && !isVisInvalid(v))
            v = clampToDisplayRange(v);
        if (const auto s = convertTemperature(v, visSystem().scale, sysSystem().scale, m_type.bias))
            return s->roundedTo(2);
    }
    // What cannot be read is put back to what it reads as.
    if (m_visRange.invalid && m_sysRange.invalid) {
        field()->setFieldText(m_visRange.invalid->toString(mark));
        return *m_sysRange.invalid;
    }
    const Fixed zero = m_visRange.zeroPoint.roundedTo(2);
    field()->setFieldText(zero.toString(mark));
    return convertTemperature(zero, visSystem().scale, sysSystem().scale, m_type.bias).value_or(Fixed()).roundedTo(2);
}

void TemperatureEditor::showDisplayValue(Fixed v)
{
    if (m_type.roundBeforeClamp) {
        v = v.roundedTo(2);
        if (!isVisInvalid(v))
            v = clampToDisplayRange(v);
    } else {
        v = clampToDisplayRange(v).roundedTo(2);
    }
    // In the display pattern already: the display format would give the same.
    field()->setDisplayedFieldText(formatNumber(v, m_pattern, numberLocale().decimalMark));
}

// Takes a number in the system unit. RangeMin..RangeMax apply on the way, so the field may show
// something else than was passed: 90 with a maximum of 80 in the same unit shows 80. A number that
// cannot be converted gives the zero point.
void TemperatureEditor::writeField(Fixed sysValue)
{
    if (const auto v = convertTemperature(sysValue, sysSystem().scale, visSystem().scale, m_type.bias))
        showDisplayValue(*v);
    else
        field()->setFieldText(m_visRange.zeroPoint.roundedTo(2).toString(numberLocale().decimalMark));
}

// --- the value --------------------------------------------------------------

QString TemperatureEditor::text() const
{
    // Read with clamping, so a number typed beyond RangeMax is handed on as RangeMax even before
    // the user leaves the field.
    const Fixed v = readField(true).roundedTo(m_type.textDecimals);
    return formatNumber(v, m_type.textPattern, numberLocale().decimalMark);
}

bool TemperatureEditor::setText(const QString& newText)
{
    showNormalBack();
    if (newText.isEmpty())
        return false;
    const auto number = readFixed(passedInNumber(newText), numberLocale());
    const auto v = number ? std::optional<Fixed>(number->roundedTo(2)) : std::nullopt;

    if (v && !(m_sysRange.invalid && *v == *m_sysRange.invalid)) {
        if (*v < m_sysRange.min || *v > m_sysRange.max) {
            // Beyond the type range: the nearer type limit, without Change.
            writeField(*v < m_sysRange.min ? m_sysRange.min : m_sysRange.max);
            showWarningBack();
            markChanged(QStringLiteral("Text"));
            return true;
        }
        // Inside the type range; RangeMin..RangeMax applies silently, and
        // Change carries the value as it now stands.
        writeField(*v);
    } else {
        // No number, too large, or the invalid value: the invalid value where
        // the type has one, 0 °C otherwise.
        writeField(m_sysRange.invalid.value_or(m_sysRange.zeroPoint));
        showWarningBack();
    }
    // The field was just written in the display pattern: reading Text back
    // changes nothing in it, so it is read for a receiver of Change alone.
    if (changeHeard())
        raiseChange(text());
    markChanged(QStringLiteral("Text"));
    return true;
}

void TemperatureEditor::fieldLeft(EditField*)
{
    // Read without clamping; otherwise a number beyond the type range would arrive as a limit and
    // the warning would never be shown.
    const Fixed r = readField(false);
    if (m_sysRange.invalid && r == *m_sysRange.invalid) {
        showWarningBack();
        writeField(r);
        return;
    }
    if (r < m_sysRange.min || r > m_sysRange.max) {
        showWarningBack();
        writeField(r < m_sysRange.min ? m_sysRange.min : m_sysRange.max);
        return;
    }
    // A text inside the type range stays as typed, unless it lies outside
    // RangeMin..RangeMax: Text hands on the limit then, and the field shows it.
    if (const auto d = readFixed(field()->fieldText(), numberLocale())) {
        const Fixed typed = m_type.roundBeforeClamp ? d->roundedTo(2) : *d;
        // With limits of 40 to 80, a typed 85 inside the type range is replaced by 80, and no
        // warning is shown.
        if (clampToDisplayRange(typed) != typed)
            showDisplayValue(typed);
    }
}

bool TemperatureEditor::readsAsValue(const QString& text) const { return readFixed(text, numberLocale()).has_value(); }

bool TemperatureEditor::acceptsExternValue(const QString& value) const { return readsAsValue(value); }

EditorFrame::ExternResult TemperatureEditor::takeExternValue(const QString& value)
{
    // Numbers compared in the form Text hands them on, so a value equal to
    // the current Text (a configuration file read back) changes nothing.
    const auto n = readFixed(value, numberLocale());
    if (!n)
        return ExternResult::Refused;
    const Fixed current = readField(true).roundedTo(m_type.textDecimals);
    // With one decimal, 21.52 equals a current 21.5 and gives Unchanged.
    if (n->roundedTo(m_type.textDecimals) == current)
        return ExternResult::Unchanged;
    writeField(*n);
    return ExternResult::Applied;
}

// --- unit systems -----------------------------------------------------------

QString TemperatureEditor::Adjust_SysFormat(const QString& NewFormat)
{
    // Switches only the range and the tip; the callers store the returned name in m_sysFormat.
    const QString s = units().detect(NewFormat);
    m_sysRange = TemperatureRange::of(units().system(s));
    refreshTip(s, m_visFormat);
    return s;
}

QString TemperatureEditor::Adjust_VisFormat(const QString& NewFormat) { return adjustVisFormat(NewFormat, true); }

QString TemperatureEditor::adjustVisFormat(const QString& NewFormat, bool showNow)
{
    const QString n = units().detect(NewFormat);
    if (units().knows(m_visFormat)) {
        const TemperatureUnitSystem& from = visSystem();
        const TemperatureUnitSystem& to = units().system(n);
        // The limits keep their temperatures: 40..80 °C become 104..176 °F.
        const auto convert = [&](Fixed x) { return convertTemperature(x, from.scale, to.scale).value_or(x); };
        Fixed min = convert(m_visRange.min);
        Fixed max = convert(m_visRange.max);
        if (m_type.limitsKeepTypeRange) {
            min = std::max(min, to.min).roundedTo(2);
            max = std::min(max, to.max).roundedTo(2);
        }
        m_visRange = {min, max, to.zeroPoint, to.invalid};
        applyDisplaySystem(to, showNow);
    }
    refreshTip(m_sysFormat, n);
    return n;
}

void TemperatureEditor::applyDisplaySystem(const TemperatureUnitSystem& system, bool showNow)
{
    m_visRange.zeroPoint = system.zeroPoint;
    m_visRange.invalid = system.invalid;
    unitLabel()->setText(UnitText(system.unit));
    m_pattern = system.pattern;
    field()->setDisplayFormat(
        [this](const QString& text) {
            const auto n = readNumber(text, numberLocale());
            return n ? formatNumber(*n, m_pattern, numberLocale().decimalMark) : text;
        },
        showNow);
}

void TemperatureEditor::setVisFormat(const QString& format)
{
    // The field is written (and so shown, in the locale of now) once, with
    // the value in the new display unit.
    const Fixed value = readField(true);
    m_visFormat = adjustVisFormat(format, false);
    writeField(value);
    markChanged(QStringLiteral("Vis_Format"));
}

void TemperatureEditor::setSysFormat(const QString& format)
{
    // The field keeps its number: it now stands for a value in the new unit.
    m_sysFormat = Adjust_SysFormat(format);
    markChanged(QStringLiteral("Sys_Format"));
}

void TemperatureEditor::setUcptFormat(const QString& format)
{
    // The UCPT format selects the system unit as well, so it replaces an earlier Sys_Format.
    m_sysFormat = Adjust_SysFormat(format);
    EditorFrame::setUcptFormat(format);
}

// --- range limits -----------------------------------------------------------

std::optional<Fixed> TemperatureEditor::limitValue(const QVariant& limit) const
{
    std::optional<Fixed> value;
    // A Bool is excluded by name because QVariant would convert it to 0 or 1. An empty result
    // makes the setters refuse the limit and keep the old one.
    if (limit.typeId() == QMetaType::QString) {
        value = readFixed(limit.toString(), numberLocale());
    } else if (limit.isValid() && limit.typeId() != QMetaType::Bool && limit.canConvert<double>()) {
        bool ok = false;
        const double d = limit.toDouble(&ok);
        if (ok)
            value = Fixed::fromDouble(d);
    }
    if (!value)
        return std::nullopt;
    return value->roundedTo(visSystem().limitDecimals);
}

bool TemperatureEditor::setRangeMax(const QVariant& limit)
{
    // With a maximum of 80, a new 60 is taken as it is; a 70 after that gives the type maximum,
    // not 70.
    auto v = limitValue(limit);
    if (!v)
        return refuse(QStringLiteral("RangeMax"), limit);
    const TemperatureUnitSystem& system = visSystem();
    // Narrowed step by step; any widening sets it back to the type maximum.
    if (*v > m_visRange.max)
        v = system.max;
    // A maximum at or below this floor is replaced by the type minimum plus 1.
    const Fixed floor = m_type.maxFloor == TemperatureEditorType::MaxFloor::RangeMin ? m_visRange.min : system.min;
    if (*v <= floor)
        v = system.min + 1_fx;
    // The field is not rewritten. text() applies the new limit at once, while the field may go on
    // showing the old number until it is next written or left.
    m_visRange.max = *v;
    refreshTip(m_sysFormat, m_visFormat);
    markChanged(QStringLiteral("RangeMax"));
    return true;
}

bool TemperatureEditor::setRangeMin(const QVariant& limit)
{
    // Works like setRangeMax from the other side: with a minimum of 10, a new 20 is taken, and a
    // 15 after that gives the type minimum. The upper check uses the current RangeMax for every
    // type.
    auto v = limitValue(limit);
    if (!v)
        return refuse(QStringLiteral("RangeMin"), limit);
    const TemperatureUnitSystem& system = visSystem();
    if (*v < m_visRange.min)
        v = system.min;
    if (*v >= m_visRange.max)
        v = system.max - 1_fx;
    m_visRange.min = *v;
    refreshTip(m_sysFormat, m_visFormat);
    markChanged(QStringLiteral("RangeMin"));
    return true;
}

// --- tooltip, description, properties ---------------------------------------

QString TemperatureEditor::tip(const QString& sys, const QString& vis) const
{
    const QChar mark = numberLocale().decimalMark;
    // Put together on the stack and made a text once: every range edit and
    // unit switch builds it anew.
    QVarLengthArray<char16_t, 160> out;
    const auto put = [&out](QLatin1StringView part) {
        for (const char c : part)
            out.append(char16_t(uchar(c)));
    };
    const auto putText = [&out](const QString& text) {
        out.append(reinterpret_cast<const char16_t*>(text.utf16()), text.size());
    };
    const auto putNumber = [&out, mark](Fixed value) {
        char16_t number[Fixed::MaxChars];
        out.append(number, value.writeTo(number, mark) - number);
    };
    // A unit system's suffix and range: " SYS-mode:[#SI] -274...6279.5".
    const auto putMode = [&](QLatin1StringView mode, const QString& format, const TemperatureRange& range) {
        put(mode);
        putText(format);
        put(QLatin1StringView("] "));
        putNumber(range.min);
        put(QLatin1StringView("..."));
        putNumber(range.max);
    };
    putMode(QLatin1StringView(" SYS-mode:["), sys, m_sysRange);
    putMode(QLatin1StringView(" DSP-mode:["), vis, m_visRange);
    put(QLatin1StringView(" Resolution:"));
    putNumber(m_type.resolution);
    if (m_visRange.invalid) {
        put(QLatin1StringView(" InvalidVal:"));
        putNumber(*m_visRange.invalid);
    }
    return QString(reinterpret_cast<const QChar*>(out.constData()), out.size());
}

void TemperatureEditor::refreshTip(const QString& sys, const QString& vis)
{
    TipInputs inputs{sys,          vis, m_sysRange.min, m_sysRange.max, m_visRange.min, m_visRange.max,
                     m_visRange.invalid, numberLocale().decimalMark};
    if (m_tipInputs == inputs && field()->toolTip() == m_tipShown)
        return;
    m_tipShown = tip(sys, vis);
    field()->setToolTip(m_tipShown);
    m_tipInputs = std::move(inputs);
}

QString TemperatureEditor::toolTipText() const { return tip(m_sysFormat, m_visFormat); }

QString TemperatureEditor::descriptor() const
{
    // It names the editor's type alone: built once, at the first read (the
    // store reads it at every registration).
    if (m_descriptor.isNull()) {
        const QString see = QStringLiteral(" see LON :  %1 (%2)").arg(typeName()).arg(typeIndex());
        m_descriptor = shortDescriptor(see.leftJustified(80));
    }
    return m_descriptor;
}

void TemperatureEditor::initTypeProperties()
{
    // Both formats are cleared before visSystem() is asked, so that the metric system is applied,
    // and the ranges are reset before the zero is written through them.
    m_sysFormat.clear();
    m_sysRange = TemperatureRange::of(units().system(QString()));
    m_visFormat.clear();
    m_visRange = m_sysRange;
    applyDisplaySystem(visSystem());
    writeField(Fixed());
    // Set last, since applyDisplaySystem has just put the unit of the metric system into the
    // label.
    unitLabel()->setText(UnitText(m_type.unit));
}

QList<StoredProperty> TemperatureEditor::storedProperties()
{
    const TemperatureUnitSystem& metric = units().system(QString());
    // Limits are applied as stored, in display units.
    const auto limit = [](Fixed& target) {
        // The returned function outlives this call, so target has to be a member of the editor. It
        // bypasses setRangeMin and setRangeMax with their fallbacks; a value that is no number
        // leaves the limit unchanged.
        return [&target](const QVariant& v) {
            bool ok = false;
            const double d = v.toDouble(&ok);
            if (const auto f = ok ? Fixed::fromDouble(d) : std::nullopt)
                target = *f;
        };
    };
    QList<StoredProperty> list{storedWarningColor(), storedEnabled()};
    if (m_type.storesFont)
        list += storedFont();
    list += {
        storedUnit(m_type.unit),
        {QStringLiteral("RangeMin"), QVariant(metric.min.toDouble()), [this] { return rangeMin(); },
         limit(m_visRange.min)},
        {QStringLiteral("RangeMax"), QVariant(metric.max.toDouble()), [this] { return rangeMax(); },
         limit(m_visRange.max)},
        storedForeColor(),
        storedActiveColor(),
        storedHeight(),
        {QStringLiteral("Sys_Format"), QVariant(QString()), [this] { return QVariant(m_sysFormat); },
         [this](const QVariant& v) { m_sysFormat = Adjust_SysFormat(v.toString()); }},
        // The stored limits are display units already: the unit system is
        // taken over without converting them, and the field keeps its value.
        {QStringLiteral("Vis_Format"), QVariant(QString()), [this] { return QVariant(m_visFormat); },
         [this](const QVariant& v) {
             // Stored before visSystem() is called, which then supplies the new system;
             // Adjust_VisFormat needs the old name at that point.
             m_visFormat = units().detect(v.toString());
             applyDisplaySystem(visSystem());
             refreshTip(m_sysFormat, m_visFormat);
         }},
    };
    list += storedUcpt();
    return list;
}

} // namespace orvalis
