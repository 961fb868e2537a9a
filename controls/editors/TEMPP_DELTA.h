#pragma once
#include "controls/editors/TemperatureEditor.h"

namespace orvalis {

// The editor of SNVT_temp_p as a temperature difference, 0.01 degree
// resolution: Celsius ("" or "#SI") and Fahrenheit by scale alone ("#US",
// also for "#US_diff"), each with its own invalid value. Text is exchanged
// with two decimals (+21.50). Its members carry no help texts.
class TEMPP_DELTA : public TemperatureEditor {
    Q_OBJECT
    Q_CLASSINFO("ProgID", "Orvalis.TEMPP_DELTA")
    Q_CLASSINFO("Help:UCPT_Option", "")
    Q_CLASSINFO("Help:UCPT_Name", "")
    Q_CLASSINFO("Help:UCPT_Kennung", "")
    Q_CLASSINFO("Help:UCPT_Descriptor", "")
    Q_CLASSINFO("Help:WarningColor", "")
    Q_CLASSINFO("Help:ActiveColor", "")
    Q_CLASSINFO("Help:ForeColor", "")
    Q_CLASSINFO("Help:SNVT_Index", "")

public:
    explicit TEMPP_DELTA(QWidget* parent = nullptr);
};

} // namespace orvalis
