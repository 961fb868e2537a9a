/*
 * Assembles the device profile on first use from the shared module defaults, with this device's
 * own table, shell, pages, picture and bindings put over them.
 */
#include "WesmorProfile.h"

#include "WesmorBinding.h"
#include "WesmorPages.h"
#include "WesmorTable.h"
#include "profiles/shared/DeviceWindow.h"
#include "profiles/shared/StandardControls.h"

namespace wesmor {

namespace {

fw::DeviceProfile makeProfile()
{
    fw::DeviceProfile p = profiles::moduleProfile();
    p.rows = [] { return tableRows(); };
    p.shell = profiles::deviceWindowShell({2280, 360, 7095, 4095});
    p.pages = windowPages();
    // The picture's tool tip, as the module's image control has always named it.
    p.windowControls = profiles::deviceWindowControls(QStringLiteral("ZEVRavlin_QWES_US1"),
                                                      QStringLiteral("virtual QTAM device"), {30, 480});
    p.bindings = bindings();
    return p;
}

} // namespace

const fw::DeviceProfile& deviceProfile()
{
    // main() hands the framework this object's address, so it has to be static to outlive the
    // call.
    static const fw::DeviceProfile profile = makeProfile();
    return profile;
}

} // namespace wesmor
