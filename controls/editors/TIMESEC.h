#pragma once
#include "controls/editors/FixedPointEditor.h"

namespace orvalis {

// The editor of SNVT_time_sec: a time in seconds, 0 to 6553.4 in steps of 0.1,
// 6553.5 marking an invalid reading.
class TIMESEC : public FixedPointEditor {
    Q_OBJECT
    Q_CLASSINFO("ProgID", "Orvalis.TIMESEC")
    Q_PROPERTY(int Unit READ unitCode WRITE setUnitCode)
    Q_PROPERTY(QString SNVT_Format READ typeName CONSTANT)

public:
    explicit TIMESEC(QWidget* parent = nullptr);
    QString descriptor() const override;
};

} // namespace orvalis
