/*
 * Configures TemperatureEditor for a temperature difference in steps of 0.01. Numbers are rounded
 * before the limits are applied, a new RangeMax is checked against RangeMin, and limits converted
 * to another unit system are held within that system's type range.
 */
#include "controls/editors/TEMPP_DELTA.h"

#include "controls/core/Units.h"
#include "controls/editors/ControlFactory.h"

namespace orvalis {

namespace {
const EditorIdentity identity{"SNVT_temp_p", 105, "UCPTTemppDelta", "UCPTTemppDelta_", {1500, 285}};

const TemperatureEditorType constants{
    .units = &fineTemperatureDifferenceUnits,
    .bias = FahrenheitBias::None,
    .roundBeforeClamp = true,
    .textDecimals = 2,
    .textPattern = u"+##0.00;-##0.00",
    .resolution = 0.01_fx,
    .maxFloor = TemperatureEditorType::MaxFloor::RangeMin,
    .limitsKeepTypeRange = true,
    .storesFont = true,
    .unit = DegreesCelsius,
};

const ControlClass registration("TEMPP_DELTA", &createOf<TEMPP_DELTA>);
} // namespace

TEMPP_DELTA::TEMPP_DELTA(QWidget* parent) : TemperatureEditor(identity, constants, parent) {}

} // namespace orvalis
