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
    Q_CLASSINFO("Help:UCPT_Format", "UCPT-Format (Bei optionaler Verwendung als UCPT)")
    Q_CLASSINFO("Help:Text", "Lesen/Schreiben  des Wertes  im Valid-Format 0...+3,40282E+38 ")
    Q_CLASSINFO("Help:Unit", "Unit-Types:  ohm")
    Q_CLASSINFO("Help:RangeMax", "Maximaler  SNVT_res_f- Wert im Valid-Format (0 bis  +3.40282E+38)     ")
    Q_CLASSINFO("Help:RangeMin", "Minimaler  SNVT_res_f-Wert im Valid-Format (0 bis  +3.40282E+38)      ")
    Q_CLASSINFO("Help:SNVT_Name", "Liefert den LON SNVT-Namen")

public:
    explicit RESF(QWidget* parent = nullptr);
};

} // namespace orvalis
