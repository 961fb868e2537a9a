/*
 * Assembles the KT-Mendra device profile once, on the first call of deviceProfile(), and hands out
 * that same object afterwards. makeProfile() starts from the shared module profile and then sets
 * the row source, window shell, pages, bindings and sensor table entry of this device. The
 * reference stays valid until the program ends, which matters because main passes its address to
 * the framework.
 */
#include "MendraProfile.h"

#include "MendraBinding.h"
#include "MendraPages.h"
#include "MendraTable.h"
#include "profiles/shared/StandardControls.h"

namespace mendra {

namespace {

// The window: the tab control, the buttons under it, the log and the status
// bar along the bottom.
fw::ShellLayout shell()
{
    fw::ShellLayout s;
    s.width = 9765;
    s.height = 8145;
    s.templateLabel = {0, 0, 9735, 255};
    s.tabControl = {2280, 360, 7455, 5415};
    s.readFile = {2280, 5880, 1335, 375};
    s.writeFile = {3720, 5880, 1455, 375};
    s.cancel = {6720, 5880, 1455, 375};
    s.apply = {8280, 5880, 1455, 375};
    s.log = {0, 6360, 9735, 1455};
    s.statusBar = {0, 8145 - 255, 9765, 255};
    s.copyrightLabel = {240, 960, 6735, 3135};
    s.stores = 2;
    s.menu = fw::MenuVariant::DisplayMode;
    return s;
}

fw::DeviceProfile makeProfile()
{
    fw::DeviceProfile p = profiles::moduleProfile();
    // The rows are handed over as a function, whereas the pages and bindings below are stored as
    // values right here.
    p.rows = [] { return tableRows(); };
    p.shell = shell();
    p.pages = windowPages();
    // The device picture ends left of the tab control.
    p.windowControls = {fw::place(fw::ControlClass::DeviceImage, QStringLiteral("ZEVRavlin_QMEN_GE1"), -1, 100, 1320,
                                  2160, 2200),
                        fw::place(fw::ControlClass::Logo, QStringLiteral("Picture1"), -1, 240, 4680, 1815, 1095)};
    // Index 0 is the device picture, so it has to stay first in the list above for the tool tip to
    // land on it.
    p.windowControls[0].toolTip = QStringLiteral("virtual LON device (IPC 65)");
    p.bindings = bindings();
    p.displayMode = displayMode();
    p.sensorTables = fw::SensorTables{QStringLiteral("UCPTSensorTabX"), 1};
    return p;
}

} // namespace

const fw::DeviceProfile& deviceProfile()
{
    static const fw::DeviceProfile profile = makeProfile();
    return profile;
}

} // namespace mendra
