/*
 * Checks that removing the plug-in's applications takes out what it registered and leaves other
 * plug-ins' entries alone. The fixture builds three networks with the same content; a test then
 * sets the process state, injects faults or scripts answers, and runs either the sweep over all
 * networks or the removal in one system. Most results are read back through a separate object
 * server, so that the stored state counts and not the handles used for the removal. The sweep
 * opens the server itself, so it is closed beforehand, whereas the removal in one system works on
 * a system handle while the server is still open.
 */
#include "NetworkFixtures.h"

#include "framework/registration/SupportedCommandDeregistration.h"
#include "support/ScriptedDialogs.h"

using namespace fw;
using regtest::NetworkTest;

namespace {

const QString other = QStringLiteral("Other|KT_Other.LNSPlugInAPI|13|7|0");

struct SweepMode {
    bool exhaustive;
    bool interactive;
    bool silent;
    QList<lns::Answer> answers;
    // One list per network in the order Net1, Net2, Net3. sweep() indexes it without a check of
    // its length, so it needs three entries.
    QList<QStringList> templatesLeft;
};

class Deregistration : public NetworkTest {
protected:
    // Three networks, each: template 00 in use and 03 unused, both with our
    // application, one of ours for another object type and another plug-in's,
    // and our "Register" application on the system beside another plug-in's.
    void SetUp() override
    {
        NetworkTest::SetUp();
        for (const char* name : {"Net1", "Net2", "Net3"}) {
            const lns::System s = addNetwork(name);
            const lns::DeviceTemplate used = addTemplate(s, "T00", "9C4B7205990A0400", true);
            const lns::DeviceTemplate unused = addTemplate(s, "T03", "9C4B7205990A0403");
            // The program ID differs from the family's in the ninth and tenth digits (15 instead
            // of 99), so this template has to survive even the exhaustive mode, although it is
            // added as unused, like T03.
            addTemplate(s, "Foreign", "9C4B7205150A0400");
            for (const lns::DeviceTemplate& t : {used, unused}) {
                addApp(t.ComponentApps(), "Ours", "KT_Test.LNSPlugInAPI", 13);
                // Object type 8, where the line above gets the default 7. Both have to go, so the
                // removal cannot be tied to one object type.
                addApp(t.ComponentApps(), "Ours (1)", "KT_Test.LNSPlugInAPI", 13, 8);
                addApp(t.ComponentApps(), "Other", "KT_Other.LNSPlugInAPI", 13);
            }
            addApp(s.ComponentApps(), "Register", "KT_Test.LNSPlugInAPI", 50);
            addApp(s.ComponentApps(), "Other Register", "KT_Other.LNSPlugInAPI", 50);
            // Kept in creation order: systems[0] is Net1 and systems[1] is Net2 in the tests
            // below.
            systems << s;
        }
    }

    // What is left in a network, read on a server of its own.
    struct Left {
        QStringList templates, t00, t03, system;
    };
    Left left(const QString& network)
    {
        lns::ObjectServer reader;
        reader.Open();
        lns::Network net = reader.Networks().Item(network);
        net.Open();
        lns::System s = net.Systems().Item(1);
        s.Open();
        Left l;
        l.templates = templateNames(s);
        auto templates = s.TemplateLibrary().DeviceTemplates();
        l.t00 = apps(templates.Item("T00").ComponentApps());
        // An exhaustive run may have removed T03. t03 then stays empty, and sweep() skips its
        // check on the same condition.
        if (l.templates.contains("T03"))
            l.t03 = apps(templates.Item("T03").ComponentApps());
        l.system = apps(s.ComponentApps());
        return l;
    }

    void sweep(const SweepMode& mode);

    QList<lns::System> systems;
};

} // namespace


