#pragma once
#include "controls/editors/CountEditor.h"

namespace orvalis {

// The editor of SNVT_count: a whole number 0 to 65535 with a spinner. Text
// takes a whole number (a fraction rounds, ties to even); a text that is no
// number is refused: the value stays, the field shows the warning background.
class COUNT : public CountEditor {
    Q_OBJECT
    Q_CLASSINFO("ProgID", "Orvalis.COUNT")
    Q_CLASSINFO("UCPT_Option", " UCPT-Erweiterung")
    Q_CLASSINFO("UCPT_Format", "UCPT-Format (Bei optionaler Verwendung als UCPT)")
    Q_CLASSINFO("UCPT_Name", "UCPT-Namen (Bei optionaler Verwendung als UCPT)")
    Q_CLASSINFO("UCPT_Kennung", "UCPT-Kennung  (Bei optionaler Verwendung als UCPT)")
    Q_CLASSINFO("UCPT_Descriptor", "UCPT-Beschreibung  (Bei optionaler Verwendung als UCPT)")
    Q_CLASSINFO("Font", "bestimmt die Schriftart des Steuerelements")
    Q_CLASSINFO("RangeMax", "Maximaler  SNVT_count-Wert im Valid-Format (0 bis  +65535)        Step 1")
    Q_CLASSINFO("WarningColor", "Textfarbe  im Textfeld, wenn eine unzulässige Eingabe erfolgte. ")
    Q_CLASSINFO("ActiveColor", "Textfarbe  im Textfeld, wenn die Eingabe aktiv ist.")
    Q_CLASSINFO("ForeColor", "Textfarbe  im Textfeld, wenn keine Eingabe aktiv ist.")
    Q_CLASSINFO("Step", "Einstellung der Schrittweite für UP/DOWN Regler")
    Q_CLASSINFO("RawValue", "Liefert den RawWert")
    Q_CLASSINFO("SNVT_Index", "Liefert die LON SNVT-Kennung")
    Q_CLASSINFO("SNVT_Name", "Liefert den LON SNVT-Namen")

public:
    explicit COUNT(QWidget* parent = nullptr);
    bool setText(const QString& text) override;
};

} // namespace orvalis
