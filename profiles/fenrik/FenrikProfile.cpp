#include "FenrikProfile.h"

#include "FenrikBinding.h"
#include "FenrikPages.h"
#include "FenrikTable.h"
#include "framework/registration/ResourceFiles.h"
#include "profiles/shared/SmallWindowShell.h"
#include "profiles/shared/StandardControls.h"

namespace fenrik {

namespace {

fw::DeviceProfile makeProfile()
{
    fw::DeviceProfile p;
    p.rows = [] { return tableRows(); };
    p.shell = profiles::smallWindowShell();
    p.pages = windowPages();
    // A plain picture of the device where other windows place the device
    // image: it shows no tool tip.
    p.windowControls = {
        fw::place(fw::ControlClass::DeviceImage, QStringLiteral("ZEVRavlin_QFEN_US"), -1, 100, 480, 2220, 2910),
        fw::place(fw::ControlClass::Logo, QStringLiteral("Picture1"), 0, 240, 3120, 1815, 1095)};
    p.createControl = profiles::createStandardControl;
    p.bindings = bindings();
    // The module has no end hook: endDevice stays empty, so none is called.
    p.checkResourceFiles = fw::CheckResourceFiles;
    return p;
}

} // namespace

const fw::DeviceProfile& deviceProfile()
{
    static const fw::DeviceProfile profile = makeProfile();
    return profile;
}

} // namespace fenrik
