/*
 * Drives the registration of the plug-in's command in one system and compares the applications,
 * progress texts and message boxes it leaves. With a matching template present, registration adds
 * one application to it or updates the one it finds; with none, it looks for an interface file,
 * imports it as a template and continues from there. A tests adds the templates or files it needs
 * to an empty network, scripts the answers to boxes and file dialogs, and then runs registration.
 * Most failures end in a message box and a false result, but a malformed development program ID is
 * thrown to the caller. The tables of command and object type names are checked separately.
 */
#include "NetworkFixtures.h"

#include "framework/registration/CommandNames.h"
#include "framework/registration/SupportedCommandRegistration.h"
#include "platform/catalog/ResourceFile.h"
#include "support/ScriptedDialogs.h"

using namespace fw;
using regtest::NetworkTest;

namespace {

// The name joins the maker's text with the name of command 13, "Configure". The last field is the
// default flag, which stays 0 unless the user agrees to the default action.
const QString ours = QStringLiteral("Test Maker Configure|KT_Test.LNSPlugInAPI|13|7|0");

class Registration : public NetworkTest {
protected:
    void SetUp() override
    {
        NetworkTest::SetUp();
        // The resource step needs this type file: without the Types folder registration stops to
        // ask, as ResourceStepAsksWhenTheCatalogFails shows. A failed ASSERT here ends SetUp and
        // keeps the test body from running.
        lns::ResourceFile typ;
        typ.programIdTemplate = "9C4B720000000000";
        typ.entries = {{1, "UNVT_test", {}}};
        QString why;
        QDir().mkpath(root.file("Types/User/Test"));
        ASSERT_TRUE(typ.save(root.file("Types/User/Test/test.typ"), &why));
        ASSERT_TRUE(QDir().mkpath(root.file("bin")));
        // The real converter program, not a script, so that an import can turn a .xif into a .XFB
        // file that is readable afterwards.
        ASSERT_TRUE(QFile::copy(lnstest::builtProgram("XIF32BIN"), root.file("bin/XIF32BIN")));
        sys = addNetwork("Net1");
    }
    lns::System sys;
};

} // namespace

// Numbers without a name of their own fall back to a text with the number in it. For object types
// a non-negative number has a blank where the minus sign would stand, hence two blanks before 49
// and one before -1; command numbers have no such blank.
TEST(CommandNames, NamesOfCommandsAndObjectTypes)
{
    EXPECT_EQ(CommandName(13), "Configure");
    EXPECT_EQ(CommandName(50), "Register");
    EXPECT_EQ(CommandName(70), "Security Level");
    EXPECT_EQ(CommandName(99), "Custom command 99");
    EXPECT_EQ(CommandName(-1), "Custom command -1");
    EXPECT_EQ(ObjectTypeName(7), "Application Device");
    EXPECT_EQ(ObjectTypeName(0), "Object Server");
    EXPECT_EQ(ObjectTypeName(48), "Detail Info");
    EXPECT_EQ(ObjectTypeName(49), "Custom ID =  49");
    EXPECT_EQ(ObjectTypeName(50), "Extension");
    EXPECT_EQ(ObjectTypeName(52), "Recovery Status");
    EXPECT_EQ(ObjectTypeName(53), "Custom ID =  53");
    EXPECT_EQ(ObjectTypeName(-1), "Custom ID = -1");
}

