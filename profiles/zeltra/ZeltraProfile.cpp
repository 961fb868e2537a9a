#include "ZeltraProfile.h"

#include "ZeltraBinding.h"
#include "ZeltraPages.h"
#include "ZeltraTable.h"
#include "framework/registration/ResourceFiles.h"
#include "profiles/shared/StandardControls.h"

namespace zeltra {

namespace {

fw::DeviceProfile makeProfile()
{
    fw::DeviceProfile p;
    p.rows = [] { return tableRows(); };
    p.shell = fw::shellWithButtonRow(9435, 6135, {2280, 360, 7095, 3495}, 3960);
    p.shell.stores = 1;
    p.shell.menu = fw::MenuVariant::Plain;
    p.shell.copyrightDesignCaption = QStringLiteral("Label1");
    p.pages = windowPages();
    p.windowControls = {fw::place(fw::ControlClass::DeviceImage, QStringLiteral("vZEVRavlin_QZEL_US1"), -1, 30, 480,
                                  2220, 2910),
                        fw::place(fw::ControlClass::Logo, QStringLiteral("Picture1"), -1, 240, 3480, 1815, 375)};
    p.windowControls[0].toolTip = QStringLiteral("virtual QZEL device");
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

} // namespace zeltra
