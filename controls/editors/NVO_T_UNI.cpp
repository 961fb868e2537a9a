#include "controls/editors/NVO_T_UNI.h"

#include "common/Twips.h"
#include "controls/core/NumberText.h"
#include "controls/core/Temperature.h"
#include "controls/core/Units.h"
#include "controls/editors/ControlFactory.h"
#include "controls/editors/UserNumberLocale.h"

#include <QLabel>
#include <QStringBuilder>

namespace orvalis {

namespace {
const ControlClass registration("NVO_T_UNI", &createOf<NVO_T_UNI>);

const TemperatureUnits& units() { return absoluteTemperatureUnits(); }
} // namespace

NVO_T_UNI::NVO_T_UNI(QWidget* parent)
    : QWidget(parent), m_label(new QLabel(this)), m_unitCaption(UnitText(DegreesCelsius))
{
    m_label->setObjectName(QStringLiteral("lblText"));
    // Twips are 1/1440 inch, so at 96 dpi this is 175 by 30 pixels.
    resize(lns::twipsToPixels(2625), lns::twipsToPixels(450));
    // Placed once, at the display's size when it is created.
    m_label->setGeometry(0, 0, width(), height());
    setForeColor(lns::Colors::Black);
}

// --- the value --------------------------------------------------------------

QString NVO_T_UNI::caption() const { return m_label->text(); }

Fixed NVO_T_UNI::readCaption() const
{
    if (const auto shown = readFixed(m_label->text(), userNumberLocale())) {
        const auto v = convertTemperature(*shown, units().system(m_visFormat).scale, units().system(m_sysFormat).scale);
        if (v)
            return v->roundedTo(2);
    }
    m_label->setText(QStringLiteral("0"));
    return Fixed();
}

void NVO_T_UNI::writeCaption(Fixed sysValue)
{
    const auto v = convertTemperature(sysValue, units().system(m_sysFormat).scale, units().system(m_visFormat).scale);
    m_label->setText(v ? v->roundedTo(2).toString(userNumberLocale().decimalMark) : QStringLiteral("0"));
}

QString NVO_T_UNI::text() const { return readCaption().toString(userNumberLocale().decimalMark); }

void NVO_T_UNI::setText(const QString& newText)
{
    // No range: any number the fixed-point type holds is shown.
    writeCaption(readFixed(newText, userNumberLocale()).value_or(Fixed()));
    Q_EMIT Change(text());
    Q_EMIT PropertyChanged(QStringLiteral("Text"));
}

void NVO_T_UNI::ClearValue()
{
    // Neither Change nor PropertyChanged is emitted for clearing.
    m_label->setText(QString());
}

// --- unit systems -----------------------------------------------------------

QString NVO_T_UNI::Adjust_SysFormat(const QString& NewFormat)
{
    const QString s = units().detect(NewFormat);
    // The new suffix is passed in because m_sysFormat still holds the old one at this point.
    refreshTip(s, m_visFormat);
    return s;
}

QString NVO_T_UNI::Adjust_VisFormat(const QString& NewFormat)
{
    const QString s = units().detect(NewFormat);
    // Must be set before refreshTip, which puts this caption into the tooltip.
    m_unitCaption = UnitText(units().system(s).unit);
    refreshTip(m_sysFormat, s);
    return s;
}

void NVO_T_UNI::setVisFormat(const QString& format)
{
    // The value has to be read while m_visFormat still describes the caption. Read after the
    // switch, a caption of 21.5 in the old unit would be taken as 21.5 in the new one.
    const Fixed value = readCaption();
    m_visFormat = Adjust_VisFormat(format);
    writeCaption(value);
    Q_EMIT PropertyChanged(QStringLiteral("Vis_Format"));
}

void NVO_T_UNI::setSysFormat(const QString& format)
{
    // The caption keeps its number: it now stands for a value in the new unit.
    m_sysFormat = Adjust_SysFormat(format);
    Q_EMIT PropertyChanged(QStringLiteral("Sys_Format"));
}

void NVO_T_UNI::refreshTip(const QString& sys, const QString& vis)
{
    // Concatenated into one text at once, not through a temporary per part.
    m_label->setToolTip(QLatin1String(" SYS-mode:[") % sys % QLatin1String("] ") % QLatin1String(" DSP-mode:[") % vis
                        % QLatin1String("] ") % m_unitCaption);
}

void NVO_T_UNI::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The constructor sets no tooltip, so showing the widget is what first fills it in if no
    // format was set before.
    refreshTip(m_sysFormat, m_visFormat);
}

// --- label ------------------------------------------------------------------

bool NVO_T_UNI::labelEnabled() const { return m_label->isEnabled(); }

void NVO_T_UNI::setLabelEnabled(bool on)
{
    m_label->setEnabled(on);
    Q_EMIT PropertyChanged(QStringLiteral("Enabled"));
}

QFont NVO_T_UNI::labelFont() const { return m_label->font(); }

void NVO_T_UNI::setLabelFont(const QFont& font)
{
    m_label->setFont(font);
    Q_EMIT PropertyChanged(QStringLiteral("Font"));
}

void NVO_T_UNI::setForeColor(lns::ColorNumber color)
{
    // Not a stored property: nothing is marked.
    m_foreColor = color;
    // This is a copy; the label takes the new color when the palette is set back.
    QPalette p = m_label->palette();
    lns::setEnabledColor(p, QPalette::WindowText, lns::toQColor(color));
    m_label->setPalette(p);
}

// --- design-time properties -------------------------------------------------

void NVO_T_UNI::initProperties() { setForeColor(lns::Colors::Black); }

void NVO_T_UNI::readProperties(const lns::PropertyBag& bag)
{
    // A bag without this entry disables the label. Loading writes to the label directly, so the
    // property setters and their signals are bypassed.
    m_label->setEnabled(bag.read(QStringLiteral("Enabled"), false).toBool());
    // The stored caption is display units already: taken as it is.
    m_label->setText(bag.read(QStringLiteral("Text"), m_label->text()).toString());
    // A bag without a font keeps the label's own.
    const QVariant font = bag.read(QStringLiteral("Font"));
    if (font.typeId() == QMetaType::QFont)
        m_label->setFont(font.value<QFont>());
}

void NVO_T_UNI::writeProperties(lns::PropertyBag& bag) const
{
    bag.write(QStringLiteral("Enabled"), m_label->isEnabled());
    bag.write(QStringLiteral("Font"), m_label->font());
    // The caption is written in display units without the two formats, so after loading its
    // meaning depends on the formats set on the control.
    bag.write(QStringLiteral("Text"), m_label->text());
}

} // namespace orvalis
