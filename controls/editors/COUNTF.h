/*
 * Declares a floating-point editor that adds just a constructor to FloatEditor, which receives the
 * identity and the type constants from it. The class infos are name and text pairs in the
 * meta-object, where memberHelp finds a member's text under "Help:" plus its name.
 */
#pragma once
#include "controls/editors/FloatEditor.h"

namespace orvalis {

// The editor of SNVT_count_f: a count 0 to 3.40282E+38 in single precision.
class COUNTF : public FloatEditor {
    Q_OBJECT
    Q_CLASSINFO("ProgID", "Orvalis.COUNTF")
    Q_CLASSINFO("Help:UCPT_Format", "UCPT-Format (Bei optionaler Verwendung als UCPT)")
    Q_CLASSINFO("Help:Text", "Lesen/Schreiben  des Wertes  im Valid-Format 0...+3,40282E+38 ")
    Q_CLASSINFO("Help:Unit", "Unit-Types:  count")
    Q_CLASSINFO("Help:RangeMax", "Maximaler  SNVT_count_f- Wert im Valid-Format (0 bis  +3.40282E+38)     ")
    Q_CLASSINFO("Help:RangeMin", "Minimaler  SNVT_count_f-Wert im Valid-Format (0 bis  +3.40282E+38)      ")
    Q_CLASSINFO("Help:RawValue", "Liefert den RawWert: IEEE 745")
    Q_CLASSINFO("Help:SNVT_Name", "Liefert den LON SNVT-Namen")

public:
    explicit COUNTF(QWidget* parent = nullptr);
};

} // namespace orvalis
