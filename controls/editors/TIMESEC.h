#pragma once
#include "controls/editors/FixedPointEditor.h"

namespace orvalis {

// The editor of SNVT_time_sec: a time in seconds, 0 to 6553.4 in steps of 0.1,
// 6553.5 marking an invalid reading.
class TIMESEC : public FixedPointEditor {
    Q_OBJECT
    Q_CLASSINFO("ProgID", "Orvalis.TIMESEC")
    Q_CLASSINFO("Help:Unit", "Unit-Types:  sec")
    Q_CLASSINFO("Help:RangeMax", "Maximaler  SNVT_time_sec-Wert im Valid-Format (0 bis  +6553.4)        Step 0.1")
    Q_CLASSINFO("Help:RangeMin", "Minimaler  SNVT_time_sec-Wert im Valid-Format (0 bis  -6553.4)          Step 0.1")
    Q_CLASSINFO("Help:SNVT_Format", "Liefert das LON SNVT-Format")
    Q_PROPERTY(int Unit READ unitCode WRITE setUnitCode)
    Q_PROPERTY(QString SNVT_Format READ typeName CONSTANT)

public:
    explicit TIMESEC(QWidget* parent = nullptr);
    QString descriptor() const override;
};

} // namespace orvalis
