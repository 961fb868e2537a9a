#pragma once
#include "controls/editors/CountEditor.h"

namespace orvalis {

// The editor of SNVT_count_inc: a whole number -32768 to 32767 with a
// spinner. Text takes a number with either decimal mark, rounded to a whole
// number (ties to even); a text that is no number shows +0 on the warning
// background and raises Change with 0.
class COUNTINC : public CountEditor {
    Q_OBJECT
    Q_CLASSINFO("ProgID", "Orvalis.COUNTINC")
    Q_CLASSINFO("Help:UCPT_Format", "UCPT-Format (Bei optionaler Verwendung als UCPT)")
    Q_CLASSINFO("Help:RangeMax", "Maximaler  SNVT_count_inc-Wert im Valid-Format (-32768 bis +32767)        Step 1")
    Q_CLASSINFO("Help:Step", "Einstellung der Schrittweite für UP/DOWN Regler")
    Q_CLASSINFO("Help:RawValue", "Liefert den RawWert")
    Q_CLASSINFO("Help:SNVT_Name", "Liefert den LON SNVT-Namen")

public:
    explicit COUNTINC(QWidget* parent = nullptr);
    bool setText(const QString& text) override;
    // A number, with either mark as Text reads it, within the fixed-point range.
    bool readsAsValue(const QString& text) const override;
};

} // namespace orvalis
