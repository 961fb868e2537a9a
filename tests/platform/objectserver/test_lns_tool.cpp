// The lns tool as a second process: what it writes the running server sees,
// its bad-input rules, and the KT-Sorvik demo device.
#include "ServerFixture.h"

#include "platform/objectserver/CpPath.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

using lnstest::ServerFixture;

namespace {

struct ToolRun {
    int status = -1;
    QString out;
    QString err;
};

ToolRun runLns(const QStringList& args)
{
    QProcess p;
    p.start(lnstest::builtProgram("lns"), args);
    ToolRun r;
    if (!p.waitForFinished(30000))
        return r;
    r.status = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

QString demoDescription() { return QStringLiteral(LNS_SOURCE_DIR "/platform/demo/KT-Sorvik.json"); }

class Tool : public ServerFixture {
protected:
    QString writeFile(const QString& name, const QByteArray& content)
    {
        const QString path = scratch.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return path;
    }
    QTemporaryDir scratch;
};

} // namespace

TEST_F(Tool, TheServerSeesWhatTheToolWrites)
{
    const auto temp = device.Interface().NetworkVariables().Item(1);
    temp.SetMonitorTag(2);
    temp.SetMonitorEnable(true);
    server->pollMonitorsNow();
    QSignalSpy updates(server.get(), &lns::ObjectServer::NvUpdateEvent);

    ASSERT_EQ(runLns({"nv", "set", "Demo", "Floor1/Room", "1", "+25.5"}).status, 0);
    EXPECT_EQ(temp.Value(), "+25.5");
    EXPECT_EQ(server->pollMonitorsNow(), 1);
    EXPECT_EQ(updates[0][1].value<QVariant>().toString(), "+25.5");

    ASSERT_EQ(runLns({"cp", "set", "Demo", "Floor1/Room", "N:3/C:3:6", "+90.0"}).status, 0);
    EXPECT_EQ(lns::findConfigProperty(device.Interface(), "N:3/C:3:6")->Value(), "+90.0");
    ASSERT_EQ(runLns({"device", "set", "Demo", "Floor1/Room", "--state", "6"}).status, 0);
    EXPECT_EQ(device.State(), 6);
    ASSERT_EQ(runLns({"device", "set", "Demo", "Floor1/Room", "--commissioned", "0"}).status, 0);
    EXPECT_FALSE(device.Commissioned());
    ASSERT_EQ(runLns({"device", "set", "Demo", "Floor1/Room", "--test", "1"}).status, 0);
    EXPECT_EQ(device.Test(), 1);

    // And the tool reads what the server wrote.
    temp.SetValue("+19.0");
    EXPECT_EQ(runLns({"nv", "get", "Demo", "Floor1/Room", "1"}).out, "+19.0\n");
}

TEST_F(Tool, ListsNetworksTemplatesAndApps)
{
    server->Networks().Add("Second");
    EXPECT_EQ(runLns({"net", "list"}).out, "Demo\nSecond\n");
    EXPECT_EQ(runLns({"templates", "Demo"}).out, "Room Unit\t9C4B7205140A0401\t1\n");
    device.DeviceTemplate().ComponentApps().Add("Configure", "KT_Sorvik.LNSPlugInAPI", 7).SetCommandId(13);
    EXPECT_EQ(runLns({"apps", "Demo"}).out, "template\tRoom Unit\tConfigure\tKT_Sorvik.LNSPlugInAPI\t13\t7\t-\n");
}

TEST_F(Tool, BadInputGetsOneLineAndStatusTwo)
{
    const QString badJson = writeFile("bad.json", "{ \"programId\": ");
    const QString missingNv = writeFile(
        "nv.json", R"({"programId": "9C4B7205140A0405", "networkVariables": [],
                       "configProperties": [{"owner": "N:4", "scope": 3, "index": 6, "name": "UCPTTempMax"}]})");
    struct Case {
        QStringList args;
        const char* mentions;
    };
    const Case cases[] = {
        {{"net", "create", ""}, "usage"},
        {{"net", "create", "demo"}, "exists already"},
        {{"net", "drop", "Demo"}, "usage"},
        {{"templates", "Nope"}, "unknown network 'Nope'"},
        {{"device", "add", "Demo", "Floor9/New", "--description", badJson}, "bad.json"},
        {{"device", "add", "Demo", "Floor9/New", "--description", missingNv}, "missing network variable N:4"},
        {{"device", "add", "Demo", "Floor9/New", "--description", scratch.filePath("none.json")}, "none.json"},
        {{"device", "add", "Demo", "Floor1/Room", "--description", demoDescription()}, "exists already"},
        {{"device", "add", "Demo", "JustAName", "--description", demoDescription()}, "Subsystem/Device"},
        {{"device", "set", "Demo", "Floor1/Room", "--state", "x"}, "'x'"},
        {{"device", "set", "Demo", "Floor1/Room", "--commissioned", "2"}, "0 or 1"},
        {{"device", "set", "Demo", "Floor1/Room", "--color", "2"}, "usage"},
        {{"device", "set", "Demo", "Floor1/Nope", "--state", "4"}, "unknown device 'Floor1/Nope'"},
        {{"nv", "get", "Demo", "Floor1/Room", "2"}, "no network variable 2"},
        {{"nv", "set", "Demo", "Floor1/Room", "9", "+1.0"}, "no network variable 9"},
        {{"nv", "get", "Demo", "Floor1/Room", "abc"}, "'abc'"},
        {{"nv", "set", "Demo", "Floor1/Room", "1"}, "usage"},
        {{"cp", "get", "Demo", "Floor1/Room", "F:0/C:0:99"}, "F:0/C:0:99"},
        {{"cp", "set", "Demo", "Floor1/Room", "X:1", "5"}, "X:1"},
        {{"cp", "get", "Nope", "Floor1/Room", "F:0/C:0:49"}, "unknown network"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const ToolRun r = runLns(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QLatin1String(c.mentions))) << r.err.toStdString();
    }
    // Nothing was half written: no subsystem "Floor9", no second template, values unchanged.
    EXPECT_EQ(system.Subsystems().Count(), 1);
    EXPECT_EQ(system.TemplateLibrary().DeviceTemplates().Count(), 1);
    EXPECT_EQ(device.Interface().NetworkVariables().Item(1).Value(), "+21.5");
    EXPECT_EQ(device.State(), 4);
}

