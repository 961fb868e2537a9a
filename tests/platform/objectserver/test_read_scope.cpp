// Reads that share one read transaction (ReadScope): one snapshot for the
// scope's reads, writes that go through at once, the same properties found
// as without a scope, and NVs read together as they are read one by one.
#include "ServerFixture.h"

#include "platform/objectserver/CpPath.h"
#include "platform/objectserver/ObjectServerErrors.h"
#include "platform/objectserver/ReadScope.h"

using lns::ErrorCode;
using lnstest::OtherServer;
using lnstest::ServerFixture;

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

namespace {

// What a device command reads of the small device: every NV by its index and
// every CP through its path, in one read scope, with one finder that takes
// NV owners from the NV collection the reads use. The values in order, and
// the rows the reads took from the database.
struct DeviceRead {
    QStringList values;
    quint64 rows = 0;
};

DeviceRead readAsADeviceCommandDoes(lns::ObjectServer& server, const lns::AppDevice& device)
{
    static const QStringList paths{"C:0:17", "F:0/C:0:49", "F:0/C:3:4", "F:1/C:3:10", "N:3/C:3:6", "N:3/C:0:16"};
    DeviceRead read;
    const quint64 before = server.rowsRead();
    const lns::ReadScope reads(device);
    const auto iface = device.Interface();
    const auto nvs = iface.NetworkVariables();
    lns::ConfigPropertyFinder finder(iface, nvs);
    for (int index : {0, 1, 3})
        read.values << nvs.Item(index).Value();
    for (const QString& path : paths)
        read.values << finder.find(path)->Value();
    read.rows = server.rowsRead() - before;
    return read;
}

} // namespace

TEST_F(ServerFixture, ADeviceCommandsReadsTakeTheRowsTheyShowWhateverElseTheDeviceHolds)
{
    const DeviceRead small = readAsADeviceCommandDoes(*server, device);
    EXPECT_EQ(small.values, QStringList({"0", "+21.5", "+0.0 0", "Room 1", "60.0", "+0.5", "table 1", "+80.0",
                                         "ST_OFF"}));
    // The same device with a hundred more NVs, each with two CPs: none of
    // them is read. (Its LonMark objects, whose positions the paths name,
    // are the same few.)
    lns::DeviceDescription big = lnstest::smallDevice(QStringLiteral("9C4B7205140A0409"));
    for (int n = 10; n < 110; ++n) {
        big.definition.networkVariables.append(
            {n, QStringLiteral("nvoSpare%1").arg(n), QStringLiteral("SNVT_count"), lns::NvDirection::Output, "0"});
        for (int k = 0; k < 2; ++k)
            big.definition.configProperties.append(
                {lns::CpOwner{lns::CpOwnerKind::Variable, n}, 3, 100 + k, QStringLiteral("UCPTspare"), "1"});
    }
    const lns::AppDevice bigDevice = lns::addAppDevice(system, QStringLiteral("Floor1/Big"), big);
    const DeviceRead large = readAsADeviceCommandDoes(*server, bigDevice);
    EXPECT_EQ(large.values, small.values);
    EXPECT_EQ(large.rows, small.rows);
    // Each NV's row with its value, the properties of each owner read from
    // (6, with their values) and the interface's three LonMark objects, whose
    // positions the paths give.
    EXPECT_LE(small.rows, 3u + 6u + 3u);
}

TEST_F(ServerFixture, ValuesReadWithTheirRowsAreThoseOfTheSnapshotAndGiveWayToWrites)
{
    OtherServer other;
    const lns::ReadScope reads(device);
    const auto iface = device.Interface();
    const auto nvs = iface.NetworkVariables();
    lns::ConfigPropertyFinder finder(iface, nvs);
    const lns::NetworkVariable nv = nvs.Item(1);
    const std::optional<lns::ConfigProperty> cp = finder.find(QStringLiteral("N:3/C:3:6"));
    ASSERT_TRUE(cp.has_value());
    // Another process's writes are not seen while the snapshot lasts ...
    other.device.Interface().NetworkVariables().Item(1).SetValue("+30.0");
    lns::findConfigProperty(other.device.Interface(), "N:3/C:3:6")->SetValue("+70.0");
    EXPECT_EQ(nv.Value(), "+21.5");
    EXPECT_EQ(cp->Value(), "+80.0");
    // ... and a write of this one ends it: every read after it is fresh.
    device.Interface().ConfigProperties().Item(1).SetValue("Room 2");
    EXPECT_EQ(nv.Value(), "+30.0");
    EXPECT_EQ(cp->Value(), "+70.0");
    EXPECT_EQ(nvs.Item(1).Value(), "+30.0");
    // A handle kept beyond the scope reads anew.
    reads.renew();
    other.device.Interface().NetworkVariables().Item(1).SetValue("+31.0");
    EXPECT_EQ(nv.Value(), "+31.0");
    // A value read in a scope is converted for the locale of the moment it
    // is asked for, as a fresh read is.
    EXPECT_EQ(finder.find(QStringLiteral("F:0/C:3:4"))->Value(), "+0.5");
}

