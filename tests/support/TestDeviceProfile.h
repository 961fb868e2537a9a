#pragma once
// The device side of the test profile: six rows on two tabs, all on plain
// text boxes, and a device description that matches them.
//
//   row  name             kind  tab      address      control
//   0    nviRequest       NVI   Node     0            txtNvi(0)
//   1    nvoStatus        NVO   Node     1            txtNvo(0)
//   2    SCPTmaxSendTime  CP    Node     F:0/C:0:49   txtCp(0)
//   3    nviSetpoint      NVI   Channel  2            txtNvi(1)
//   4    nvoTemp          NVO   Channel  3            txtNvo(1)
//   5    UCPTOffset       CP    Channel  N:3/C:3:6    txtCp(1)
//
// The "Channel" page also holds the sensor table UCPTSensorTab1 (a FakeTable)
// with its Import Tab and Export Tab buttons Command3(0) and Command4(0).
#include "framework/engine/DeviceProfile.h"
#include "platform/objectserver/DeviceDescription.h"

#include <functional>

namespace lnstest {

// The profile; its hooks call what a test puts into testProfileHooks().
const fw::DeviceProfile& testDeviceProfile();

struct TestProfileHooks {
    std::function<void(fw::fMain&, const lns::AppDevice&)> bind;
    std::function<bool()> resourcesPresent;   // none: present
    int binds = 0;
    int endDevices = 0;
    QList<int> displayModes;
};
TestProfileHooks& testProfileHooks();

// The device of the test profile: values nviRequest "RQ_NORMAL", nvoStatus
// "0", nviSetpoint "+20.0", nvoTemp "+21.5"; CPs F:0/C:0:49 "+60.0",
// N:3/C:3:6 "+1.5", the interface's own C:0:17 "Room 1" and F:1/C:3:10 "table".
lns::DeviceDescription testDeviceDescription();

} // namespace lnstest
