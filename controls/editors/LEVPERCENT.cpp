/*
 * Supplies the constants and the after-leaving text of a percent editor; reading, snapping and
 * clamping are left to FixedPointEditor.
 */
#include "controls/editors/LEVPERCENT.h"

#include "controls/core/Units.h"
#include "controls/editors/ControlFactory.h"

namespace orvalis {

namespace {
const EditorIdentity identity{"SNVT_lev_percent", 81, "UCPTLevPercent", "UCPTLevPercent_", {1305, 345}};

// Value is raw × 0.005: raw -32768 gives -163.84 and 32766 gives 163.83. The top raw value, 32767,
// gives 163.835 and is the invalid mark.
const FixedPointType constants{
    .typeMin = -163.84_fx,
    .typeMax = 163.83_fx,
    .invalid = 163.835_fx,
    .resolution = 0.005_fx,
    .offset = 0_fx,
    .rawMin = Int16Min,
    .rawMax = Int16Max,
    .unit = Percent,
    .pattern = u"+##0.0##;-##0.0##",
    .fieldLength = 8,
    .defaultMin = -163.84_fx,
    .defaultMax = 163.83_fx,
    .toolTipShowsInvalid = true,
};

const ControlClass registration("LEVPERCENT", &createOf<LEVPERCENT>);
} // namespace

LEVPERCENT::LEVPERCENT(QWidget* parent) : FixedPointEditor(identity, constants, parent) {}

QString LEVPERCENT::textAfterLeaving(const QString&, qint64 raw) const
{
    // Rebuilt from the raw value, ignoring the pattern's text: raw -1000 gives -5.
    return valueFromRaw(raw).toString(numberLocale().decimalMark);
}

QString LEVPERCENT::descriptor() const
{
    return shortDescriptor(QStringLiteral(" see LON :  SNVT_lev_percent (81)") + QString(47, QLatin1Char(' ')));
}

} // namespace orvalis
