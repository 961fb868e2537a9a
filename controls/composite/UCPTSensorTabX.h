#pragma once
#include "controls/composite/SensorTableEditor.h"

namespace orvalis {

// The sensor table with three measurement types: "R" (resistor, ST_ON, the
// table is used), "U" (ST_OFF) and "digital" (ST_MED).
class UCPTSensorTabX : public SensorTableEditor {
    Q_OBJECT
    Q_CLASSINFO("ProgID", "Orvalis.UCPTSensorTabX")
    Q_CLASSINFO("PropertyPage", "SensorTabX_")

public:
    explicit UCPTSensorTabX(QWidget* parent = nullptr);
};

} // namespace orvalis
