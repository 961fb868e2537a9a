// The lns tool as a second process: what it writes the running server sees,
// its bad-input rules, and the KT-Sorvik demo device.
#include "ServerFixture.h"

#include "platform/objectserver/CpPath.h"

#include <QProcess>
#include <sys/stat.h>
#include <QSignalSpy>
#include <QTemporaryDir>

using lnstest::ServerFixture;

namespace {

// What one run of the tool left behind. The status stays -1 when the process did not start or did
// not end in time, so a run that failed that way can never pass a check for status 0 or 2.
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
    // False covers a failed start as well as the 30 seconds running out. Returning early then
    // leaves r with its defaults, and p's destructor kills a tool that is still running.
    if (!p.waitForFinished(30000))
        return r;
    r.status = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// The macro is joined with the text beside it at compile time, so it has to be a string literal; a
// QString or a plain char pointer would not compile here.
QString demoDescription() { return QStringLiteral(LNS_SOURCE_DIR "/platform/demo/KT-Sorvik.json"); }

// Adds a scratch directory to the fixture's running server. The tests drive the tool through
// runLns or runLnsBytes and check the result through the server, system and device handles held in
// this process.
class Tool : public ServerFixture {
protected:
    // Returns the full path, ready to pass to the tool. The file is flushed and closed when f goes
    // out of scope at the return, so a process started afterwards reads the whole content. The
    // open is checked with EXPECT_TRUE because the ASSERT macros can't be used in a function that
    // returns a value.
    QString writeFile(const QString& name, const QByteArray& content)
    {
        const QString path = scratch.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return path;
    }
    // A new directory for each test, removed with the fixture, so file names need to be unique
    // within one test and no further.
    QTemporaryDir scratch;
};

} // namespace

TEST_F(Tool, TheServerSeesWhatTheToolWrites)
{
    const auto temp = device.Interface().NetworkVariables().Item(1);
    temp.SetMonitorTag(2);
    temp.SetMonitorEnable(true);
    // This poll comes before the spy is made and before the tool writes, so that whatever a first
    // poll reports is out of the way. The poll after the write then has one change to report, and
    // updates[0] is that change.
    server->pollMonitorsNow();
    QSignalSpy updates(server.get(), &lns::ObjectServer::NvUpdateEvent);

    ASSERT_EQ(runLns({"nv", "set", "Demo", "Floor1/Room", "1", "+25.5"}).status, 0);
    // The handle was fetched before the tool ran, so this also shows that a handle kept outside a
    // read scope doesn't go on answering with an old value.
    EXPECT_EQ(temp.Value(), "+25.5");
    EXPECT_EQ(server->pollMonitorsNow(), 1);
    // Index 0 is the first signal recorded and index 1 its second argument, which carries the new
    // value.
    EXPECT_EQ(updates[0][1].value<QVariant>().toString(), "+25.5");

    ASSERT_EQ(runLns({"cp", "set", "Demo", "Floor1/Room", "N:3/C:3:6", "+90.0"}).status, 0);
    EXPECT_EQ(lns::findConfigProperty(device.Interface(), "N:3/C:3:6")->Value(), "+90.0");
    ASSERT_EQ(runLns({"device", "set", "Demo", "Floor1/Room", "--state", "6"}).status, 0);
    // The device starts in state 4, as the bad-input test below relies on, so reading 6 proves
    // that the write arrived.
    EXPECT_EQ(device.State(), 6);
    ASSERT_EQ(runLns({"device", "set", "Demo", "Floor1/Room", "--commissioned", "0"}).status, 0);
    EXPECT_FALSE(device.Commissioned());
    ASSERT_EQ(runLns({"device", "set", "Demo", "Floor1/Room", "--test", "1"}).status, 0);
    EXPECT_EQ(device.Test(), 1);

    // And the tool reads what the server wrote.
    temp.SetValue("+19.0");
    // The tool prints the stored text as it is, plus sign included, followed by one newline.
    EXPECT_EQ(runLns({"nv", "get", "Demo", "Floor1/Room", "1"}).out, "+19.0\n");
}

