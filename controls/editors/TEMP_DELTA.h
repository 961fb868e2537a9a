#pragma once
#include "controls/editors/TemperatureEditor.h"

namespace orvalis {

// The editor of a temperature difference carried in SNVT_temp, 0.1 degree
// resolution: a difference has no offset, so its "#US" is the Fahrenheit
// scale alone ("#US_diff" reads as "#US"). Its members carry no help texts.
class TEMP_DELTA : public TemperatureEditor {
    Q_OBJECT
    Q_CLASSINFO("ProgID", "Orvalis.TEMP_DELTA")
    Q_CLASSINFO("Help:UCPT_Option", "")
    Q_CLASSINFO("Help:UCPT_Name", "")
    Q_CLASSINFO("Help:UCPT_Kennung", "")
    Q_CLASSINFO("Help:UCPT_Descriptor", "")
    Q_CLASSINFO("Help:WarningColor", "")
    Q_CLASSINFO("Help:ActiveColor", "")
    Q_CLASSINFO("Help:ForeColor", "")
    Q_CLASSINFO("Help:SNVT_Index", "")

public:
    explicit TEMP_DELTA(QWidget* parent = nullptr);
};

} // namespace orvalis
