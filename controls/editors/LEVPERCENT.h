#pragma once
#include "controls/editors/FixedPointEditor.h"

namespace orvalis {

// The editor of SNVT_lev_percent: -163.84 to 163.83 % in steps of 0.005,
// 163.835 marking an invalid reading. Leaving the field shows the value on the
// 0.005 grid as plain text (12.345, -5).
class LEVPERCENT : public FixedPointEditor {
    Q_OBJECT
    Q_CLASSINFO("ProgID", "Orvalis.LEVPERCENT")
    Q_CLASSINFO("Help:UCPT_Format", "UCPT-Format (Bei optionaler Verwendung als UCPT)")
    Q_CLASSINFO("Help:Unit", "Unit-Types:  %   ppm")
    Q_CLASSINFO("Help:RangeMax", "Maximaler  SNVT_lev_percent Wert im Valid-Format (0 bis  +163.830)     Step 0.005")
    Q_CLASSINFO("Help:RangeMin", "Minimaler  SNVT_lev_percent-Wert im Valid-Format (0 bis  -163.840)      Step 0.005")
    Q_CLASSINFO("Help:SNVT_Name", "Liefert den LON SNVT-Namen")
    Q_PROPERTY(int Unit READ unitCode WRITE setUnitCode)
    Q_PROPERTY(QString SNVT_Name READ typeName CONSTANT)

public:
    explicit LEVPERCENT(QWidget* parent = nullptr);
    QString descriptor() const override;

protected:
    QString textAfterLeaving(const QString& formatted, qint64 raw) const override;
};

} // namespace orvalis