namespace {

// What a handle of an NV shows: name, index, type, direction and value.
QString shown(const lns::NetworkVariable& nv)
{
    return QStringList{nv.Name(), QString::number(nv.Index()), nv.TypeName(),
                       nv.IsInput() ? QStringLiteral("in") : QStringLiteral("out"), nv.Value()}
        .join(QLatin1Char('|'));
}

QStringList collectionItems(const QStringList& log)
{
    return log.filter(QStringLiteral("NetworkVariableCollection."));
}

} // namespace

TEST_F(ServerFixture, NvsReadTogetherTakeOneStatementAndAreTheNvsReadOneByOne)
{
    QStringList oneByOne;
    for (int index : {0, 1, 3})
        oneByOne << shown(device.Interface().NetworkVariables().Item(index));

    const lns::ReadScope reads(device);
    const auto nvs = device.Interface().NetworkVariables();
    server->clearCallLog();
    const quint64 statements = server->statementsRun();
    const quint64 rows = server->rowsRead();
    nvs.readIndexes({3, 0, 2, 1, 3});  // 2 has no NV; 3 is asked for twice
    EXPECT_EQ(server->statementsRun() - statements, 1u);
    EXPECT_EQ(server->rowsRead() - rows, 3u);
    EXPECT_TRUE(server->callLog().isEmpty()) << server->callLog().join(' ').toStdString();
    // Each is then taken by its index with its value, reading nothing more;
    // asked for again, nothing is read either.
    QStringList together;
    for (int index : {0, 1, 3})
        together << shown(nvs.Item(index));
    EXPECT_EQ(together, oneByOne);
    nvs.readIndexes({0, 1, 3});
    EXPECT_EQ(server->statementsRun() - statements, 1u);
    // The index without an NV fails at its own call, and an injected fault of
    // Item hits the call it names, as without the read ahead.
    EXPECT_LNS_ERROR(nvs.Item(2), ErrorCode::ObjectNotFound);
    server->injectFault({"NetworkVariableCollection.Item", "", 1, 4711, "busy"});
    nvs.readIndexes({0, 1, 3});
    EXPECT_LNS_ERROR(nvs.Item(0), 4711);
    EXPECT_EQ(nvs.Item(0).Name(), "nviRequest");
    EXPECT_EQ(collectionItems(server->callLog()),
              QStringList({"NetworkVariableCollection.Item(0)", "NetworkVariableCollection.Item(1)",
                           "NetworkVariableCollection.Item(3)", "NetworkVariableCollection.Item(2)",
                           "NetworkVariableCollection.Item(0)", "NetworkVariableCollection.Item(0)"}));
    // A handle read ahead writes its own row.
    nvs.Item(3).SetValue("+100.0 1");
    EXPECT_EQ(device.Interface().NetworkVariables().Item(3).Value(), "+100.0 1");
    EXPECT_EQ(device.Interface().NetworkVariables().Item(1).Value(), "+21.5");

    // Once a collection's directory is fetched, it reads nothing ahead; a
    // collection of no interface reads nothing at all.
    const auto listed = device.Interface().NetworkVariables();
    ASSERT_EQ(listed.Count(), 3);
    const quint64 before = server->statementsRun();
    listed.readIndexes({0, 1, 3});
    lns::NetworkVariableCollection().readIndexes({0, 1, 3});
    EXPECT_EQ(server->statementsRun(), before);
    EXPECT_EQ(listed.Item(3).Name(), "nvoHigh");
}

TEST_F(ServerFixture, ValuesReadTogetherAreThoseOfTheirSnapshotAndAreReadAnewAfterARenew)
{
    OtherServer other;
    const auto otherTemp = other.device.Interface().NetworkVariables().Item(1);
    {
        const lns::ReadScope reads(device);
        const auto nvs = device.Interface().NetworkVariables();
        nvs.readIndexes({0, 1});
        otherTemp.SetValue("+30.0");
        EXPECT_EQ(nvs.Item(1).Value(), "+21.5");
        reads.renew();
        EXPECT_EQ(nvs.Item(1).Value(), "+30.0");
        // Read ahead again, a held NV keeps its handle and its value reads
        // anew: from the snapshot now running.
        const quint64 statements = server->statementsRun();
        nvs.readIndexes({1});
        EXPECT_EQ(server->statementsRun(), statements);
        otherTemp.SetValue("+31.0");
        EXPECT_EQ(nvs.Item(1).Value(), "+30.0");
    }
    // Outside a scope nothing is kept: every value is a fresh read.
    const auto nvs = device.Interface().NetworkVariables();
    nvs.readIndexes({1});
    otherTemp.SetValue("+32.0");
    EXPECT_EQ(nvs.Item(1).Value(), "+32.0");
}
