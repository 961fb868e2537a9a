// Commands 50 and 51 of KT-Varnel from a director: its command on the device
// templates of models 80 to 8A only, a missing template made from an
// interface file of that range, and the counter modules' files (the same
// first 14 digits, models 00 to 0A) refused by the search and the dialog.
#include "framework/registration/XifFixtures.h"

#include "framework/ProcessState.h"
#include "framework/api/LNSPlugInAPI.h"
#include "framework/network/CommandRegistration.h"
#include "framework/registration/InstallCommandRegistration.h"
#include "framework/window/fProgress.h"
#include "platform/objectserver/DeviceDescription.h"
#include "platform/objectserver/ObjectServer.h"
#include "platform/root/InstallationRoot.h"
#include "profiles/varnel/VarnelConstants.h"
#include "support/PluginProcess.h"

#include <QApplication>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// What appsOf must return for a template that carries the command: command 13 on object type 7,
// the pair a director sends to configure a device. The last 0 means that it is not the default
// application.
const QString ours = QStringLiteral("TALV Linwave GmbH Configure|KT_Varnel.LNSPlugInAPI|13|7|0");

// Turns a thrown LnsError into a pair that can be compared in one line. A call that throws nothing
// gives {0, ""}; exceptions of other types pass through and fail the test.
std::pair<long, QString> errorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const lns::LnsError& e) {
        return {e.number(), e.description()};
    }
    return {0, QString()};
}

// A network on its own Object Server, opened with its system for the call.
struct OpenSystem {
    // Each level is opened before the next one is fetched from it: server, network, then system 1
    // of that network.
    explicit OpenSystem(const QString& network)
    {
        server.Open();
        lns::Network net = server.Networks().Item(network);
        net.Open();
        system = net.Systems().Item(1);
        system.Open();
    }
    // Closing here ends the helper's session when its scope ends, so none of them is still open
    // when a test sends its next command.
    ~OpenSystem() { server.Close(); }
    lns::ObjectServer server;
    lns::System system;
};

class VarnelRegistration : public ::testing::Test {
protected:
    // Builds a LonWorks folder with the converter program in bin, then an empty network "Demo",
    // and only then the plug-in object that works on both. A failed ASSERT here keeps the test
    // body from running.
    void SetUp() override
    {
        ASSERT_TRUE(regtest::setLonWorksPath(process.root.path()));
        ASSERT_TRUE(QDir().mkpath(process.root.file("bin")));
        // QFile::copy does not overwrite and would return false on an existing file. The root
        // belongs to the process member, which is new for each test.
        ASSERT_TRUE(QFile::copy(lnstest::builtProgram("XIF32BIN"), process.root.file("bin/XIF32BIN")));
        lns::ObjectServer setup;
        setup.Open();
        setup.Networks().Add(QStringLiteral("Demo"));
        setup.Close();
        fw::installSupportedCommandRegistration();
        // The observer is global and holds this fixture's address, so TearDown has to take it away
        // before the fixture is gone.
        fw::fProgress::setStatusObserver([this](const QString& text, bool) { status << text; });
        api = std::make_unique<fw::LNSPlugInAPI>();
        api->setNetworkName(QStringLiteral("Demo"));
    }
    // The plug-in object goes first, while the observer and the command registration it was made
    // with are still in place.
    void TearDown() override
    {
        api.reset();
        fw::fProgress::setStatusObserver({});
        fw::setCommandRegistration({});
        // A cursor left here would mean that a command set the wait cursor and did not restore it,
        // on success or on failure.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        // Registration has no resource step: the catalog is never touched.
        EXPECT_FALSE(QFileInfo::exists(process.root.file("Types")));
        EXPECT_FALSE(fw::processState().ResourcesPresent);
    }

