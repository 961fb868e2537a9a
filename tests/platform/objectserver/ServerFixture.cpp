/*
 * Builds the device and the servers that the tests of this folder share. SetUp makes the network
 * and adds the device; OtherServer finds both by name on a server of its own, so it can be built
 * only after SetUp has run.
 */
#include "ServerFixture.h"

namespace lnstest {

lns::DeviceDescription smallDevice(const QString& programId)
{
    using namespace lns;
    DeviceDescription d;
    d.templateName = QStringLiteral("Room Unit");
    d.definition.programId = programId;
    // Index 2 stays free, so index and position differ: nvoTemp has index 1 but stands second.
    d.definition.networkVariables = {
        {0, QStringLiteral("nviRequest"), QStringLiteral("SNVT_obj_request"), NvDirection::Input, QStringLiteral("0")},
        {1, QStringLiteral("nvoTemp"), QStringLiteral("SNVT_temp"), NvDirection::Output, QStringLiteral("+21.5")},
        {3, QStringLiteral("nvoHigh"), QStringLiteral("SNVT_switch"), NvDirection::Output, QStringLiteral("+0.0 0")},
    };
    d.definition.lonMarkObjects = {
        {0, QStringLiteral("NodeObject"), 0},
        {1, QStringLiteral("Temp[0]"), 20010},
        {2, QStringLiteral("Temp[1]"), 20010},
    };
    // An owner's number is an index, not a position: Block 1 is Temp[0] and Variable 3 is nvoHigh.
    d.definition.configProperties = {
        {CpOwner{}, 0, 17, QStringLiteral("SCPTlocation"), QStringLiteral("Room 1")},
        {CpOwner{CpOwnerKind::Block, 0}, 0, 49, QStringLiteral("SCPTmaxSendTime"), QStringLiteral("60.0")},
        {CpOwner{CpOwnerKind::Block, 0}, 3, 4, QStringLiteral("UCPTHyst"), QStringLiteral("+0.5")},
        {CpOwner{CpOwnerKind::Block, 1}, 3, 10, QStringLiteral("UCPTSensor_tab"), QStringLiteral("table 1")},
        {CpOwner{CpOwnerKind::Variable, 3}, 3, 6, QStringLiteral("UCPTTempMax"), QStringLiteral("+80.0")},
        {CpOwner{CpOwnerKind::Variable, 3}, 0, 16, QStringLiteral("SCPTinvrtOut"), QStringLiteral("ST_OFF")},
    };
    return d;
}

OtherServer::OtherServer()
{
    server.Open();
    auto net = server.Networks().Item("demo");
    net.Open();
    auto sys = net.Systems().Item(1);
    sys.Open();
    device = sys.appDeviceByPath("Floor1/Room");
}

// Opens from the server down, since a network or system refuses to open under a closed parent. The
// call log is cleared last, so a test sees its own calls alone.
void ServerFixture::SetUp()
{
    server = std::make_unique<lns::ObjectServer>();
    server->Open();
    network = server->Networks().Add(QStringLiteral("Demo"));
    network.Open();
    system = network.Systems().Item(1);
    system.Open();
    device = lns::addAppDevice(system, QStringLiteral("Floor1/Room"), smallDevice());
    server->clearCallLog();
}

} // namespace lnstest
