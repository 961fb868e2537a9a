#pragma once
#include "controls/editors/CountEditor.h"

namespace orvalis {

// The editor of SNVT_count: a whole number 0 to 65535 with a spinner. Text
// takes a whole number (a fraction rounds, ties to even); a text that is no
// number is refused: the value stays, the field shows the warning background.
class COUNT : public CountEditor {
    Q_OBJECT
    Q_CLASSINFO("ProgID", "Orvalis.COUNT")
    Q_CLASSINFO("Help:UCPT_Format", "UCPT-Format (Bei optionaler Verwendung als UCPT)")
    Q_CLASSINFO("Help:Font", "bestimmt die Schriftart des Steuerelements")
    Q_CLASSINFO("Help:RangeMax", "Maximaler  SNVT_count-Wert im Valid-Format (0 bis  +65535)        Step 1")
    Q_CLASSINFO("Help:Step", "Einstellung der Schrittweite für UP/DOWN Regler")
    Q_CLASSINFO("Help:RawValue", "Liefert den RawWert")
    Q_CLASSINFO("Help:SNVT_Name", "Liefert den LON SNVT-Namen")

public:
    explicit COUNT(QWidget* parent = nullptr);
    bool setText(const QString& text) override;
    bool acceptsText(const QString& text) const override;
    // A number as the user's locale writes it, within the 32-bit range.
    bool readsAsValue(const QString& text) const override;
};

} // namespace orvalis
