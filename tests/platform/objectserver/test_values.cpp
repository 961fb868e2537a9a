// Values, device state and CP paths of a simulated device.
#include "ServerFixture.h"

#include "platform/objectserver/CpPath.h"
#include "platform/objectserver/ObjectServerErrors.h"

using lns::ErrorCode;
using lnstest::ServerFixture;

TEST_F(ServerFixture, ValuesAreStoredAsTheTextWritten)
{
    const auto nv = device.Interface().NetworkVariables().Item(1);
    EXPECT_EQ(nv.Value(), "+21.5");
    nv.SetValue("+22,25 ");
    EXPECT_EQ(nv.Value(), "+22,25 ");
    const auto cp = device.Interface().LonMarkObjects().Item(1).ConfigProperties().Item(1);
    EXPECT_EQ(cp.Name(), "SCPTmaxSendTime");
    cp.SetValue("120.0");
    EXPECT_EQ(cp.Value(), "120.0");
    // Another server (a director's plug-in) sees the write.
    lns::ObjectServer other;
    other.Open();
    auto net = other.Networks().Item("demo");
    net.Open();
    auto sys = net.Systems().Item(1);
    sys.Open();
    EXPECT_EQ(sys.appDeviceByPath("Floor1/Room").Interface().NetworkVariables().Item(1).Value(), "+22,25 ");
}

TEST_F(ServerFixture, DeviceStateCommissionAndTestAreSettable)
{
    EXPECT_EQ(device.State(), 4);
    EXPECT_TRUE(device.Commissioned());
    EXPECT_EQ(device.Test(), 0);
    device.setState(6);
    device.setCommissioned(false);
    device.setTestResult(3);
    EXPECT_EQ(device.State(), 6);
    EXPECT_FALSE(device.Commissioned());
    EXPECT_EQ(device.Test(), 3);
}

TEST_F(ServerFixture, CpPathsFindTheirProperty)
{
    struct Case {
        const char* path;
        const char* name;  // nullptr: no property
    };
    const Case cases[] = {
        {"F:0/C:0:49", "SCPTmaxSendTime"},
        {"F:0/C:3:4", "UCPTHyst"},
        {"F:1/C:3:10", "UCPTSensor_tab"},
        {"N:3/C:3:6", "UCPTTempMax"},
        {"N:3/C:0:16", "SCPTinvrtOut"},
        {"C:0:17", "SCPTlocation"},
        {"F: 0/ C: 0:49", "SCPTmaxSendTime"},  // blanks after ":" and "/" are ignored
        {"F:0/C:0:049", nullptr},               // leading zero
        {"F:0/C:0: 49", nullptr},               // blank between scope and index
        {"F:0/C:0:17", nullptr},                // a device CP is not a block CP
        {"C:0:49", nullptr},                    // a block CP is not a device CP
        {"F:2/C:3:10", nullptr},                // block without that CP
    };
    const auto iface = device.Interface();
    // One look-up at a time, and one finder for all paths twice over (the
    // second pass from what it kept): the same answers.
    lns::ConfigPropertyFinder finder(iface);
    for (int pass = 0; pass < 3; ++pass)
        for (const Case& c : cases) {
            SCOPED_TRACE(c.path);
            const QString path = QString::fromLatin1(c.path);
            const auto cp = pass == 0 ? lns::findConfigProperty(iface, path) : finder.find(path);
            if (c.name) {
                ASSERT_TRUE(cp.has_value());
                EXPECT_EQ(cp->Name(), QLatin1String(c.name));
            } else {
                EXPECT_FALSE(cp.has_value());
            }
        }
}

TEST_F(ServerFixture, CpPathsThatCannotBeFollowedRaise)
{
    const auto iface = device.Interface();
    EXPECT_LNS_ERROR(lns::findConfigProperty(iface, "X:0/C:0:49"), ErrorCode::NoObject);
    EXPECT_LNS_ERROR(lns::findConfigProperty(iface, "F:a/C:0:49"), ErrorCode::TypeMismatch);
    EXPECT_LNS_ERROR(lns::findConfigProperty(iface, "N:40000/C:0:49"), ErrorCode::Overflow);
    EXPECT_LNS_ERROR(lns::findConfigProperty(iface, "F:7/C:0:49"), ErrorCode::ObjectNotFound);
    EXPECT_LNS_ERROR(lns::findConfigProperty(iface, "N:2/C:0:49"), ErrorCode::ObjectNotFound);
    // A finder raises the same and goes on finding afterwards.
    lns::ConfigPropertyFinder finder(iface);
    EXPECT_LNS_ERROR(finder.find("F:7/C:0:49"), ErrorCode::ObjectNotFound);
    EXPECT_LNS_ERROR(finder.find("X:0/C:0:49"), ErrorCode::NoObject);
    EXPECT_EQ(finder.find("F:0/C:0:49")->Name(), "SCPTmaxSendTime");
}
