// Collections by position and name, their errors, the open rules, templates
// made on device add, the call log, and the statements reads of one table
// share.
#include "ServerFixture.h"

#include "platform/objectserver/CpPath.h"
#include "platform/objectserver/ObjectServerErrors.h"
#include "platform/objectserver/ReadScope.h"
#include "platform/objectserver/ServerCore.h"

#include <optional>

using lns::ErrorCode;
using lnstest::ServerFixture;

// Checks both ways into a collection on the fixture's device: by position, counted from 1, and by
// name. Network variables differ, as a number given to Item is their index there and ItemAt takes
// the position.
TEST_F(ServerFixture, CollectionsAreOneBasedAndFindItemsByName)
{
    const auto subsystems = system.Subsystems();
    ASSERT_EQ(subsystems.Count(), 1);
    EXPECT_EQ(subsystems.Item(1).Name(), "Floor1");
    EXPECT_EQ(subsystems.Item("floor1").Name(), "Floor1");  // names without regard to case
    const auto devices = subsystems.Item(1).AppDevices();
    ASSERT_EQ(devices.Count(), 1);
    // The fixture passes this program ID in lower case; it is read back in upper case.
    EXPECT_EQ(devices.Item("Room").ProgramId(), "9C4B7205140A0401");

    const auto lmos = device.Interface().LonMarkObjects();
    ASSERT_EQ(lmos.Count(), 3);
    EXPECT_EQ(lmos.Item(1).Name(), "NodeObject");
    // Position 2 holds the object with index 1, because the node object has index 0 and stands
    // first.
    EXPECT_EQ(lmos.Item(2).Index(), 1);
    EXPECT_EQ(lmos.Item("Temp[1]").TypeIndex(), 20010);

    const auto nvs = device.Interface().NetworkVariables();
    EXPECT_EQ(nvs.Count(), 3);
    EXPECT_EQ(nvs.Item(3).Name(), "nvoHigh");  // by NV index, not position
    EXPECT_EQ(nvs.ItemAt(3).Name(), "nvoHigh");
    // Index gives the variable's own index, 1, although nvoTemp is the second entry.
    EXPECT_EQ(nvs.Item("nvoTemp").Index(), 1);
}