    // Adding a device brings its template into the system's library, which is what the tests are
    // after. The program ID, whose last two digits are the model, decides whether the command
    // belongs on that template.
    void addDevice(const QString& name, const QString& templateName, const QString& programId)
    {
        OpenSystem open(QStringLiteral("Demo"));
        lns::DeviceDescription d;
        d.templateName = templateName;
        d.definition.programId = programId;
        d.definition.lonMarkObjects = {{0, QStringLiteral("NodeObject"), 0}};
        lns::addAppDevice(open.system, QStringLiteral("Keller/") + name, d);
    }
    // The system's folder for interface files.
    QString xifFolder()
    {
        OpenSystem open(QStringLiteral("Demo"));
        return lns::resolveWindowsPath(open.system.Directory());
    }
    // "name|ProgID|command|type|default" of each application on a template;
    // "program ID=name" of each template.
    static QStringList appsOf(const QString& programId)
    {
        OpenSystem open(QStringLiteral("Demo"));
        QStringList out;
        // The template is looked up by program ID and not by name, as an imported one takes its
        // name from the file.
        const auto apps = open.system.TemplateLibrary().DeviceTemplates().ItemByProgramId(programId).ComponentApps();
        for (const lns::ComponentApp& a : apps.items())
            out << QStringLiteral("%1|%2|%3|%4|%5")
                       .arg(a.Name(), a.ProgId())
                       .arg(a.CommandId())
                       .arg(a.ObjectType())
                       .arg(a.IsDefault() ? 1 : 0);
        return out;
    }
    static QStringList templates()
    {
        OpenSystem open(QStringLiteral("Demo"));
        QStringList out;
        for (const lns::DeviceTemplate& t : open.system.TemplateLibrary().DeviceTemplates().items())
            out << t.ProgramId() + QLatin1Char('=') + t.Name();
        return out;
    }
    // The status lines naming a template, in order.
    QStringList templatesAdded() const
    {
        // The first line of such a status text is the template's name: "Meter 81\r\nAdding command
        // Configure" gives "Meter 81". Other progress texts are passed over.
        QStringList names;
        for (const QString& s : status)
            if (s.contains(QLatin1String("\r\nAdding command Configure")))
                names << s.section(QStringLiteral("\r\n"), 0, 0);
        return names;
    }

    // Declared first, so the process with its root folder and message boxes exists before the
    // plug-in object and outlives it.
    lnstest::PluginProcess process{varnel::constants()};
    std::unique_ptr<fw::LNSPlugInAPI> api;
    QStringList status;
};

} // namespace

TEST_F(VarnelRegistration, TheCommandGoesOnTheTemplatesOfTheMeterModelsInModelOrder)
{
    // Added as 8A, 05, 81, 8B on purpose: the expected order 81, 8A can then only come from the
    // model numbers, not from the order of creation. 05 shares the first 14 digits, and 8B is one
    // past the last model.
    addDevice("M8A", "Meter 8A", "9C4B72053D0A048A");
    addDevice("Nurvel", "KT-Nurvel", "9C4B72053D0A0405");
    addDevice("M81", "Meter 81", "9C4B72053D0A0481");
    addDevice("M8B", "Meter 8B", "9C4B72053D0A048B");
    const QStringList before = templates();

    // Command 50 enters the command on the templates; command 51 further down takes it off again.
    api->SendCommand(50, 0, QString());
    EXPECT_EQ(templatesAdded(), QStringList({"Meter 81", "Meter 8A"}));
    EXPECT_EQ(appsOf("9C4B72053D0A0481"), QStringList{ours});
    EXPECT_EQ(appsOf("9C4B72053D0A048A"), QStringList{ours});
    EXPECT_TRUE(appsOf("9C4B72053D0A0405").isEmpty());
    EXPECT_TRUE(appsOf("9C4B72053D0A048B").isEmpty());

    // A second run rewrites the entries and adds none.
    status.clear();
    api->SendCommand(50, 0, QString());
    EXPECT_EQ(templatesAdded(), QStringList({"Meter 81", "Meter 8A"}));
    EXPECT_EQ(appsOf("9C4B72053D0A0481"), QStringList{ours});
    EXPECT_EQ(appsOf("9C4B72053D0A048A"), QStringList{ours});
    EXPECT_EQ(templates(), before);

    api->SendCommand(51, 0, QString());
    EXPECT_TRUE(appsOf("9C4B72053D0A0481").isEmpty());
    EXPECT_TRUE(appsOf("9C4B72053D0A048A").isEmpty());
    EXPECT_TRUE(process.boxes.shown.isEmpty()) << process.boxes.texts().join('|').toStdString();
}

