#include "platform/controls/EchStsBar.h"

#include <gtest/gtest.h>

using namespace lns;

namespace {

struct Device {
    QString name;
    QString Name() const { return name; }
};

class NamedObject : public QObject {
public:
    NamedObject() { setProperty("Name", QStringLiteral("Sorvik_2")); }
};

TEST(EchStsBar, MembersAreReachedByName)
{
    EchStsBar bar;
    ASSERT_TRUE(bar.setProperty("CommandObjectName", QStringLiteral("Subsystem 1/Sorvik_1")));
    ASSERT_TRUE(bar.setProperty("DeviceState", QStringLiteral("Cnfg Online")));
    ASSERT_TRUE(bar.setProperty("MonitorEnabled", true));
    EXPECT_EQ(bar.property("CommandObjectName").toString(), QStringLiteral("Subsystem 1/Sorvik_1"));
    EXPECT_EQ(bar.property("DeviceState").toString(), QStringLiteral("Cnfg Online"));
    EXPECT_TRUE(bar.property("MonitorEnabled").toBool());
    EXPECT_EQ(bar.monitorText(), QStringLiteral("Monitor on"));
    bar.setMonitorEnabled(false);
    EXPECT_EQ(bar.monitorText(), QStringLiteral("Monitor off"));
}

TEST(EchStsBar, DeviceIsHeldAndShownByItsName)
{
    EchStsBar bar;
    bar.setTheAppDevice(Device{QStringLiteral("Sorvik_1")});
    EXPECT_EQ(bar.deviceName(), QStringLiteral("Sorvik_1"));
    EXPECT_EQ(bar.theAppDevice().value<Device>().name, QStringLiteral("Sorvik_1"));

    NamedObject object;
    ASSERT_TRUE(bar.setProperty("TheAppDevice", QVariant::fromValue<QObject*>(&object)));
    EXPECT_EQ(bar.deviceName(), QStringLiteral("Sorvik_2"));
    EXPECT_EQ(bar.property("TheAppDevice").value<QObject*>(), &object);
}

} // namespace