TEST_F(Tool, CreatesTheDemoDeviceAndReadsItsValues)
{
    ASSERT_EQ(runLns({"net", "create", "Plant"}).status, 0);
    const ToolRun add = runLns({"device", "add", "Plant", "Hall/Sorvik", "--description", demoDescription()});
    ASSERT_EQ(add.status, 0) << add.err.toStdString();
    EXPECT_EQ(runLns({"cp", "get", "Plant", "Hall/Sorvik", "F:0/C:0:49"}).out, "+60.0\n");
    EXPECT_EQ(runLns({"templates", "Plant"}).out, "KT-Sorvik\t9C4B7205140A0400\t1\n");

    auto plant = server->Networks().Item("Plant");
    plant.Open();
    auto plantSystem = plant.Systems().Item(1);
    plantSystem.Open();
    const auto sorvik = plantSystem.Subsystems().Item("Hall").AppDevices().Item("Sorvik");
    const auto iface = sorvik.Interface();
    EXPECT_EQ(iface.NetworkVariables().Count(), 61);
    const auto blocks = iface.LonMarkObjects();
    ASSERT_EQ(blocks.Count(), 9);
    EXPECT_EQ(blocks.Item(1).Name(), "NodeObject");
    int cps = iface.ConfigProperties().Count();
    for (const auto& block : blocks.items())
        cps += block.ConfigProperties().Count();
    for (const auto& nv : iface.NetworkVariables().items())
        cps += nv.ConfigProperties().Count();
    EXPECT_EQ(cps, 82);
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(blocks.Item(n + 1).Name(), QStringLiteral("Temp[%1]").arg(n - 1));
        const auto table = lns::findConfigProperty(iface, QStringLiteral("F:%1/C:3:10").arg(n));
        ASSERT_TRUE(table.has_value());
        EXPECT_EQ(table->Value().split(QLatin1Char(' '), Qt::SkipEmptyParts).size(), 22);
    }
    EXPECT_EQ(lns::findConfigProperty(iface, "N:58/C:0:16")->Name(), "SCPTinvrtOut");
}
