// Commands 50 and 51 from a director, through the bodies the plug-in installs
// at start-up: they work on the process's Object Server and its open system.
#include "framework/ProcessState.h"
#include "framework/api/LNSPlugInAPI.h"
#include "framework/network/CommandRegistration.h"
#include "framework/registration/InstallCommandRegistration.h"
#include "framework/window/fProgress.h"
#include "platform/objectserver/DeviceDescription.h"
#include "support/PluginProcess.h"
#include "support/TestProfile.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

const QString ours = QStringLiteral("Test Maker Configure|KT_Test.LNSPlugInAPI|13|7|0");

// The test profile without resource files, so registration needs no catalog.
fw::ProfileConstants withoutResources()
{
    fw::ProfileConstants k = lnstest::testProfileConstants();
    k.resourceSet.reset();
    return k;
}

// Turns the outcome of a call into a value that can be compared: number and text of an LnsError,
// or 0 and an empty text if the call returns normally. Exceptions of other types pass through and
// fail the test.
std::pair<long, QString> errorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const lns::LnsError& e) {
        return {e.number(), e.description()};
    }
    return {0, QString()};
}

// "Demo" with a device of the family's template 00, "Empty" with no template.
class CommandWiring : public ::testing::Test {
protected:
    // The networks are prepared on a server of its own, which is closed before a command is sent.
    // The command bodies are installed here for each test because TearDown takes them out again.
    void SetUp() override
    {
        lns::ObjectServer setup;
        setup.Open();
        lns::Network demo = setup.Networks().Add(QStringLiteral("Demo"));
        setup.Networks().Add(QStringLiteral("Empty"));
        demo.Open();
        lns::System system = demo.Systems().Item(1);
        system.Open();
        lns::DeviceDescription description;
        description.templateName = QStringLiteral("KT-Test");
        description.definition.programId = QStringLiteral("9C4B7205990A0400");
        lns::addAppDevice(system, QStringLiteral("Floor1/Room"), description);
        setup.Close();
        fw::installSupportedCommandRegistration();
        api = std::make_unique<fw::LNSPlugInAPI>();
    }
    // The plug-in object goes before the command bodies are replaced by an empty set, so nothing
    // installed here carries over into another test. A progress window or a wait cursor left
    // behind by a command fails the test that caused it.
    void TearDown() override
    {
        api.reset();
        fw::setCommandRegistration({});
        EXPECT_EQ(fw::fProgress::loaded(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }

    // "name|ProgID|command|type|default" of the applications on Demo's template, read by another server.
    static QStringList templateApps()
    {
        lns::ObjectServer reader;
        reader.Open();
        lns::Network demo = reader.Networks().Item(QStringLiteral("Demo"));
        demo.Open();
        lns::System system = demo.Systems().Item(1);
        system.Open();
        QStringList out;
        const auto apps = system.TemplateLibrary().DeviceTemplates().Item(QStringLiteral("KT-Test")).ComponentApps();
        for (const lns::ComponentApp& a : apps.items())
            out << QStringLiteral("%1|%2|%3|%4|%5")
                       .arg(a.Name(), a.ProgId())
                       .arg(a.CommandId())
                       .arg(a.ObjectType())
                       .arg(a.IsDefault() ? 1 : 0);
        return out;
    }

    // Must stay above process, which is built from it: members are initialised in the order of
    // their declaration and destroyed in reverse.
    fw::ProfileConstants constants = withoutResources();
    lnstest::PluginProcess process{constants};
    std::unique_ptr<fw::LNSPlugInAPI> api;
};

} // namespace

TEST_F(CommandWiring, RegisterPutsTheApplicationOnTheTemplateAndDeregisterTakesItAway)
{
    api->setNetworkName(QStringLiteral("Demo"));
    api->SendCommand(50, 0, QString());
    EXPECT_EQ(templateApps(), QStringList{ours});
    api->SendCommand(50, 0, QString());
    EXPECT_EQ(templateApps(), QStringList{ours});   // updated, not doubled
    api->SendCommand(51, 0, QString());
    EXPECT_TRUE(templateApps().isEmpty());
    api->SendCommand(51, 0, QString());             // nothing left to remove is success
    EXPECT_TRUE(process.boxes.shown.isEmpty());
}

TEST_F(CommandWiring, FailuresReachTheDirectorAsTheirErrors)
{
    api->setNetworkName(QStringLiteral("Demo"));
    api->SendCommand(50, 0, QString());
    // The application registered just before gives command 51 something to remove, otherwise
    // Remove would not be reached and the command would succeed. The director gets the general
    // error 20001 and not "disk full", and the application is still on the template afterwards.
    fw::processState().ObjectServer->injectFault({"ComponentAppCollection.Remove", {}, 1, 4004, "disk full"});
    EXPECT_EQ(errorOf([&] { api->SendCommand(51, 0, QString()); }),
              std::make_pair(20001L, QStringLiteral("Unable to deregister Supported Commands")));
    EXPECT_EQ(templateApps(), QStringList{ours});

    // An error reaching the template library is the error of the call.
    fw::processState().ObjectServer->injectFault({"System.TemplateLibrary", {}, 1, 4010, "locked"});
    // Unlike the failed removal above, this error keeps its own number, 4010, instead of becoming
    // 20001.
    EXPECT_EQ(errorOf([&] { api->SendCommand(51, 0, QString()); }).first, 4010);

    // A bad development model is error 5, before anything changes.
    fw::processState().DevelopmentProgramId = QStringLiteral("9C4B7205990A04ZZ");
    EXPECT_EQ(errorOf([&] { api->SendCommand(50, 0, QString()); }).first, 5);
    EXPECT_TRUE(process.boxes.shown.isEmpty());
}

TEST_F(CommandWiring, RegistrationThatFindsNoTemplateOrInterfaceFileIs20000)
{
    api->setNetworkName(QStringLiteral("Empty"));
    lnstest::ScriptedFileDialogs dialogs;
    // "Empty" has no template, so registration looks for an interface file and finally asks for
    // one. Cancelling ends the search.
    dialogs.cancel();
    // The failure shows up twice: the director gets the general error 20000, while the specific
    // reason stands in the message box. A failed deregistration, by contrast, shows no box.
    EXPECT_EQ(errorOf([&] { api->SendCommand(50, 0, QString()); }),
              std::make_pair(20000L, QStringLiteral("Unable to register Supported Commands")));
    EXPECT_EQ(process.boxes.texts(), QStringList({"\r\nUnable to find XIF file / create a template."}));
}
