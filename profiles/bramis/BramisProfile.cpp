/*
 * Assembles the rows, shell, pages, window controls, bindings and hooks into one device profile.
 * main() passes its address to the framework before it starts the plug-in.
 */
#include "BramisProfile.h"

#include "BramisBinding.h"
#include "BramisPages.h"
#include "BramisTable.h"
#include "framework/registration/ResourceFiles.h"
#include "profiles/shared/SmallWindowShell.h"
#include "profiles/shared/StandardControls.h"

namespace bramis {

namespace {

fw::DeviceProfile makeProfile()
{
    fw::DeviceProfile p;
    // The lambda's deduced return type is a value, so a caller gets a copy of the list, which for
    // a QVector shares the data until written.
    p.rows = [] { return tableRows(); };
    p.shell = profiles::smallWindowShell();
    p.pages = windowPages();
    fw::PagePlacement image = fw::place(fw::ControlClass::DeviceImage, QStringLiteral("ZEVRavlin_QBRA_US1"), -1,
                                        100, 480, 2220, 2910);
    image.toolTip = QStringLiteral("virtual QBRA device");
    p.windowControls = {image, fw::place(fw::ControlClass::Logo, QStringLiteral("Picture1"), -1, 240, 3120, 1815, 1095)};
    p.createControl = profiles::createStandardControl;
    p.bindings = bindings();
    p.endDevice = [] {};   // the module's end hook: nothing to release
    p.checkResourceFiles = fw::CheckResourceFiles;
    return p;
}

} // namespace

const fw::DeviceProfile& deviceProfile()
{
    // Static, so the address main() hands over stays valid while the plug-in runs.
    static const fw::DeviceProfile profile = makeProfile();
    return profile;
}

} // namespace bramis