// Runs the sweep in one mode and compares the three networks with what that mode should leave.
// Modes differ in questions, progress texts and remaining templates. The remaining applications
// are the same in all of them: the other plug-in's on T00, on T03 where it survives, and on the
// system.
void Deregistration::sweep(const SweepMode& c)
{
    server.Close();   // the sweep opens it itself
    processState().ShowProgress = c.interactive;
    processState().SilentTemplateRemoval = c.silent;
    lnstest::ScriptedMessageBoxes boxes;
    for (lns::Answer a : c.answers)
        boxes.answer(a);

    EXPECT_TRUE(DeregisterFromAllNetworks(server, c.exhaustive).isEmpty());
    EXPECT_FALSE(server.IsOpen());
    // As many boxes as scripted answers, so an empty answer list also states that the mode asks
    // nothing.
    EXPECT_EQ(boxes.shown.size(), c.answers.size());
    for (const lns::MessageBoxRequest& r : boxes.shown) {
        EXPECT_EQ(r.text, "The device template 'T03' is no longer referenced by any device in the current network. "
                          "Do you want to remove the device template from the template library?");
        EXPECT_EQ(r.icon, lns::Icon::Exclamation);
        EXPECT_EQ(r.title, "KT-Test");
    }
    int n = 0;
    for (const char* name : {"Net1", "Net2", "Net3"}) {
        const Left l = left(name);
        EXPECT_EQ(l.templates, c.templatesLeft[n++]) << name;
        EXPECT_EQ(l.t00, QStringList{other}) << name;
        if (l.templates.contains("T03")) {
            EXPECT_EQ(l.t03, QStringList{other}) << name;
        }
        EXPECT_EQ(l.system, QStringList{"Other Register|KT_Other.LNSPlugInAPI|50|7|0"}) << name;
    }
    EXPECT_EQ(fw::fProgress::loaded(), nullptr) << "the progress window was left loaded";
    EXPECT_EQ(statusWhileHidden, 0);
    if (c.interactive) {
        EXPECT_EQ(status.value(0), "Opening the Object Server...");
        // contains() compares whole entries of the list, so a text must have arrived exactly like
        // this. The part before a line break tells what is being worked on; for the applications
        // on the system it is empty.
        EXPECT_TRUE(status.contains("Opening Net2..."));
        EXPECT_TRUE(status.contains("Opening Net2...\r\nEngineered system mode"));
        EXPECT_TRUE(status.contains("Deregister commands..."));
        EXPECT_TRUE(status.contains("9C4B7205990A0403\r\nDeregister Command 13..."));
        EXPECT_TRUE(status.contains("\r\nDeregister Command 50..."));
    } else {
        EXPECT_TRUE(status.isEmpty());
    }
}

// The lists are compared element by element, so their order matters: it is the order in which
// SetUp adds the templates.
const QStringList all{"T00", "T03", "Foreign"};
const QStringList usedOnly{"T00", "Foreign"};

TEST_F(Deregistration, CompleteModeRemovesApplicationsEverywhereAndNoTemplate)
{
    sweep({false, false, false, {}, {all, all, all}});
}

TEST_F(Deregistration, ExhaustiveModeFromTheCommandLineRemovesUnusedTemplatesUnasked)
{
    sweep({true, false, true, {}, {usedOnly, usedOnly, usedOnly}});
}

// The answers go to the networks in order. No for Net2 keeps T03 there, yet sweep() still expects
// our applications to be gone from it: the question decides about the template, not about its
// applications.
TEST_F(Deregistration, ExhaustiveModeFromTheDialogAsksPerTemplateAndNetwork)
{
    sweep({true, true, false, {lns::Answer::Yes, lns::Answer::No, lns::Answer::Yes}, {usedOnly, all, usedOnly}});
}

TEST_F(Deregistration, NetworksThatDoNotOpenAreSkippedAndReported)
{
    // Net1 does not open; Net2's system opens only through its interface.
    {
        lns::ObjectServer setup;
        setup.Open();
        lns::Network net2 = setup.Networks().Item("Net2");
        net2.Open();
        lns::System s = net2.Systems().Item(1);
        s.NetworkServiceDevice().SetNetworkInterface(setup.NetworkInterfaces().Item("LON1"));
        s.Close();
        net2.Close();
    }
    server.Close();
    server.injectFault({"Network.Open", "Net1", 1, 4004, "database locked"});
    server.injectFault({"System.Open", "Net2", 1, 4010, "no engineered mode"});
    processState().ShowProgress = true;
    lnstest::ScriptedMessageBoxes boxes;

    const DeregistrationFailures failures = DeregisterFromAllNetworks(server, false);
    // Net2's failed first opening is not listed because the second attempt, through LON1,
    // succeeded. Net1 fails at the network itself and is the single entry.
    EXPECT_EQ(failures, QStringList{"Cannot open the network Net1: database locked"});
    EXPECT_TRUE(status.contains("Opening Net2...\r\nNetwork Interface 'LON1'"));
    // Ours, Ours (1) and Other are all still on T00, so the failed network was skipped while the
    // two after it were still swept.
    EXPECT_EQ(left("Net1").t00.size(), 3);
    EXPECT_EQ(left("Net2").t00, QStringList{other});
    EXPECT_EQ(left("Net3").t00, QStringList{other});

    // The interface Net2's system had is back.
    lns::ObjectServer reader;
    reader.Open();
    lns::Network net2 = reader.Networks().Item("Net2");
    net2.Open();
    EXPECT_EQ(net2.Systems().Item(1).NetworkServiceDevice().NetworkInterface().Name(), "LON1");
}