TEST_F(Registration, FamilyTemplatesGetOneApplicationEachAndASecondRunUpdates)
{
    addTemplate(sys, "T00", "9C4B7205990A0400", true);
    addTemplate(sys, "T03", "9C4B7205990A0403");
    addTemplate(sys, "Other", "9C4B7205150A0400");
    lnstest::ScriptedMessageBoxes boxes;

    ASSERT_TRUE(RegisterSupportedCommands(server, sys));
    EXPECT_EQ(appsOf(sys, "9C4B7205990A0400"), QStringList{ours});
    EXPECT_EQ(appsOf(sys, "9C4B7205990A0403"), QStringList{ours});
    EXPECT_TRUE(appsOf(sys, "9C4B7205150A0400").isEmpty());
    // Taken before the second run and read again after it, so the restored description shows that
    // the existing application was updated.
    const lns::ComponentApp app = sys.TemplateLibrary().DeviceTemplates().Item("T03").ComponentApps().Item(1);
    EXPECT_EQ(app.Description(), "Configure KT-Test device");
    EXPECT_EQ(app.Version(), "2.0");
    EXPECT_EQ(app.ManufacturerId(), "805746");
    // One entry per matching template, starting with the template's name. The template of the
    // other family must not appear.
    EXPECT_EQ(status, QStringList({"T00\r\nAdding command Configure for Application Device objects...",
                                   "T03\r\nAdding command Configure for Application Device objects..."}));

    // Both changes have to be undone by the second run: the description returns to the profile's
    // text and the default flag to 0, the last field of "ours".
    app.SetDescription("changed");
    app.SetIsDefault(true);
    ASSERT_TRUE(RegisterSupportedCommands(server, sys));
    EXPECT_EQ(appsOf(sys, "9C4B7205990A0403"), QStringList{ours});
    EXPECT_EQ(app.Description(), "Configure KT-Test device");
    EXPECT_FALSE(processState().RemoteMode);
    EXPECT_TRUE(boxes.shown.isEmpty());   // no default-action question: the command does not ask
}

TEST_F(Registration, TakenNameGetsTheNextNumberAndTheOtherApplicationStays)
{
    const lns::DeviceTemplate t = addTemplate(sys, "T00", "9C4B7205990A0400");
    // Same name, but another ProgID. Registration must not take this application for its own and
    // update it; it adds its own under the name with " (1)".
    addApp(t.ComponentApps(), "Test Maker Configure", "KT_Other.LNSPlugInAPI", 13);
    ASSERT_TRUE(RegisterSupportedCommands(server, sys));
    EXPECT_EQ(appsOf(sys, "9C4B7205990A0400"),
              QStringList({"Test Maker Configure|KT_Other.LNSPlugInAPI|13|7|0",
                           "Test Maker Configure (1)|KT_Test.LNSPlugInAPI|13|7|0"}));
}

TEST_F(Registration, DevelopmentProgramIdNarrowsToOneModel)
{
    addTemplate(sys, "T00", "9C4B7205990A0400");
    addTemplate(sys, "T03", "9C4B7205990A0403");
    // The last two digits pick the model: 03 matches T03, so T00 gets nothing although it belongs
    // to the family.
    processState().DevelopmentProgramId = "9C4B7205990A0403";
    ASSERT_TRUE(RegisterSupportedCommands(server, sys));
    EXPECT_TRUE(appsOf(sys, "9C4B7205990A0400").isEmpty());
    EXPECT_EQ(appsOf(sys, "9C4B7205990A0403"), QStringList{ours});

    // "ZZ" cannot be read as a model number. This error leaves registration as an exception, so a
    // caller that looks just at the returned bool would miss it.
    processState().DevelopmentProgramId = "9C4B7205990A04ZZ";
    try {
        RegisterSupportedCommands(server, sys);
        ADD_FAILURE() << "a model that is no number was taken";
    } catch (const lns::LnsError& e) {
        EXPECT_EQ(e.number(), 5);
    }
}

