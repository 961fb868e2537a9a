#include "controls/editors/COUNTF.h"

#include "controls/core/Units.h"
#include "controls/editors/ControlFactory.h"

namespace orvalis {

namespace {
const EditorIdentity identity{"SNVT_count_f", 51, "UCPTCountF", "UCPTCountF_", {2355, 345}};

// The fourth line is two characters longer than the others.
const FloatType constants{
    .unit = Counts,
    .seeLine = " see LON :  SNVT_count_f (51)                                                     ",
    .widensShownValue = false,
};

const ControlClass registration("COUNTF", &createOf<COUNTF>);
} // namespace

COUNTF::COUNTF(QWidget* parent) : FloatEditor(identity, constants, parent) {}

} // namespace orvalis