TEST_F(Deregistration, FailuresOfTheRemovalAreCollected)
{
    // One refused removal gives one entry in the returned list instead of an exception. The entry
    // is built from network, command, program ID and error text; startsWith leaves open what
    // follows.
    server.injectFault({"ComponentAppCollection.Remove", {}, 1, 4004, "disk full"});
    const DeregistrationFailures failures = DeregisterSupportedCommands(server, systems[0], false, true);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].startsWith("Net1: cannot remove the command 13 from the device template 9C4B7205990A0400: disk full"))
        << failures[0].toStdString();
}

TEST_F(Deregistration, DirectorCommandRemovesInItsSystemOnlyAndKeepsTemplates)
{
    // With silent removal on, T03 would go unasked if templates were up for removal. That it
    // survives is due to the false passed below for the exhaustive mode.
    processState().SilentTemplateRemoval = true;
    EXPECT_TRUE(DeregisterSupportedCommands(server, systems[1], false, true).isEmpty());
    EXPECT_EQ(left("Net2").templates, QStringList({"T00", "T03", "Foreign"}));
    EXPECT_EQ(left("Net2").t03, QStringList{other});
    EXPECT_EQ(left("Net1").t03.size(), 3);
    // Nothing left to remove is success too.
    EXPECT_TRUE(DeregisterSupportedCommands(server, systems[1], false, true).isEmpty());
}

TEST_F(Deregistration, TemplateWhoseDevicesCannotBeCountedCountsAsUsed)
{
    processState().SilentTemplateRemoval = true;
    // T03 has no devices and would be removed in this exhaustive, silent run. With its devices
    // unreadable it has to stay, and the error is not reported as a failure either.
    server.injectFault({"DeviceTemplate.AppDevices", "T03", -1, 4004, "unreadable"});
    EXPECT_TRUE(DeregisterSupportedCommands(server, systems[0], true, true).isEmpty());
    server.clearFaults();
    EXPECT_EQ(left("Net1").templates, QStringList({"T00", "T03", "Foreign"}));
}

TEST_F(Deregistration, MeterRangeThroughTheSameCode)
{
    useProfile(regtest::meterProfileConstants());
    const lns::System s = addNetwork("Meter");
    const lns::DeviceTemplate t81 = addTemplate(s, "M81", "9C4B72053D0A0481");
    const lns::DeviceTemplate t8a = addTemplate(s, "M8A", "9C4B72053D0A048A");
    const lns::DeviceTemplate t05 = addTemplate(s, "M05", "9C4B72053D0A0405");
    for (const lns::DeviceTemplate& t : {t81, t8a, t05})
        addApp(t.ComponentApps(), "Meter", "KT_Meter.LNSPlugInAPI", 13);
    processState().ShowProgress = true;
    lnstest::ScriptedMessageBoxes boxes;
    // No belongs to M81 and Yes to M8A. M81 therefore stays but loses its application, M8A
    // disappears, and M05, which is outside the profile's range, keeps its application and raises
    // no third question.
    boxes.answer(lns::Answer::No).answer(lns::Answer::Yes);
    EXPECT_TRUE(DeregisterSupportedCommands(server, s, true, true).isEmpty());
    EXPECT_TRUE(apps(t81.ComponentApps()).isEmpty());
    EXPECT_EQ(apps(t05.ComponentApps()).size(), 1);
    EXPECT_EQ(templateNames(s), QStringList({"M81", "M05"}));
    ASSERT_EQ(boxes.shown.size(), 2);
    EXPECT_TRUE(boxes.shown[0].text.startsWith("The device template 'M81'"));
    EXPECT_EQ(boxes.shown[0].title, "KT-Meter Plug-in");
}

TEST_F(Deregistration, ServerApplicationsGoWithTheFirstNetworkThatOpens)
{
    constants.commandScope = 1;
    useProfile(constants);
    addApp(server.ComponentApps(), "Ours", "KT_Test.LNSPlugInAPI", 13);
    addApp(server.ComponentApps(), "Other", "KT_Other.LNSPlugInAPI", 13);
    server.Close();
    // With Net1 failing, the server's own applications can go only if their removal is not tied to
    // the first network in the list. The one failure counted below is Net1's.
    server.injectFault({"Network.Open", "Net1", 1, 4004, "database locked"});
    EXPECT_EQ(DeregisterFromAllNetworks(server, false).size(), 1);
    lns::ObjectServer reader;
    reader.Open();
    EXPECT_EQ(apps(reader.ComponentApps()), QStringList{other});
}