TEST_F(Registration, FailuresEndInTheBoxAndFalse)
{
    struct Case {
        const char* what;
        std::function<void(const lns::System&)> arrange;
        QString text;
    };
    // A line break divides the box text. In front of it stands the text of an error passed on, as
    // in "read only"; behind it stands registration's own reason. The "refused" of the failed Add
    // does not reach this box.
    const QList<Case> cases = {
        {"remote without a template", [this](const lns::System&) { server.SetRemote(true); },
         "\r\nRemote client cannot add a template."},
        {"no file found or chosen", [](const lns::System&) {}, "\r\nUnable to find XIF file / create a template."},
        {"application not created",
         [this](const lns::System& s) {
             addTemplate(s, "T00", "9C4B7205990A0400");
             server.injectFault({"ComponentAppCollection.Add", {}, 1, 4711, "refused"});
         },
         "\r\nComponentApp was not created."},
        {"field not written",
         [this](const lns::System& s) {
             addTemplate(s, "T00", "9C4B7205990A0400");
             server.injectFault({"ComponentApp.SetVersion", {}, 1, 4712, "read only"});
         },
         "read only\r\n"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A network for each case (Case1 to Case4), so templates arranged for one case cannot
        // satisfy the search of another.
        const lns::System s = addNetwork(QStringLiteral("Case%1").arg(++n));
        c.arrange(s);
        lnstest::ScriptedMessageBoxes boxes;
        lnstest::ScriptedFileDialogs dialogs;
        // Scripted for all cases, though it matters where no template exists: cancelling the file
        // dialog is what "no file chosen" means.
        dialogs.cancel();
        EXPECT_FALSE(RegisterSupportedCommands(server, s)) << c.what;
        // Undone before the assertions, because a failing ASSERT leaves the test at once, and the
        // next case needs a local server without faults.
        server.SetRemote(false);
        server.clearFaults();
        ASSERT_FALSE(boxes.shown.isEmpty()) << c.what;
        // Other boxes may come first, as in the next test, so the last one is compared. The ASSERT
        // above keeps last() from being called on an empty list.
        const lns::MessageBoxRequest& last = boxes.shown.last();
        EXPECT_EQ(last.text, c.text) << c.what;
        EXPECT_EQ(last.icon, lns::Icon::Critical) << c.what;
        EXPECT_EQ(last.title, "KT-Test") << c.what;
    }
}

TEST_F(Registration, EveryApplicationNameTakenIsAFailure)
{
    const lns::DeviceTemplate t = addTemplate(sys, "T00", "9C4B7205990A0400");
    const lns::ComponentAppCollection apps = t.ComponentApps();
    addApp(apps, "Test Maker Configure", "KT_Other.LNSPlugInAPI", 13);
    // With the plain name this makes 1000 taken names. Numbering ends at 999, so no free name is
    // left and nothing may be added, which the final count of 1000 confirms.
    for (int i = 1; i <= 999; ++i)
        addApp(apps, QStringLiteral("Test Maker Configure (%1)").arg(i), "KT_Other.LNSPlugInAPI", 13);
    lnstest::ScriptedMessageBoxes boxes;
    EXPECT_FALSE(RegisterSupportedCommands(server, sys));
    // First the box with the error number 4003, then the closing one that goes with the false
    // result.
    ASSERT_EQ(boxes.shown.size(), 2);
    EXPECT_TRUE(boxes.shown[0].text.startsWith("4003")) << boxes.shown[0].text.toStdString();
    EXPECT_EQ(boxes.shown[1].text, "\r\nComponentApp was not created.");
    EXPECT_EQ(apps.Count(), 1000);
}

TEST_F(Registration, MissingTemplateIsImportedFromTheSystemsFolderUnderAUniqueName)
{
    addTemplate(sys, "KT-Test", "9C4B7205150A0400");   // the name is taken by another family
    // An interface file of another family in the same tree. It has to be passed over on account of
    // its program ID (15 instead of 99), and the search has to go on down to b/deeper.
    regtest::writeXifFor(root.file("Import/a/other.xif"), "9C4B7205150A0401");
    const QString xif = regtest::writeXifFor(root.file("Import/b/deeper/KT-Test.xif"), "9C4B7205990A0402");
    lnstest::ScriptedMessageBoxes boxes;
    ASSERT_TRUE(RegisterSupportedCommands(server, sys)) << boxes.texts().join("|").toStdString();
    // The imported template would be called KT-Test like its file, but that name is taken, so it
    // gets the next number.
    EXPECT_EQ(templateNames(sys), QStringList({"KT-Test", "KT-Test (1)"}));
    EXPECT_EQ(appsOf(sys, "9C4B7205990A0402"), QStringList{ours});
    EXPECT_TRUE(QFileInfo::exists(root.file("Import/b/deeper/KT-Test.XFB")));
    EXPECT_EQ(processState().XifSearchDirectory, sys.Directory());
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(Registration, ChosenFileThatCannotBeImportedLeavesNoTemplate)
{
    const QString xif = regtest::writeXifFor(root.file("Picked/KT-Test.xif"), "9C4B7205990A0401");
    // Lies where the converted file would be, beside the .xif and with the same base name, but its
    // content is no interface file, so the import has to fail.
    QFile broken(root.file("Picked/KT-Test.XFB"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not an xfb");
    broken.close();
    lnstest::ScriptedMessageBoxes boxes;
    lnstest::ScriptedFileDialogs dialogs;
    dialogs.choose(xif);
    EXPECT_FALSE(RegisterSupportedCommands(server, sys));
    ASSERT_EQ(dialogs.asked.size(), 1);
    // The title asks for model 0A while the chosen file has 01. The file is still accepted as far
    // as the import, as the box checked below shows.
    EXPECT_EQ(dialogs.asked[0].title, "Locate the XIF file with Program ID 9C4B7205990A040A");
    EXPECT_TRUE(templateNames(sys).isEmpty());
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text, "\r\nCould not import the external interface file " + xif + ".");
}

TEST_F(Registration, DefaultActionIsAskedOncePerCommandName)
{
    constants.askDefaultAction = true;
    useProfile(constants);
    const lns::DeviceTemplate t0 = addTemplate(sys, "T00", "9C4B7205990A0400");
    addTemplate(sys, "T01", "9C4B7205990A0401");
    lns::ComponentApp other = addApp(t0.ComponentApps(), "Other", "KT_Other.LNSPlugInAPI", 13);
    // The other application starts as the default so that the handover is visible: after the Yes
    // it ends with 0 and ours with 1.
    other.SetIsDefault(true);
    lnstest::ScriptedMessageBoxes boxes;
    boxes.answer(lns::Answer::Yes);
    ASSERT_TRUE(RegisterSupportedCommands(server, sys));
    // Two templates, one box. The question names T00, but the Yes also holds for T01, whose
    // application is made the default without a second question.
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text, "Do you wish to make Configure the default action for T00 devices?");
    EXPECT_EQ(boxes.shown[0].title, "KT-Test PlugIn");
    EXPECT_EQ(boxes.shown[0].buttons, lns::Buttons::YesNo);
    EXPECT_EQ(boxes.shown[0].icon, lns::Icon::Question);
    EXPECT_EQ(appsOf(sys, "9C4B7205990A0400"),
              QStringList({"Other|KT_Other.LNSPlugInAPI|13|7|0", "Test Maker Configure|KT_Test.LNSPlugInAPI|13|7|1"}));
    EXPECT_EQ(appsOf(sys, "9C4B7205990A0401"), QStringList({"Test Maker Configure|KT_Test.LNSPlugInAPI|13|7|1"}));
}

TEST_F(Registration, ResourceStepAsksWhenTheCatalogFails)
{
    addTemplate(sys, "T00", "9C4B7205990A0400");
    ASSERT_TRUE(QDir(root.file("Types")).removeRecursively());
    const struct {
        lns::Answer answer;
        bool result;
    } cases[] = {{lns::Answer::Abort, false}, {lns::Answer::Ignore, true}};
    for (const auto& c : cases) {
        lnstest::ScriptedMessageBoxes boxes;
        // Retry runs the step again, which fails again and asks a second time; hence two boxes per
        // case. The second answer decides: Abort ends registration with false, Ignore carries on
        // without the resources.
        boxes.answer(lns::Answer::Retry).answer(c.answer);
        EXPECT_EQ(RegisterSupportedCommands(server, sys), c.result);
        ASSERT_EQ(boxes.shown.size(), 2);
        EXPECT_EQ(boxes.shown[0].text, "Unable to add the resources listed in the ResourceTable to the catalog");
        EXPECT_EQ(boxes.shown[0].icon, lns::Icon::Information);
        EXPECT_EQ(boxes.shown[0].buttons, lns::Buttons::AbortRetryIgnore);
    }
}

TEST_F(Registration, MeterRangeThroughTheSameCodeWithoutResourceStep)
{
    useProfile(regtest::meterProfileConstants());
    ASSERT_TRUE(QDir(root.file("Types")).removeRecursively());   // untouched: no catalog step
    addTemplate(sys, "M8A", "9C4B72053D0A048A");
    addTemplate(sys, "M05", "9C4B72053D0A0405");
    // Added last but reported first: the progress texts below follow the model numbers (81, 8A)
    // and not the order in the library. M05 is outside the range and gets neither a text nor an
    // application.
    addTemplate(sys, "M81", "9C4B72053D0A0481");
    lnstest::ScriptedMessageBoxes boxes;
    ASSERT_TRUE(RegisterSupportedCommands(server, sys));
    const QString meter = "Test Maker Configure|KT_Meter.LNSPlugInAPI|13|7|0";
    EXPECT_EQ(appsOf(sys, "9C4B72053D0A0481"), QStringList{meter});
    EXPECT_EQ(appsOf(sys, "9C4B72053D0A048A"), QStringList{meter});
    EXPECT_TRUE(appsOf(sys, "9C4B72053D0A0405").isEmpty());
    EXPECT_EQ(status.size(), 2);
    EXPECT_TRUE(status.value(0).startsWith("M81\r\n"));
    EXPECT_TRUE(status.value(1).startsWith("M8A\r\n"));
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(root.file("Types")));
}

TEST_F(Registration, ScopesOtherThanTheTemplate)
{
    const struct {
        int scope;
        const char* where;
    } cases[] = {{1, "server"}, {2, "system"}, {4, "object"}, {9, "none"}};
    // Each scope gets a network of its own, but the server is shared, so the application made
    // there for scope 1 is still present in the later cases. The default question is answered with
    // No, which is why "ours" with its final 0 fits wherever an application is made.
    for (const auto& c : cases) {
        const lns::System s = addNetwork(QStringLiteral("Scope%1").arg(c.scope));
        addTemplate(s, "T00", "9C4B7205990A0400");
        constants.commandScope = c.scope;
        constants.askDefaultAction = true;
        useProfile(constants);
        SupportedCommands()[0].LonMarkObject = "NodeObject";
        // Progress texts add up over the cases; without this the comparison for scope 9 would also
        // see those of the earlier scopes.
        status.clear();
        lnstest::ScriptedMessageBoxes boxes;
        // A scope that is none of the known ones creates no application, so there is no question
        // to answer. Registration still returns true and leaves its complaint in the progress
        // text.
        if (c.scope != 9)
            boxes.answer(lns::Answer::No);
        ASSERT_TRUE(RegisterSupportedCommands(server, s)) << c.where;
        const lns::DeviceTemplate t = s.TemplateLibrary().DeviceTemplates().Item("T00");
        const QStringList one{ours};
        EXPECT_EQ(apps(server.ComponentApps()), one) << c.where;   // made by the first case, never doubled
        EXPECT_EQ(apps(s.ComponentApps()), c.scope == 2 ? one : QStringList()) << c.where;
        EXPECT_EQ(apps(t.Interface().LonMarkObjects().Item("NodeObject").ComponentApps()),
                  c.scope == 4 ? one : QStringList()) << c.where;
        EXPECT_TRUE(apps(t.ComponentApps()).isEmpty()) << c.where;
        if (c.scope == 4) {
            EXPECT_EQ(boxes.texts(), QStringList({"Do you wish to make Configure the default action for the LonMark "
                                                  "object NodeObject on T00 devices?"}));
        }
        if (c.scope == 1) {
            EXPECT_EQ(boxes.texts(), QStringList({"Do you wish to make Configure the default action for Application "
                                                  "Device objects?"}));
        }
        if (c.scope == 9) {
            EXPECT_EQ(status, QStringList({"Error adding command Configure for Device TemplateT00. \r\nComponentApp was "
                                           "not created."}));
        }
    }
}
