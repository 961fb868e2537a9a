#include "VarnelProfile.h"

#include "VarnelPages.h"
#include "VarnelTable.h"

#include "framework/registration/ResourceFiles.h"

namespace varnel {

namespace {

namespace Class = fw::ControlClass;

// Cancel and Apply under the tabs, no file buttons: the window has no store.
fw::ShellLayout shell()
{
    fw::ShellLayout s = fw::shellWithButtonRow(8970, 8055, fw::TwipsRect{2280, 360, 6615, 4695}, 5160);
    s.readFile = {};
    s.writeFile = {};
    s.stores = 0;
    s.menu = fw::MenuVariant::Plain;
    s.copyrightLabel = {240, -1, 6015, 3015};
    s.copyrightDesignCaption = QStringLiteral("Copyright");
    return s;
}

fw::DeviceProfile makeProfile()
{
    fw::DeviceProfile p;
    p.rows = [] { return tableRows(); };
    p.shell = shell();
    p.pages = windowPages();
    fw::PagePlacement image =
        fw::place(Class::DeviceImage, QStringLiteral("ZEVRavlin_QVAR_GE"), -1, 30, 480, 2220, 2910);
    image.toolTip = QStringLiteral("virtual QVAL device");
    p.windowControls = {image, fw::place(Class::Logo, QStringLiteral("Picture1"), -1, 240, 3600, 1815, 1095)};
    // Every row stays on its text box: the binding list is empty, so a device
    // command only fills the copyright label.
    p.bindings = {};
    // A value that cannot be read shows "?" and leaves one line in the log.
    p.readFailure = fw::ReadFailurePolicy::MarkAndLog;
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

} // namespace varnel
