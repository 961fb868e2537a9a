#pragma once
#include "controls/editors/TemperatureEditor.h"

namespace orvalis {

// The editor of SNVT_temp as an absolute temperature, 0.1 degree resolution:
// metric ("" or "#SI"), US with the offset of 32 ("#US") and US without it
// ("#US_diff").
class TEMP_UNI : public TemperatureEditor {
    Q_OBJECT
    Q_CLASSINFO("ProgID", "Orvalis.TEMP_UNI")
    Q_CLASSINFO("Help:UCPT_Format", "UCPT-Format (Bei optionaler Verwendung als UCPT)")
    Q_CLASSINFO("Help:Text", "Lesen/Schreiben des Wertes")
    Q_CLASSINFO("Help:Unit", "Unit-Types:  °C/°F")
    Q_CLASSINFO("Help:RangeMax", "Maximaler  SNVT_temp-Wert im Valid-Format (Metric oder US  Step 0.1)")
    Q_CLASSINFO("Help:Vis_Format", "Einstellung der Anzeigedarstellung #SI, #US, #US_diff, leer")
    Q_CLASSINFO("Help:RawValue", "Liefert den RawWert")
    Q_CLASSINFO("Help:SNVT_Name", "Liefert den LON SNVT-Namen")

public:
    explicit TEMP_UNI(QWidget* parent = nullptr);
};

} // namespace orvalis
