#include "WesmorProfile.h"

#include "WesmorBinding.h"
#include "WesmorPages.h"
#include "WesmorTable.h"
#include "framework/registration/ResourceFiles.h"
#include "profiles/shared/StandardControls.h"

namespace wesmor {

namespace {

fw::DeviceProfile makeProfile()
{
    fw::DeviceProfile p;
    p.rows = [] { return tableRows(); };
    p.shell = fw::shellWithButtonRow(9435, 6735, {2280, 360, 7095, 4095}, 4560);
    p.shell.stores = 1;
    p.shell.menu = fw::MenuVariant::Plain;
    p.shell.copyrightDesignCaption = QStringLiteral("Label1");
    p.pages = windowPages();
    p.windowControls = {fw::place(fw::ControlClass::DeviceImage, QStringLiteral("ZEVRavlin_QWES_US1"), -1, 30, 480,
                                  2220, 2910),
                        fw::place(fw::ControlClass::Logo, QStringLiteral("Picture1"), -1, 240, 3600, 1815, 735)};
    // The picture's tool tip, as the module's image control has always named it.
    p.windowControls[0].toolTip = QStringLiteral("virtual QTAM device");
    p.createControl = profiles::createStandardControl;
    p.bindings = bindings();
    p.endDevice = [] {};
    p.checkResourceFiles = fw::CheckResourceFiles;
    return p;
}

} // namespace

const fw::DeviceProfile& deviceProfile()
{
    static const fw::DeviceProfile profile = makeProfile();
    return profile;
}

} // namespace wesmor