TEST_F(VarnelRegistration, AMeterInterfaceFileInASubFolderIsFoundAndImported)
{
    // No device is added in this test, so the library starts without a template and the command
    // has to look for an interface file.
    const QString folder = xifFolder();
    // The counter module's file lies higher up and would be found first.
    regtest::writeXifFor(folder + "/KT-Nurvel.xif", "9C4B72053D0A0405");
    const QString meter = regtest::writeXifFor(folder + "/meters/KT-Varnel.xif", "9C4B72053D0A0485");

    api->SendCommand(50, 0, QString());
    EXPECT_TRUE(process.boxes.shown.isEmpty()) << process.boxes.texts().join('|').toStdString();
    // The new template is named after the file without its extension.
    EXPECT_EQ(templates(), QStringList{"9C4B72053D0A0485=KT-Varnel"});
    EXPECT_EQ(appsOf("9C4B72053D0A0485"), QStringList{ours});
    // The XFB file beside an XIF file shows that this one was converted. The counter module's file
    // has none, so it was turned down before the conversion.
    EXPECT_TRUE(QFileInfo::exists(folder + "/meters/KT-Varnel.XFB"));
    EXPECT_FALSE(QFileInfo::exists(folder + "/KT-Nurvel.XFB"));
    EXPECT_EQ(templatesAdded(), QStringList{"KT-Varnel"});
    Q_UNUSED(meter);
}

TEST_F(VarnelRegistration, FilesOutsideTheMeterModelsAreRefusedBySearchAndDialog)
{
    const QString folder = xifFolder();
    const struct {
        const char* file;
        const char* programId;
    } cases[] = {
        {"KT-Nurvel.xif", "9C4B72053D0A0405"},   // a counter module's model
        {"Nurvel-00.xif", "9C4B72053D0A0400"},   // the counter modules' template
        {"Above.xif", "9C4B72053D0A048B"},       // past the last meter model
    };
    // All three files lie in the folder from the first round on, so the search meets each of them
    // every time and has to pass them all over before the dialog is asked.
    for (const auto& c : cases)
        regtest::writeXifFor(folder + "/" + c.file, c.programId);

    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Boxes and dialogs are made anew in each round, so the counts below are for one command
        // alone.
        lnstest::ScriptedMessageBoxes boxes;
        lnstest::ScriptedFileDialogs dialogs;
        // The user picks the very file that the search has just refused; the choice must be held
        // to the same range.
        dialogs.choose(folder + "/" + c.file);
        EXPECT_EQ(errorOf([&] { api->SendCommand(50, 0, QString()); }),
                  std::make_pair(20000L, QStringLiteral("Unable to register Supported Commands")));
        // One question only: a refused choice ends the command and is not asked for again. The
        // ASSERT also guards the index below.
        ASSERT_EQ(dialogs.asked.size(), 1);
        EXPECT_EQ(dialogs.asked[0].title, "Locate the XIF file with Program ID 9C4B72053D0A048A");
        EXPECT_EQ(boxes.texts(), QStringList{"\r\nUnable to find XIF file / create a template."});
        ASSERT_EQ(boxes.shown.size(), 1);
        EXPECT_EQ(boxes.shown[0].title, "KT-Varnel Plug-in");
        // The refused file must not leave a template behind, or the next round would find one in
        // the library.
        EXPECT_TRUE(templates().isEmpty());
        // The progress window is unloaded between rounds, so that no round starts with the one
        // before it.
        fw::fProgress::unload();
    }
}
