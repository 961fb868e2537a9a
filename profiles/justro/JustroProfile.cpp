/*
 * Assembles the device profile from the shared module profile and this device's table, pages and
 * bindings, once, on the first call of deviceProfile().
 */
#include "JustroProfile.h"

#include "JustroBinding.h"
#include "JustroPages.h"
#include "JustroTable.h"
#include "profiles/shared/DeviceWindow.h"
#include "profiles/shared/StandardControls.h"

namespace justro {

namespace {

fw::DeviceProfile makeProfile()
{
    // The shared profile has to come first: the assignments below replace its fields, and later
    // copying would undo them.
    fw::DeviceProfile p = profiles::moduleProfile();
    p.rows = [] { return tableRows(); };
    p.shell = profiles::deviceWindowShell(profiles::DeviceWindowTabs);
    p.pages = windowPages();
    p.windowControls = profiles::deviceWindowControls(QStringLiteral("ZEVRavlin_QJUS_US1"),
                                                      QStringLiteral("virtual QJUS device"), {120, 480});
    p.bindings = bindingList();
    return p;
}

} // namespace

const fw::DeviceProfile& deviceProfile()
{
    static const fw::DeviceProfile profile = makeProfile();
    return profile;
}

} // namespace justro
