// Reads that share one read transaction (ReadScope): one snapshot for the
// scope's reads, writes that go through at once, and the same properties
// found as without a scope.
#include "ServerFixture.h"

#include "platform/objectserver/CpPath.h"
#include "platform/objectserver/ReadScope.h"

using lnstest::ServerFixture;

namespace {

// A second server on the same network, as another process would open it.
struct OtherServer {
    lns::ObjectServer server;
    lns::AppDevice device;
    OtherServer()
    {
        server.Open();
        auto net = server.Networks().Item("demo");
        net.Open();
        auto sys = net.Systems().Item(1);
        sys.Open();
        device = sys.appDeviceByPath("Floor1/Room");
    }
};

} // namespace

TEST_F(ServerFixture, AReadScopeReadsOneSnapshotAndLetsItsOwnWritesThrough)
{
    OtherServer other;
    const auto nv = device.Interface().NetworkVariables().Item(1);
    const auto cp = device.Interface().LonMarkObjects().Item(1).ConfigProperties().Item(1);
    {
        const lns::ReadScope reads(device);
        EXPECT_EQ(nv.Value(), "+21.5");
        // Another process's write is not seen while the snapshot lasts ...
        other.device.Interface().NetworkVariables().Item(1).SetValue("+30.0");
        EXPECT_EQ(nv.Value(), "+21.5");
        // ... and a write of this one ends it: the write lands, and the reads
        // after it see everything written so far.
        cp.SetValue("120.0");
        EXPECT_EQ(cp.Value(), "120.0");
        EXPECT_EQ(nv.Value(), "+30.0");
        // A write transaction (a device added) inside the scope.
        EXPECT_NO_THROW(lns::addAppDevice(system, QStringLiteral("Floor1/Second"), lnstest::smallDevice()));
        EXPECT_EQ(cp.Value(), "120.0");
    }
    EXPECT_EQ(other.device.Interface().LonMarkObjects().Item(1).ConfigProperties().Item(1).Value(), "120.0");
    // Nested scopes end with the outer one; reads after it are fresh again.
    {
        const lns::ReadScope outer(device);
        {
            const lns::ReadScope inner(device);
            EXPECT_EQ(nv.Value(), "+30.0");
        }
        other.device.Interface().NetworkVariables().Item(1).SetValue("+31.0");
        EXPECT_EQ(nv.Value(), "+30.0");
    }
    EXPECT_EQ(nv.Value(), "+31.0");
    // Renewed, a scope's next read sees what was written meanwhile.
    {
        const lns::ReadScope reads(device);
        EXPECT_EQ(nv.Value(), "+31.0");
        other.device.Interface().NetworkVariables().Item(1).SetValue("+32.0");
        EXPECT_EQ(nv.Value(), "+31.0");
        reads.renew();
        EXPECT_EQ(nv.Value(), "+32.0");
    }
    // A scope on a null handle does nothing.
    EXPECT_NO_THROW({ const lns::ReadScope none{lns::AppDevice()}; });
}

TEST_F(ServerFixture, PropertiesFoundInAReadScopeAreThoseFoundWithout)
{
    const QStringList paths{"F:0/C:0:49", "F:0/C:3:4", "F:1/C:3:10", "N:3/C:3:6", "N:3/C:0:16",
                            "C:0:17",     "F:0/C:0:17", "C:0:49",   "F:2/C:3:10"};
    const auto iface = device.Interface();
    QStringList without, within;
    for (const QString& path : paths) {
        const auto cp = lns::findConfigProperty(iface, path);
        without << (cp ? cp->Name() + QLatin1Char('=') + cp->Value() : QStringLiteral("-"));
    }
    {
        const lns::ReadScope reads(device);
        lns::ConfigPropertyFinder finder(iface);
        for (int pass = 0; pass < 2; ++pass) {
            within.clear();
            for (const QString& path : paths) {
                const auto cp = finder.find(path);
                within << (cp ? cp->Name() + QLatin1Char('=') + cp->Value() : QStringLiteral("-"));
            }
            EXPECT_EQ(within, without) << "pass " << pass;
        }
        // The collections of each owner answer as they do outside a scope.
        EXPECT_EQ(iface.LonMarkObjects().Item(1).ConfigProperties().Count(),
                  lns::AppDevice(device).Interface().LonMarkObjects().Item(1).ConfigProperties().Count());
    }
    const auto block = iface.LonMarkObjects().Item(1).ConfigProperties();
    QStringList names;
    for (const auto& cp : block.items())
        names << cp.Name();
    const lns::ReadScope reads(device);
    QStringList scoped;
    for (const auto& cp : device.Interface().LonMarkObjects().Item(1).ConfigProperties().items())
        scoped << cp.Name();
    EXPECT_EQ(scoped, names);
}
