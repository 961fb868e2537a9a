#pragma once
#include "controls/composite/SensorTableEditor.h"

namespace orvalis {

// The sensor table with two measurement types: "R" (resistor, ST_ON, the
// table is used) and "U" (voltage, ST_OFF).
class UCPTSensorTab : public SensorTableEditor {
    Q_OBJECT
    Q_CLASSINFO("ProgID", "Orvalis.UCPTSensorTab")
    Q_CLASSINFO("PropertyPage", "SensorTab_")

public:
    explicit UCPTSensorTab(QWidget* parent = nullptr);
};

} // namespace orvalis
