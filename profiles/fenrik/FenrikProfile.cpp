#include "FenrikProfile.h"

#include "FenrikBinding.h"
#include "FenrikPages.h"
#include "FenrikTable.h"
#include "profiles/shared/DeviceWindow.h"
#include "profiles/shared/StandardControls.h"

namespace fenrik {

namespace {

fw::DeviceProfile makeProfile()
{
    fw::DeviceProfile p = profiles::moduleProfile();
    p.rows = [] { return tableRows(); };
    p.shell = profiles::deviceWindowShell({2280, 360, 6615, 3855});
    p.pages = windowPages();
    // A plain picture of the device where other windows place the device
    // image: it shows no tool tip. It stands far enough left not to reach
    // under the tab control.
    p.windowControls = profiles::deviceWindowControls(QStringLiteral("ZEVRavlin_QFEN_US"), {}, {45, 480});
    p.bindings = bindings();
    // The module has no end hook: none is called.
    p.endDevice = nullptr;
    return p;
}

} // namespace

const fw::DeviceProfile& deviceProfile()
{
    static const fw::DeviceProfile profile = makeProfile();
    return profile;
}

} // namespace fenrik
