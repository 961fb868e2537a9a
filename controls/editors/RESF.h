#pragma once
#include "controls/editors/FloatEditor.h"

namespace orvalis {

// The editor of SNVT_res_f: a resistance 0 to 3.40282E+38 ohm in single
// precision. Text shows an accepted value from its double-precision text, so
// a value whose single-precision form lies just below a half rounds down
// where the count editor rounds up.
class RESF : public FloatEditor {
    Q_OBJECT
    Q_CLASSINFO("ProgID", "Orvalis.RESF")
    Q_CLASSINFO("UCPT_Option", " UCPT-Erweiterung")
    Q_CLASSINFO("UCPT_Format", "UCPT-Format (Bei optionaler Verwendung als UCPT)")
    Q_CLASSINFO("UCPT_Name", "UCPT-Namen (Bei optionaler Verwendung als UCPT)")
    Q_CLASSINFO("UCPT_Kennung", "UCPT-Kennung  (Bei optionaler Verwendung als UCPT)")
    Q_CLASSINFO("UCPT_Descriptor", "UCPT-Beschreibung  (Bei optionaler Verwendung als UCPT)")
    Q_CLASSINFO("Text", "Lesen/Schreiben  des Wertes  im Valid-Format 0...+3,40282E+38 ")
    Q_CLASSINFO("Unit", "Unit-Types:  ohm")
    Q_CLASSINFO("RangeMax", "Maximaler  SNVT_res_f- Wert im Valid-Format (0 bis  +3.40282E+38)     ")
    Q_CLASSINFO("RangeMin", "Minimaler  SNVT_res_f-Wert im Valid-Format (0 bis  +3.40282E+38)      ")
    Q_CLASSINFO("WarningColor", "Textfarbe  im Textfeld, wenn eine unzulässige Eingabe erfolgte. ")
    Q_CLASSINFO("ActiveColor", "Textfarbe  im Textfeld, wenn die Eingabe aktiv ist.")
    Q_CLASSINFO("ForeColor", "Textfarbe  im Textfeld, wenn keine Eingabe aktiv ist.")
    Q_CLASSINFO("SNVT_Index", "Liefert die LON SNVT-Kennung")
    Q_CLASSINFO("SNVT_Name", "Liefert den LON SNVT-Namen")

public:
    explicit RESF(QWidget* parent = nullptr);
};

} // namespace orvalis
