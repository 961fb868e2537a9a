/*
 * Assembles the KT-Orbax profile on first use and keeps it for the life of the program, so the
 * address that main registers stays valid.
 */
#include "OrbaxProfile.h"

#include "OrbaxBinding.h"
#include "OrbaxPages.h"
#include "OrbaxTable.h"
#include "profiles/shared/StandardControls.h"

namespace orbax {

namespace {

fw::DeviceProfile makeProfile()
{
    fw::DeviceProfile p = profiles::moduleProfile();
    p.rows = [] { return tableRows(); };
    // The tab control ends at 360 + 3855 = 4215, so the button row at 4320 clears it by 105. This
    // assignment replaces the whole shell; the store count and menu must be set after it.
    p.shell = fw::shellWithButtonRow(10410, 6495, {2280, 360, 7095, 3855}, 4320);
    p.shell.stores = 1;
    p.shell.menu = fw::MenuVariant::Plain;
    p.pages = windowPages();
    p.windowControls = {fw::place(fw::ControlClass::DeviceImage, QStringLiteral("vZEVRavlin_QORB_US1"), -1, 120, 480,
                                  1575, 2910),
                        fw::place(fw::ControlClass::Logo, QStringLiteral("Picture1"), -1, 120, 3480, 1815, 735)};
    p.windowControls[0].toolTip = QStringLiteral("virtual QORB device");
    p.bindings = bindings();
    return p;
}

} // namespace

const fw::DeviceProfile& deviceProfile()
{
    static const fw::DeviceProfile profile = makeProfile();
    return profile;
}

} // namespace orbax
