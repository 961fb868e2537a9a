#pragma once
#include "controls/composite/LevelSelector.h"

namespace orvalis {

// A discrete level as a choice between two options, by default "EIN" for
// ST_ON and "AUS" for ST_OFF. The option texts are written in design mode
// only.
class SHAPE_LEVDISC_ON_OFF : public LevelSelector {
    Q_OBJECT
    Q_CLASSINFO("ProgID", "Orvalis.SHAPE_LEVDISC_ON_OFF")

public:
    explicit SHAPE_LEVDISC_ON_OFF(QWidget* parent = nullptr);
};

} // namespace orvalis