TEST_F(Tool, ListsNetworksTemplatesAndApps)
{
    server->Networks().Add("Second");
    EXPECT_EQ(runLns({"net", "list"}).out, "Demo\nSecond\n");
    EXPECT_EQ(runLns({"templates", "Demo"}).out, "Room Unit\t9C4B7205140A0401\t1\n");
    // The command id 13 and the 7 differ on purpose for the check below: the tool prints 13 before
    // 7, though 7 is given first here, so swapped columns would show.
    device.DeviceTemplate().ComponentApps().Add("Configure", "KT_Sorvik.LNSPlugInAPI", 7).SetCommandId(13);
    EXPECT_EQ(runLns({"apps", "Demo"}).out, "template\tRoom Unit\tConfigure\tKT_Sorvik.LNSPlugInAPI\t13\t7\t-\n");
}

TEST_F(Tool, BadInputGetsOneLineAndStatusTwo)
{
    // The text stops after the colon, so it can't be parsed as JSON. The expected message has to
    // name the file.
    const QString badJson = writeFile("bad.json", "{ \"programId\": ");
    // This one is valid JSON, but its property belongs to N:4 while the list of network variables
    // is empty, so the owner can't be found.
    const QString missingNv = writeFile(
        "nv.json", R"({"programId": "9C4B7205140A0405", "networkVariables": [],
                       "configProperties": [{"owner": "N:4", "scope": 3, "index": 6, "name": "UCPTTempMax"}]})");
    // One command line and a piece of text its error message must contain. The piece is read as
    // Latin-1, so keep it to plain ASCII.
    struct Case {
        QStringList args;
        const char* mentions;
    };
    // Some rows depend on what the fixture holds. "demo" is refused because of the network "Demo",
    // so names that differ in case alone count as the same. Variable 2 is missing although 1 and 3
    // exist, because Item takes the variable's index and not its position. Floor9 must not exist
    // beforehand, or the count of subsystems after the loop would prove nothing.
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
        // The checks in this loop are EXPECTs, so one failing row doesn't hide the rows after it;
        // the trace tells which row it was.
        EXPECT_EQ(r.status, 2);
        // Counting newlines holds the tool to a single line that is also ended. An empty message
        // fails here too.
        EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QLatin1String(c.mentions))) << r.err.toStdString();
    }
    // Nothing was half written: no subsystem "Floor9", no second template, values unchanged.
    EXPECT_EQ(system.Subsystems().Count(), 1);
    EXPECT_EQ(system.TemplateLibrary().DeviceTemplates().Count(), 1);
    // The fixture's own starting value, which none of the refused commands may have replaced.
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

    // The network was created by the other process, and this server finds it by name. The network
    // and then its system are opened before anything inside them is read.
    auto plant = server->Networks().Item("Plant");
    plant.Open();
    auto plantSystem = plant.Systems().Item(1);
    plantSystem.Open();
    const auto sorvik = plantSystem.Subsystems().Item("Hall").AppDevices().Item("Sorvik");
    const auto iface = sorvik.Interface();
    EXPECT_EQ(iface.NetworkVariables().Count(), 61);
    const auto blocks = iface.LonMarkObjects();
    // One NodeObject and eight Temp blocks. This is an ASSERT because the loop below goes up to
    // Item(9).
    ASSERT_EQ(blocks.Count(), 9);
    // Blocks are counted from 1 here, while the F: part of a property path counts them from 0.
    EXPECT_EQ(blocks.Item(1).Name(), "NodeObject");
    // Properties hang on three kinds of owner: the interface itself, its blocks and its network
    // variables. The total of 82 is reached by adding up all three.
    int cps = iface.ConfigProperties().Count();
    for (const auto& block : blocks.items())
        cps += block.ConfigProperties().Count();
    for (const auto& nv : iface.NetworkVariables().items())
        cps += nv.ConfigProperties().Count();
    EXPECT_EQ(cps, 82);
    // n serves two ways of counting. For n = 1 the block is Item(2), its name is Temp[0] and its
    // path begins with F:1; for n = 8 they are Item(9), Temp[7] and F:8.
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(blocks.Item(n + 1).Name(), QStringLiteral("Temp[%1]").arg(n - 1));
        const auto table = lns::findConfigProperty(iface, QStringLiteral("F:%1/C:3:10").arg(n));
        // The next check dereferences the result, so a missing property has to end the test here.
        ASSERT_TRUE(table.has_value());
        // The table is stored as one text with its fields separated by spaces. Empty parts are
        // skipped, so a doubled or trailing space doesn't change the count of 22.
        EXPECT_EQ(table->Value().split(QLatin1Char(' '), Qt::SkipEmptyParts).size(), 22);
    }
    EXPECT_EQ(lns::findConfigProperty(iface, "N:58/C:0:16")->Name(), "SCPTinvrtOut");
}

