/*
 * Defines the two-type sensor table by passing its own design record to the shared
 * SensorTableEditor constructor, and registers the class by name.
 */
#include "controls/composite/UCPTSensorTab.h"

#include "controls/composite/SHAPE_LEVDISC_ON_OFF.h"
#include "controls/editors/ControlFactory.h"

namespace orvalis {

namespace {
const ControlClass registration("UCPTSensorTab", &createOf<UCPTSensorTab>);

// The number in a key pairs the entries: Info_0 "resistor" belongs to Caption_0 "R". Each call
// allocates a new shape.
SensorTableDesign design()
{
    return {new SHAPE_LEVDISC_ON_OFF,
            lns::PropertyBag{{QStringLiteral("Info_0"), QStringLiteral("resistor")},
                             {QStringLiteral("Info_1"), QStringLiteral("voltage")},
                             {QStringLiteral("Caption_0"), QStringLiteral("R")},
                             {QStringLiteral("Caption_1"), QStringLiteral("U")}},
            4575, 4335, "UCPTSensorTab", "UCPTSensorTab_"};
}
} // namespace

UCPTSensorTab::UCPTSensorTab(QWidget* parent) : SensorTableEditor(design(), parent) {}

} // namespace orvalis
