/*
 * Registers a two-option level selector with the control factory and hands LevelSelector the
 * option texts, UCPT defaults and twip layout it is built from.
 */
#include "controls/composite/SHAPE_LEVDISC_ON_OFF.h"

#include "controls/editors/ControlFactory.h"

namespace orvalis {

namespace {
const ControlClass registration("SHAPE_LEVDISC_ON_OFF", &createOf<SHAPE_LEVDISC_ON_OFF>);

SelectorDesign design()
{
    return {{{QStringLiteral("ST_ON"), QStringLiteral("EIN"), QStringLiteral("EIN")},
             {QStringLiteral("ST_OFF"), QStringLiteral("AUS"), QStringLiteral("AUS")}},
            "UCPTLevDiscOnOff", "UCPTLevDiscOnOff_", 3675, 1680, 1335};
}
} // namespace

// The level names stand in the same order as the options in design().
SHAPE_LEVDISC_ON_OFF::SHAPE_LEVDISC_ON_OFF(QWidget* parent)
    : LevelSelector({QStringLiteral("ST_ON"), QStringLiteral("ST_OFF")}, design(), parent)
{
}

} // namespace orvalis
