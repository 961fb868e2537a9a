/*
 * Defines the three-type sensor table by passing its own design record to the shared
 * SensorTableEditor constructor, and registers the class by name.
 */
#include "controls/composite/UCPTSensorTabX.h"

#include "controls/composite/SHAPE_LEVDISC_TRIPLE.h"
#include "controls/editors/ControlFactory.h"

namespace orvalis {

namespace {
const ControlClass registration("UCPTSensorTabX", &createOf<UCPTSensorTabX>);

// Info_n and Caption_n with the same number describe one type, so they must be changed together;
// Info_2 and Caption_2 are both "digital". Each call allocates a new shape, so two tables are not
// handed the same one.
SensorTableDesign design()
{
    return {new SHAPE_LEVDISC_TRIPLE,
            lns::PropertyBag{{QStringLiteral("Monitor"), false},
                             {QStringLiteral("Info_0"), QStringLiteral("resistor")},
                             {QStringLiteral("Info_1"), QStringLiteral("value")},
                             {QStringLiteral("Info_2"), QStringLiteral("digital")},
                             {QStringLiteral("Caption_0"), QStringLiteral("R")},
                             {QStringLiteral("Caption_1"), QStringLiteral("U")},
                             {QStringLiteral("Caption_2"), QStringLiteral("digital")}},
            4725, 4575, "UCPTSensorTabX", "UCPTSensorTabX_"};
}
} // namespace

UCPTSensorTabX::UCPTSensorTabX(QWidget* parent) : SensorTableEditor(design(), parent) {}

} // namespace orvalis