namespace {

// Runs the tool with arguments given as bytes (some of them not UTF-8, which
// a QString argument cannot carry): through the shell's printf.
ToolRun runLnsBytes(const QList<QByteArray>& args)
{
    // Text arguments pass as the script's own arguments (one may be too long
    // for a script line), the others are made by printf.
    QString script = QStringLiteral("exec \"$0\"");
    // With sh -c, the word after the script becomes $0, which is the tool's path that the script
    // executes. The empty second entry keeps a place for the script, which is complete only after
    // the loop.
    QStringList passed = {QStringLiteral("-c"), QString(), lnstest::builtProgram("lns")};
    for (const QByteArray& a : args) {
        // Decoding puts a replacement character where bytes are not valid UTF-8, so encoding again
        // gives other bytes. "Q\xff" comes back as Q and three bytes, and so takes the printf way.
        if (QString::fromUtf8(a).toUtf8() == a) {
            passed << QString::fromUtf8(a);
            // Three entries come before the first argument, so after the append the size is 4 and
            // the script says ${1}. Arguments made by printf are not appended and use up no
            // number. The braces matter from the tenth on, since the shell reads $10 as $1
            // followed by a 0.
            script += QStringLiteral(" \"${%1}\"").arg(passed.size() - 3);
            continue;
        }
        QString octal;
        // Each byte becomes a backslash and three octal digits: Q is \121 and 0xFF is \377. The
        // cast keeps bytes above 127 from turning negative where char is signed, and the fixed
        // width keeps one escape from running into the next. Quotes or percent signs in the
        // argument can't upset the script either, as they are escaped like the rest.
        for (const char b : a)
            octal += QStringLiteral("\\%1").arg(static_cast<unsigned char>(b), 3, 8, QLatin1Char('0'));
        // The double quotes keep the result one argument even if it holds spaces. Command
        // substitution drops newlines at the end, so an argument that is not UTF-8 can't be tested
        // with a trailing newline this way.
        script += QStringLiteral(" \"$(printf '%1')\"").arg(octal);
    }
    passed[1] = script;
    QProcess p;
    p.start(QStringLiteral("/bin/sh"), passed);
    ToolRun r;
    if (!p.waitForFinished(30000)) {
        // The script starts the tool with exec, so the shell's process has become the tool and the
        // kill reaches it directly. The second wait collects the ended process before p is
        // destroyed.
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.status = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// A second device whose one variable is a short text.
lns::DeviceDescription textDevice()
{
    lns::DeviceDescription d;
    d.templateName = QStringLiteral("Text Unit");
    d.definition.programId = QStringLiteral("9C4B7205140A0409");
    // SNVT_str_asc gives the tests a type with a length limit: 31 characters are refused and 30
    // are taken.
    d.definition.networkVariables = {
        {0, QStringLiteral("nviLabel"), QStringLiteral("SNVT_str_asc"), lns::NvDirection::Input, QStringLiteral("Hall")}};
    d.definition.lonMarkObjects = {{0, QStringLiteral("NodeObject"), 0}};
    return d;
}

} // namespace

// Every refusal leaves everything as it was: the networks, the devices, their
// state and every value the tool can set.
TEST_F(Tool, RefusesNamesAndValuesNoDeviceHoldsAndChangesNothing)
{
    // Added before the first snapshot, so that this device and its template are part of the state
    // that must not change.
    lns::addAppDevice(system, QStringLiteral("Floor1/Text"), textDevice());
    const QString fifo = scratch.filePath("pipe.json");
    // Opening a pipe for reading normally blocks until somebody opens it for writing, which nobody
    // does here. A tool that simply opened it would hang until the timeout and fail with status
    // -1.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // One byte over the limit, 1048577 bytes in all. It is filled with spaces, so the expected
    // message shows that the size was the reason and not the missing JSON.
    const QString large = writeFile("large.json", QByteArray(lns::MaxDeviceDescriptionSize + 1, ' '));
    // In a raw string the \n stays a backslash and an n. The JSON parser turns it into a real
    // newline, so the file itself is well formed and the name is what gets refused.
    const QString badTemplate = writeFile(
        "template.json", R"({"programId": "9C4B7205140A0408", "templateName": "Room\nUnit", "networkVariables": []})");
    // Long enough to show that the message gives a length instead of repeating the value, yet
    // below the 128 KiB that Linux allows for one argument. Written as octal escapes it would take
    // 480000 characters and no longer fit, which is why text arguments bypass the script.
    const QByteArray digits(120000, '7');
    // Values a description brings are refused as `nv set` refuses them.
    const QString badNvValue = writeFile(
        "nvvalue.json", R"({"programId": "9C4B7205140A0408", "networkVariables": [
                           {"index": 0, "name": "nvoTemp", "type": "SNVT_temp", "direction": "output", "value": "+2\n1.0"}]})");
    const QString badCpValue = writeFile(
        "cpvalue.json", R"({"programId": "9C4B7205140A0408", "lonMarkObjects": [{"index": 0, "name": "NodeObject", "typeIndex": 0}],
                           "configProperties": [{"owner": "F:0", "scope": 0, "index": 17, "name": "SCPTlocation",
                                                 "value": "Room\u001b2"}]})");

    const auto text = system.Subsystems().Item(QStringLiteral("Floor1")).AppDevices().Item(QStringLiteral("Text"));
    // Reads everything anew through the server at each call, so what the tool wrote from its own
    // process would show up here.
    auto snapshot = [&] {
        QStringList s;
        for (const lns::Network& n : server->Networks().items())
            s << n.Name();
        s << QString::number(system.Subsystems().Count()) << QString::number(system.TemplateLibrary().DeviceTemplates().Count())
          << QString::number(device.State());
        // There is no variable with index 2, and asking for it would fail.
        for (int nv : {0, 1, 3})
            s << device.Interface().NetworkVariables().Item(nv).Value();
        s << text.Interface().NetworkVariables().Item(0).Value();
        for (const char* cp : {"F:0/C:0:49", "N:3/C:3:6", "C:0:17"})
            s << lns::findConfigProperty(device.Interface(), QString::fromLatin1(cp))->Value();
        return s;
    };
    const QStringList before = snapshot();
    // One network name, two counts and the state make 4, three variables of the room make 7, the
    // text device's variable makes 8, and three properties make 11. Adjust the number when the
    // snapshot or the fixture's networks change.
    ASSERT_EQ(before.size(), 11);

    // The arguments are bytes so that a row can hold text that is not valid UTF-8; the expected
    // piece of the message is UTF-8.
    struct Case {
        QList<QByteArray> args;
        const char* says;
    };
    // Some literals are split, as in "\x01" "Dev", because a hex escape takes in every hex digit
    // that follows, and D and e are such digits. In the expected messages the backslash is
    // doubled: the tool prints the escape as visible characters. The number rows keep two refusals
    // apart: 1e999 is too large for a double and counts as not finite, while 1e-400 is too small
    // and counts as out of range.
    const QList<Case> cases = {
        // net: names one per line, and the same bytes for the same name.
        {{"net", "create", "L1\nL2"}, "the network name 'L1\\nL2' holds a control character"},
        {{"net", "create", "Tab\tName"}, "holds a control character"},
        {{"net", "create", "Bell\x07"}, "'Bell\\x07'"},
        {{"net", "create", "Q\xff"}, "the argument 'Q\\xFF' is not valid UTF-8 text"},
        {{"net", "create", "Q\xfe"}, "the argument 'Q\\xFE' is not valid UTF-8 text"},
        {{"net", "create", "Demo2", "extra"}, "usage"},
        {{"net", "list", "extra"}, "usage"},
        // device add: names, and descriptions that are not small regular files.
        {{"device", "add", "Demo", "Floor1/Bad\x01" "Dev", "--description", demoDescription().toUtf8()},
         "the device name 'Bad\\x01Dev' holds a control character"},
        {{"device", "add", "Demo", "Sub\nX/Dev", "--description", demoDescription().toUtf8()}, "'Sub\\nX'"},
        {{"device", "add", "Demo", "Floor2/Dev\xc3", "--description", demoDescription().toUtf8()}, "not valid UTF-8"},
        {{"device", "add", "Demo", "Floor2/Dev", "--description", "/dev/zero"}, "/dev/zero is not a regular file"},
        {{"device", "add", "Demo", "Floor2/Dev", "--description", fifo.toUtf8()}, "pipe.json is not a regular file"},
        {{"device", "add", "Demo", "Floor2/Dev", "--description", scratch.path().toUtf8()}, "is not a regular file"},
        {{"device", "add", "Demo", "Floor2/Dev", "--description", large.toUtf8()}, "is larger than 1048576 bytes"},
        {{"device", "add", "Demo", "Floor2/Dev", "--description", badTemplate.toUtf8()},
         "the template name 'Room\\nUnit' holds a control character"},
        {{"device", "add", "Demo", "Floor2/Dev", "--description", badNvValue.toUtf8()},
         "network variable nvoTemp: the value '+2\\n1.0' holds a control character"},
        {{"device", "add", "Demo", "Floor2/Dev", "--description", badCpValue.toUtf8()},
         "configuration property SCPTlocation of F:0: the value 'Room\\x1B2' holds a control character"},
        // device set: state codes are one byte.
        {{"device", "set", "Demo", "Floor1/Room", "--state", "-1"}, "--state takes a state code from 0 to 255, not '-1'"},
        {{"device", "set", "Demo", "Floor1/Room", "--state", "2147483647"}, "from 0 to 255"},
        {{"device", "set", "Demo", "Floor1/Room", "--state", "256"}, "from 0 to 255"},
        {{"device", "set", "Demo", "Floor1/Room", "--state", "4", "extra"}, "usage"},
        // nv set: a temperature, a switch and a text.
        {{"nv", "set", "Demo", "Floor1/Room", "1", "nan"}, "network variable nvoTemp: 'nan' is not a finite number"},
        {{"nv", "set", "Demo", "Floor1/Room", "1", "1e999"}, "'1e999' is not a finite number"},
        {{"nv", "set", "Demo", "Floor1/Room", "1", "-Infinity"}, "not a finite number"},
        // Too close to zero for a double: a number, out of range.
        {{"nv", "set", "Demo", "Floor1/Room", "1", "1e-400"}, "network variable nvoTemp: the number '1e-400' is out of range"},
        {{"nv", "set", "Demo", "Floor1/Room", "3", "+100.0e-999 1"}, "the number '+100.0e-999' is out of range"},
        {{"nv", "set", "Demo", "Floor1/Room", "1", digits}, "has 120000 characters; a device's number has at most 32"},
        {{"nv", "set", "Demo", "Floor1/Room", "1", "+2\n1.0"}, "the value '+2\\n1.0' holds a control character"},
        {{"nv", "set", "Demo", "Floor1/Room", "1", "+21\xff"}, "not valid UTF-8 text"},
        {{"nv", "set", "Demo", "Floor1/Room", "3", "100.0 inf"}, "network variable nvoHigh: 'inf' is not a finite number"},
        {{"nv", "set", "Demo", "Floor1/Text", "0", QByteArray(31, 'x')},
         "the value has 31 characters; a SNVT_str_asc holds at most 30"},
        {{"nv", "set", "Demo", "Floor1/Text", "0", "Hall\r"}, "holds a control character"},
        {{"nv", "set", "Demo", "Floor1/Room", "1", "+1.0", "extra"}, "usage"},
        // cp set: the type is not known; the value is number text.
        {{"cp", "set", "Demo", "Floor1/Room", "F:0/C:0:49", "NaN"}, "configuration property F:0/C:0:49: 'NaN' is not a finite number"},
        {{"cp", "set", "Demo", "Floor1/Room", "F:0/C:0:49", "-1e400"}, "not a finite number"},
        {{"cp", "set", "Demo", "Floor1/Room", "F:0/C:0:49", "-1e-400"},
         "configuration property F:0/C:0:49: the number '-1e-400' is out of range"},
        {{"cp", "set", "Demo", "Floor1/Room", "N:3/C:3:6", "0." + digits}, "has 120002 characters"},
        {{"cp", "set", "Demo", "Floor1/Room", "C:0:17", "Room\t2"}, "holds a control character"},
        {{"cp", "set", "Demo", "Floor1/Room", "C:0:17", "Room \xe2\x80\xa8" "2"}, "'Room \\u2028" "2'"},
        // director: register and deregister take no path.
        {{"director", "KT-Sorvik PlugIn", "register", "extra"}, "too many arguments"},
        {{"director", "KT-Sorvik PlugIn", "deregister", "extra"}, "too many arguments"},
        // director: the names it hands on, as net and device take them, before the registry is read.
        {{"director", "KT-Sorvik\nPlugIn", "register"}, "the plug-in name 'KT-Sorvik\\nPlugIn' holds a control character"},
        {{"director", "KT-Sorvik PlugIn\xe2\x80\xa8", "register"}, "'KT-Sorvik PlugIn\\u2028'"},
        {{"director", "KT-Sorvik PlugIn", "--network", "De\tmo", "register"},
         "the network name 'De\\tmo' holds a control character"},
        {{"director", "KT-Sorvik PlugIn", "--network", "Demo", "configure", "Demo/Demo/Floor1/Ro\x1bom"},
         "the device name 'Ro\\x1Bom' holds a control character"},
        {{"director", "KT-Sorvik PlugIn", "--command", "13", "--type", "7", "Demo/Demo/Floor1\r/Room"},
         "the device name 'Floor1\\r' holds a control character"},
        // help, like every command, takes no extra words.
        {{"help", "extra"}, "help takes no arguments"},
        {{"--help", "extra"}, "--help takes no arguments"},
        {{"-h", "x"}, "-h takes no arguments"},
    };
    for (const Case& c : cases) {
        // Cut to 120 bytes, or the rows with 120000 digits would flood the output of a failure.
        SCOPED_TRACE(QString::fromUtf8(c.args.join(' ').left(120)).toStdString());
        const ToolRun r = runLnsBytes(c.args);
        EXPECT_EQ(r.status, 2);
        // Several rows pass a newline inside a name or value, so one newline in total also proves
        // that the message doesn't repeat it raw.
        EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.says))) << r.err.left(300).toStdString();
        // Compared after each row and not once at the end, so that a change is reported with the
        // command that made it.
        EXPECT_EQ(snapshot(), before);
    }
}

