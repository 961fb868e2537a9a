/*
 * Supplies FloatEditor with the type name, index, unit and description line of a resistance, and
 * registers the class under RESF so that it can be created by name.
 */
#include "controls/editors/RESF.h"

#include "controls/core/Units.h"
#include "controls/editors/ControlFactory.h"

namespace orvalis {

namespace {
const EditorIdentity identity{"SNVT_res_f", 60, "UCPTResF", "UCPTResF_", {2355, 345}};

const FloatType constants{
    .unit = Ohm,
    .seeLine = " see LON :  SNVT_res_f (60)                                                     ",
    .widensShownValue = true,
};

const ControlClass registration("RESF", &createOf<RESF>);
} // namespace

RESF::RESF(QWidget* parent) : FloatEditor(identity, constants, parent) {}

} // namespace orvalis
