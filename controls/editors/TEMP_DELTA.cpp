/*
 * Configures TemperatureEditor for a temperature difference in steps of 0.1. Limits are applied
 * before rounding, a new RangeMax is checked against the type minimum, and limits converted to
 * another unit system are not cut to its type range.
 */
#include "controls/editors/TEMP_DELTA.h"

#include "controls/core/Units.h"
#include "controls/editors/ControlFactory.h"

namespace orvalis {

namespace {
const EditorIdentity identity{"SNVT_temp", 39, "UCPTTemp", "UCPTTemp_"};

const TemperatureEditorType constants{
    .units = &temperatureDifferenceUnits,
    .bias = FahrenheitBias::HalfHundredth,
    .roundBeforeClamp = false,
    .textDecimals = 1,
    .textPattern = u"+####0.0;-##0.0",
    .resolution = 0.1_fx,
    .maxFloor = TemperatureEditorType::MaxFloor::TypeMinimum,
    .limitsKeepTypeRange = false,
    .storesFont = false,
    .unit = DegreesCelsius,
};

const ControlClass registration("TEMP_DELTA", &createOf<TEMP_DELTA>);
} // namespace

TEMP_DELTA::TEMP_DELTA(QWidget* parent) : TemperatureEditor(identity, constants, parent) {}

} // namespace orvalis