TEST_F(ServerFixture, MissingItemsRaiseObjectNotFound)
{
    // The call is kept as a function so that it runs inside the try block of the loop below, not
    // while the table is built.
    struct Case {
        const char* what;
        std::function<void()> call;
    };
    // The fixture has one subsystem, one network and one system, so positions 0 and 2 lie just
    // outside the valid range on either side. The lambdas hold references to the fixture's
    // members, which outlive the table.
    const std::vector<Case> cases = {
        {"position 0", [&] { system.Subsystems().Item(0); }},
        {"position past the end", [&] { system.Subsystems().Item(2); }},
        {"unknown name", [&] { system.Subsystems().Item("Cellar"); }},
        {"unknown device", [&] { system.Subsystems().Item(1).AppDevices().Item("Kitchen"); }},
        {"NV index without NV", [&] { device.Interface().NetworkVariables().Item(2); }},
        {"unknown network", [&] { server->Networks().Item("Other"); }},
        {"second system", [&] { network.Systems().Item(2); }},
        {"unknown template", [&] { system.TemplateLibrary().DeviceTemplates().ItemByProgramId("9C4B7205140A0402"); }},
        {"device path", [&] { system.appDeviceByPath("Floor1/Kitchen"); }},
        {"routers are empty", [&] { system.Subsystems().Item(1).Routers().Item(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.call();
            // Reached only if the call returned; without it, a look-up that quietly gave back an
            // empty object would pass.
            ADD_FAILURE() << "no error";
        } catch (const lns::LnsError& e) {
            EXPECT_EQ(e.number(), static_cast<long>(ErrorCode::ObjectNotFound));
            EXPECT_EQ(e.description(), "Object not found");
            EXPECT_EQ(e.source(), "LNS Object Server");
        }
    }
}

// Closes the levels from the inside out and tries the next object down each time. The handles stay
// valid C++ objects after the close, and the refusal comes as an error from the call.
TEST_F(ServerFixture, ClosedObjectsRefuseWork)
{
    system.Close();
    EXPECT_FALSE(system.IsOpen());
    EXPECT_LNS_ERROR(device.State(), ErrorCode::NotOpen);
    network.Close();
    EXPECT_LNS_ERROR(system.Open(), ErrorCode::NotOpen);
    server->Close();
    EXPECT_LNS_ERROR(network.Open(), ErrorCode::NotOpen);
    EXPECT_LNS_ERROR(server->Networks(), ErrorCode::NotOpen);
    // A handle made without a server behind it is told apart from a closed one: it raises
    // NoObject, not NotOpen.
    EXPECT_LNS_ERROR(lns::Network().Name(), ErrorCode::NoObject);  // no object
}

// Devices with the same program ID share one template, and the template's name only has to be
// unique. The two collections fetched at the start are used throughout, so their counts must
// follow the devices added later.
TEST_F(ServerFixture, DeviceAddCreatesOrReusesTheTemplateOfItsProgramId)
{
    const auto templates = system.TemplateLibrary().DeviceTemplates();
    ASSERT_EQ(templates.Count(), 1);
    const auto room = templates.ItemByProgramId("9c4b7205140a0401");  // compared upper-cased
    EXPECT_EQ(room.Name(), "Room Unit");
    EXPECT_EQ(room.AppDevices().Count(), 1);

    // The same program ID in another subsystem: the template count stays at 1 and its device count
    // goes from 1 to 2.
    lns::addAppDevice(system, "Floor2/Room", lnstest::smallDevice());
    EXPECT_EQ(templates.Count(), 1);
    EXPECT_EQ(room.AppDevices().Count(), 2);

    // Another program ID with the same template name gets a numbered name.
    lns::addAppDevice(system, "Floor2/Other", lnstest::smallDevice("9C4B7205140A0402"));
    EXPECT_EQ(templates.Count(), 2);
    EXPECT_EQ(templates.ItemByProgramId("9C4B7205140A0402").Name(), "Room Unit (1)");
    EXPECT_EQ(device.DeviceTemplate().Name(), "Room Unit");

    // The full path decides whether a name is taken: Floor2/Room was accepted above, a second
    // Floor1/Room is not.
    EXPECT_LNS_ERROR(lns::addAppDevice(system, "Floor1/Room", lnstest::smallDevice()), ErrorCode::NameInUse);
    // Two devices still use this template, so it cannot be removed.
    EXPECT_LNS_ERROR(templates.Remove("Room Unit"), ErrorCode::TemplateInUse);
}

TEST_F(ServerFixture, NestedSubsystemsAreCreatedAsNeeded)
{
    // Neither Building nor Floor3 exists yet; adding the device makes both, one inside the other.
    lns::addAppDevice(system, "Building/Floor3/Hall", lnstest::smallDevice());
    EXPECT_EQ(system.Subsystems().Item("Building").Subsystems().Item("Floor3").AppDevices().Item(1).Name(), "Hall");
    EXPECT_EQ(system.appDeviceByPath("Building/Floor3/Hall").Name(), "Hall");
}

TEST_F(ServerFixture, CallLogKeepsTheOrderOfCalls)
{
    // SetUp cleared the log at its end, so this is the first entry in the list compared below.
    server->SetRemote(false);
    server->SetBooleanSetting(false);
    // The network is open already; opening it again raises no error and is logged like any other
    // call.
    network.Open();
    system.SetSecondNumericSetting(200);
    EXPECT_EQ(server->callLog(),
              QStringList({"ObjectServer.SetRemote(false)", "ObjectServer.SetBooleanSetting(false)",
                           "Network[Demo].Open", "System[Demo].SetSecondNumericSetting(200)"}));
    server->clearCallLog();
    // One chained statement logs four entries, one per call. The variable is found by its index 1,
    // but its own entry carries its name.
    device.Interface().NetworkVariables().Item(1).SetMonitorTag(8);
    EXPECT_EQ(server->callLog(),
              QStringList({"AppDevice[Room].Interface", "Interface[Room].NetworkVariables",
                           "NetworkVariableCollection.Item(1)", "NetworkVariable[nvoTemp].SetMonitorTag(8)"}));
}

TEST_F(ServerFixture, InterfaceCollectionsAnswerFromTheirDirectoryAndReadValuesFresh)
{
    const auto nvs = device.Interface().NetworkVariables();
    EXPECT_EQ(nvs.Item(3).Name(), "nvoHigh");  // the first lookup by index, before the directory
    EXPECT_EQ(nvs.Item(3).Name(), "nvoHigh");
    EXPECT_EQ(nvs.Item(0).Name(), "nviRequest");  // a second index: from the directory
    // Index 2 is missing both here, where the directory has been fetched, and in the new
    // collection on the next line, whose first look-up this is; both must raise the same error.
    EXPECT_LNS_ERROR(nvs.Item(2), ErrorCode::ObjectNotFound);
    EXPECT_LNS_ERROR(device.Interface().NetworkVariables().Item(2), ErrorCode::ObjectNotFound);
    EXPECT_EQ(nvs.Item("NVOTEMP").Index(), 1);
    // Names are compared without regard to case, but a trailing blank counts.
    EXPECT_LNS_ERROR(nvs.Item("nvoTemp "), ErrorCode::ObjectNotFound);
    const auto copy = nvs;  // copies share the directory
    EXPECT_EQ(copy.ItemAt(3).Name(), "nvoHigh");
    EXPECT_LNS_ERROR(copy.ItemAt(4), ErrorCode::ObjectNotFound);

    const auto cps = device.Interface().LonMarkObjects().Item("temp[0]").ConfigProperties();
    ASSERT_EQ(cps.Count(), 1);
    EXPECT_EQ(cps.Item("ucptsensor_TAB").TypeIndex(), 10);

    // What another server writes is read through the held items.
    lns::ObjectServer other;
    // This server has connections of its own, so what it writes reaches the first server only
    // through the stored data.
    other.Open();
    auto net = other.Networks().Item("demo");
    net.Open();
    auto sys = net.Systems().Item(1);
    sys.Open();
    const auto otherNvs = sys.appDeviceByPath("Floor1/Room").Interface().NetworkVariables();
    otherNvs.Item(1).SetValue("+19.0");
    // Item(2) is the object with index 1, Temp[0], the one whose properties are held in cps above.
    sys.appDeviceByPath("Floor1/Room").Interface().LonMarkObjects().Item(2).ConfigProperties().Item(1).SetValue("t2");
    // The collection fetched its directory before the other server wrote, so a value kept along
    // with the directory would show here as the old one.
    EXPECT_EQ(nvs.Item(1).Value(), "+19.0");
    EXPECT_EQ(cps.Item(1).Value(), "t2");
}

TEST_F(ServerFixture, EveryCollectionCallIsLoggedAndCanFailOnceTheDirectoryIsFetched)
{
    const auto cps = device.Interface().ConfigProperties();
    // Fetches the directory before the log is cleared and the fault is set, so the Item calls
    // below are answered from it and must still be logged and able to fail.
    ASSERT_EQ(cps.Count(), 1);
    server->clearCallLog();
    // The fault strikes once: the first Item call raises 4711 and the next one succeeds.
    server->injectFault({"ConfigPropertyCollection.Item", "", 1, 4711, "busy"});
    EXPECT_LNS_ERROR(cps.Item(1), 4711);
    EXPECT_EQ(cps.Item("SCPTlocation").Value(), "Room 1");
    server->injectFault({"NetworkVariableCollection.Count", "", 1, 4712, "busy"});
    const auto nvs = device.Interface().NetworkVariables();
    EXPECT_LNS_ERROR(nvs.Count(), 4712);
    EXPECT_EQ(nvs.Count(), 3);
    // A call that fails is logged too, which is why Item(1) is in the list and Count stands there
    // twice, once for the fault and once for the answer 3.
    EXPECT_EQ(server->callLog(),
              QStringList({"ConfigPropertyCollection.Item(1)", "ConfigPropertyCollection.Item(SCPTlocation)",
                           "ConfigProperty[SCPTlocation].Value", "AppDevice[Room].Interface",
                           "Interface[Room].NetworkVariables", "NetworkVariableCollection.Count",
                           "NetworkVariableCollection.Count"}));
}

// Stores scopes and type indexes at the ends of the 16-bit range and reads them back by two ways.
// Kept in a signed 16-bit number, 65535 would come back as -1 and 32768 as -32768.
TEST_F(ServerFixture, PropertiesGiveTheScopeAndTypeIndexStored)
{
    using lns::CpOwner;
    using lns::CpOwnerKind;
    struct Case {
        CpOwner owner;
        int scope;
        int typeIndex;
    };
    // Grouped by owner, in the owners' order below.
    const Case cases[] = {
        {CpOwner{}, 0, 0},
        {CpOwner{}, 65535, 65535},
        {CpOwner{CpOwnerKind::Block, 2}, 1, 65535},
        {CpOwner{CpOwnerKind::Block, 2}, 65535, 1},
        {CpOwner{CpOwnerKind::Variable, 0}, 32768, 32767},
    };
    lns::DeviceDescription extremes = lnstest::smallDevice(QStringLiteral("9C4B7205140A0412"));
    // Drops the fixture's own properties, so that the list read back holds the cases and nothing
    // else.
    extremes.definition.configProperties.clear();
    QStringList expected;
    for (const Case& c : cases) {
        // The name carries both numbers, so a mix-up shows in the message: scope 65535 with type
        // index 1 gives "CP65535_1 65535:1".
        const QString name = QStringLiteral("CP%1_%2").arg(c.scope).arg(c.typeIndex);
        extremes.definition.configProperties.append({c.owner, c.scope, c.typeIndex, name, "1"});
        expected << QStringLiteral("%1 %2:%3").arg(name).arg(c.scope).arg(c.typeIndex);
    }
    const lns::AppDevice added = lns::addAppDevice(system, QStringLiteral("Floor1/Extremes"), extremes);
    const auto iface = added.Interface();
    // Outside a read scope and inside one (the values read with the rows).
    for (bool scoped : {false, true}) {
        // Declared inside the loop, so the read scope lasts for one pass and ends before the added
        // device does.
        std::optional<lns::ReadScope> reads;
        if (scoped)
            reads.emplace(added);
        QStringList seen;
        // The three collections follow the owners in the table. The object with index 2 is at
        // position 3, while the variable is asked for by its index 0.
        for (const auto& properties : {iface.ConfigProperties(), iface.LonMarkObjects().Item(3).ConfigProperties(),
                                       iface.NetworkVariables().Item(0).ConfigProperties()})
            for (const lns::ConfigProperty& cp : properties.items())
                seen << QStringLiteral("%1 %2:%3").arg(cp.Name()).arg(cp.TypeScope()).arg(cp.TypeIndex());
        EXPECT_EQ(seen, expected) << "read scope: " << scoped;
    }
}

// Counts statements run and statements prepared on a new connection. Reads that share a statement
// text raise the first number but not the second, so a changed text or an extra query fails here
// even when the values are right.
TEST_F(ServerFixture, ReadsOfOneTableShareTheStatementsANewConnectionPrepares)
{
    struct Case {
        const char* what;
        std::function<void(const lns::AppDevice&)> reads;
        quint64 statementsRun;
        quint64 statementsPrepared;
    };
    const Case cases[] = {
        // Each member reads the device's row anew, with one statement text.
        {"the device's members",
         [](const lns::AppDevice& d) {
             EXPECT_EQ(d.ProgramId(), "9C4B7205140A0401");
             EXPECT_TRUE(d.Commissioned());
             EXPECT_EQ(d.State(), 4);
             EXPECT_EQ(d.Test(), 0);
         },
         4, 1},
        // The positions of the LonMark objects that the finder reads ahead,
        // then their directory: one statement text for both, besides the
        // properties' own.
        {"the LonMark objects' positions and directory",
         [](const lns::AppDevice& d) {
             const auto iface = d.Interface();
             lns::ConfigPropertyFinder(iface).readAhead({QStringLiteral("F:1/C:3:10")});
             const auto lmos = iface.LonMarkObjects();
             // Inside a lambda, a failed ASSERT leaves the lambda only; the counts below are still
             // compared.
             ASSERT_EQ(lmos.Count(), 3);
             // Count and the three Item calls are answered from one fetch of the directory. With
             // the two statements of the read-ahead, for the positions and the properties, that
             // makes 3 run and 2 prepared.
             EXPECT_EQ(lmos.Item(2).Name(), "Temp[0]");
             EXPECT_EQ(lmos.Item(2).Index(), 1);
             EXPECT_EQ(lmos.Item(2).TypeIndex(), 20010);
         },
         3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new server for each case, so that no statement prepared by the case before is reused.
        lnstest::OtherServer fresh;
        // Opening the server and finding the device run statements of their own, so the counts are
        // taken as differences from here.
        const quint64 run = fresh.server.statementsRun();
        const quint64 prepared = fresh.server.statementsPrepared();
        c.reads(fresh.device);
        EXPECT_EQ(fresh.server.statementsRun() - run, c.statementsRun);
        EXPECT_EQ(fresh.server.statementsPrepared() - prepared, c.statementsPrepared);
    }
}

// Each logged call reads "Class[object].Member(argument)": the object left out
// when empty, the argument when there is none (an empty text is one), a number
// written in decimal; the oldest entries go once the log is full.
TEST(CallLog, EntriesReadAsClassObjectMemberAndArgument)
{
    // The core is used by itself, with no network or device, as the log needs neither.
    lns::detail::ServerCore core;
    core.call("Network", QStringLiteral("Demo"), "Open");
    core.call("ObjectServer", QString(), "Networks");
    // An empty text is still an argument and gives "()", while the call above, with no argument,
    // has no brackets at all.
    core.call("NetworkVariable", QStringLiteral("nvoTemp"), "SetValue", QStringLiteral(""));
    core.call("NetworkVariable", QStringLiteral("nvoTemp"), "SetValue", QStringLiteral("21.5"));
    // The cast makes the argument a qint64, for the form of the call that takes a number.
    core.call("NetworkVariableCollection", QString(), "Item", qint64(-32768));
    core.call("System", QStringLiteral("Demo"), "SetSecondNumericSetting", qint64(200));
    EXPECT_EQ(core.logText(), QStringList({"Network[Demo].Open", "ObjectServer.Networks", "NetworkVariable[nvoTemp].SetValue()",
                                           "NetworkVariable[nvoTemp].SetValue(21.5)",
                                           "NetworkVariableCollection.Item(-32768)",
                                           "System[Demo].SetSecondNumericSetting(200)"}));
    for (int i = 0; i < lns::detail::ServerCore::LogLimit; ++i)
        core.call("NetworkVariableCollection", QString(), "Item", qint64(i));
    // Six entries were there before the loop added LogLimit more, so those six are gone and the
    // list starts with the loop's first call.
    const QStringList full = core.logText();
    ASSERT_EQ(full.size(), lns::detail::ServerCore::LogLimit);
    EXPECT_EQ(full.first(), QStringLiteral("NetworkVariableCollection.Item(0)"));
    EXPECT_EQ(full.last(), QStringLiteral("NetworkVariableCollection.Item(%1)").arg(lns::detail::ServerCore::LogLimit - 1));
}
