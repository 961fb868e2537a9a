#pragma once
#include "controls/editors/FloatEditor.h"

namespace orvalis {

// The editor of SNVT_count_f: a count 0 to 3.40282E+38 in single precision.
class COUNTF : public FloatEditor {
    Q_OBJECT
    Q_CLASSINFO("ProgID", "Orvalis.COUNTF")
    Q_CLASSINFO("UCPT_Option", " UCPT-Erweiterung")
    Q_CLASSINFO("UCPT_Format", "UCPT-Format (Bei optionaler Verwendung als UCPT)")
    Q_CLASSINFO("UCPT_Name", "UCPT-Namen (Bei optionaler Verwendung als UCPT)")
    Q_CLASSINFO("UCPT_Kennung", "UCPT-Kennung  (Bei optionaler Verwendung als UCPT)")
    Q_CLASSINFO("UCPT_Descriptor", "UCPT-Beschreibung  (Bei optionaler Verwendung als UCPT)")
    Q_CLASSINFO("Text", "Lesen/Schreiben  des Wertes  im Valid-Format 0...+3,40282E+38 ")
    Q_CLASSINFO("Unit", "Unit-Types:  count")
    Q_CLASSINFO("RangeMax", "Maximaler  SNVT_count_f- Wert im Valid-Format (0 bis  +3.40282E+38)     ")
    Q_CLASSINFO("RangeMin", "Minimaler  SNVT_count_f-Wert im Valid-Format (0 bis  +3.40282E+38)      ")
    Q_CLASSINFO("WarningColor", "Textfarbe  im Textfeld, wenn eine unzulässige Eingabe erfolgte. ")
    Q_CLASSINFO("ActiveColor", "Textfarbe  im Textfeld, wenn die Eingabe aktiv ist.")
    Q_CLASSINFO("ForeColor", "Textfarbe  im Textfeld, wenn keine Eingabe aktiv ist.")
    Q_CLASSINFO("RawValue", "Liefert den RawWert: IEEE 745")
    Q_CLASSINFO("SNVT_Index", "Liefert die LON SNVT-Kennung")
    Q_CLASSINFO("SNVT_Name", "Liefert den LON SNVT-Namen")

public:
    explicit COUNTF(QWidget* parent = nullptr);
};

} // namespace orvalis