TEST_F(Tool, TakesTheValuesAndNamesADeviceHolds)
{
    lns::addAppDevice(system, QStringLiteral("Floor1/Text"), textDevice());
    // Each row is a set command and the exact output of the matching get. The stored text must
    // come back character for character: the long fraction is not rounded or rewritten with an
    // exponent. ST_ON shows that a property also takes a word that is no number, though NaN is
    // refused there.
    const QList<std::pair<QStringList, QString>> cases = {
        {{"nv", "set", "Demo", "Floor1/Room", "1", "-274.0"}, "-274.0\n"},
        {{"nv", "set", "Demo", "Floor1/Room", "1", "+0.0000000000000000000000000001"}, "+0.0000000000000000000000000001\n"},
        {{"nv", "set", "Demo", "Floor1/Text", "0", QString(30, QLatin1Char('x'))}, QString(30, QLatin1Char('x')) + "\n"},
        // A text type carries no numbers: "nan" is a word there.
        {{"nv", "set", "Demo", "Floor1/Text", "0", "nan"}, "nan\n"},
        {{"cp", "set", "Demo", "Floor1/Room", "N:3/C:3:6", "ST_ON"}, "ST_ON\n"},
        {{"cp", "set", "Demo", "Floor1/Room", "C:0:17", "Raum Süd"}, "Raum Süd\n"},
    };
    for (const auto& [args, stored] : cases) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const ToolRun r = runLns(args);
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        // The first five words without the value, with "set" replaced: nv set Demo Floor1/Room 1
        // -274.0 becomes nv get Demo Floor1/Room 1.
        QStringList get = args.mid(0, 5);
        get[1] = QStringLiteral("get");
        EXPECT_EQ(runLns(get).out, stored);
    }
    for (const QString& name : {QStringLiteral("Halle Süd"), QStringLiteral("Bâtiment 2")}) {
        ASSERT_EQ(runLns({"net", "create", name}).status, 0) << name.toStdString();
        // Looks for one line of the list, because Demo and the network from the round before are
        // listed too.
        EXPECT_TRUE(runLns({"net", "list"}).out.contains(name + "\n"));
    }
}

// A plain TEST without the fixture, so the help has to work with no server or network set up by
// the test.
TEST(LnsHelp, EveryFormPrintsTheUsageWithStatusZero)
{
    for (const char* form : {"help", "--help", "-h"}) {
        SCOPED_TRACE(form);
        const ToolRun r = runLns({QString::fromLatin1(form)});
        EXPECT_EQ(r.status, 0);
        EXPECT_TRUE(r.out.startsWith("usage: lns COMMAND [ARGS]\n")) << r.out.toStdString();
        EXPECT_TRUE(r.out.contains("  lns net create NAME | net list\n"));
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    }
    // Without a command the same first line goes to the error output with status 2, so a script
    // can tell a forgotten command from a request for help.
    const ToolRun none = runLns({});
    EXPECT_EQ(none.status, 2);
    EXPECT_TRUE(none.err.startsWith("usage: lns COMMAND [ARGS]\n"));
    // The help forms must match as whole words; an argument that merely begins with --help is
    // refused.
    EXPECT_EQ(runLns({"--helpme"}).status, 2);
}
