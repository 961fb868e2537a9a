/*
 * Builds the device profile once from the shared module defaults, then replaces the rows, pages,
 * window controls, bindings and display mode with this device's own.
 */
#include "SorvikProfile.h"

#include "SorvikBinding.h"
#include "SorvikPages.h"
#include "SorvikTable.h"
#include "profiles/shared/StandardControls.h"

namespace sorvik {

namespace {

fw::DeviceProfile makeProfile()
{
    fw::DeviceProfile p = profiles::moduleProfile();
    p.rows = [] { return tableRows(); };
    p.pages = windowPages();
    p.windowControls = {fw::place(fw::ControlClass::DeviceImage, QStringLiteral("ZEVRavlin_QORV_US1"), -1, 100, 1320,
                                  2100, 2910),
                        fw::place(fw::ControlClass::Logo, QStringLiteral("Picture1"), -1, 240, 5520, 1815, 1095)};
    // Index 0 is the device image because it is listed first above; reordering the list would move
    // the tip to the logo.
    p.windowControls[0].toolTip = QStringLiteral("virtual QORV device");
    p.bindings = bindings();
    p.displayMode = displayMode();
    return p;
}

} // namespace

const fw::DeviceProfile& deviceProfile()
{
    static const fw::DeviceProfile profile = makeProfile();
    return profile;
}

} // namespace sorvik
