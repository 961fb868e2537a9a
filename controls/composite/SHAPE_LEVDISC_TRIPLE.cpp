#include "controls/composite/SHAPE_LEVDISC_TRIPLE.h"

#include "controls/editors/ControlFactory.h"

#include <QRadioButton>

namespace orvalis {

namespace {
const ControlClass registration("SHAPE_LEVDISC_TRIPLE", &createOf<SHAPE_LEVDISC_TRIPLE>);

SelectorDesign design()
{
    // The same UCPT defaults as the two-state selector.
    return {{{QStringLiteral("ST_ON"), QStringLiteral("EIN"), QStringLiteral("EIN")},
             {QStringLiteral("ST_OFF"), QStringLiteral("AUS"), QStringLiteral("AUS")},
             {QStringLiteral("ST_MED"), QStringLiteral("TRI"), QStringLiteral("TRI")}},
            "UCPTLevDiscOnOff", "UCPTLevDiscOnOff_", 5010, 2520, 1575};
}
} // namespace

SHAPE_LEVDISC_TRIPLE::SHAPE_LEVDISC_TRIPLE(QWidget* parent)
    : LevelSelector({QStringLiteral("ST_ON"), QStringLiteral("ST_OFF"), QStringLiteral("ST_MED")}, design(), parent)
{
    // The inner editor comes before the third option in the tab order.
    setTabOrder(optionButton(1), innerEditor());
    setTabOrder(innerEditor(), optionButton(2));
}

} // namespace orvalis
