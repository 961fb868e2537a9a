// The connection to the Object Server, checked against the server's call log:
// local, through a network interface, over "Internet"; the same network twice;
// a network that is not there; the Remote put; and the close sequence.
#include "NetworkFixture.h"

#include "framework/window/fMain.h"

namespace {

// Turns a thrown LnsError into its number and text. A call that throws nothing gives {0, ""}, so 0
// stands for success; any other exception type passes through and fails the test.
std::pair<long, QString> errorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const lns::LnsError& e) {
        return {e.number(), e.description()};
    }
    return {0, QString()};
}

// Prefixes for calls(), matched from the start of a log line: "System[Demo].Set" picks up the
// boolean and both numeric settings, whatever their arguments. A logged call outside this list is
// dropped and not compared.
const QStringList serverSteps = {"ObjectServer.SetRemote", "ObjectServer.SetFlags", "ObjectServer.Open",
                                 "ObjectServer.Close", "ObjectServer.SetActiveNetworkInterface",
                                 "ObjectServer.SetBooleanSetting", "System[Demo].Set", "Network[Demo].Open"};

// One row: the remote flag and interface name before the network name is put, then the steps and
// the server's flags expected after it.
struct Mode {
    const char* name;
    bool remoteBefore;
    QString interfaceName;
    QStringList steps;            // the logged steps, in order
    bool remoteAfter;
    int flagsAfter;
};

class ConnectionTest : public lnstest::NetworkFixture {};

TEST_F(ConnectionTest, EachModeTakesItsStepsInOrder)
{
    // The remote flag ends up following the interface name: set when there is one, cleared when it
    // is empty. Only the last two rows start with the two in disagreement, so only they log a
    // SetRemote. SetFlags goes by the flag as it was before: 0x10 for "Internet", otherwise 0x20,
    // even in the last row, where the flag has just been switched off.
    const QList<Mode> modes = {
        {"local", false, "",
         {"ObjectServer.SetBooleanSetting(false)", "ObjectServer.Open", "Network[Demo].Open",
          "System[Demo].SetSecondNumericSetting(200)"},
         false, 0},
        {"remote through an interface", true, "LON1",
         {"ObjectServer.SetBooleanSetting(false)", "ObjectServer.SetFlags(0x20)", "ObjectServer.Open",
          "ObjectServer.SetActiveNetworkInterface(LON1)", "Network[Demo].Open",
          "System[Demo].SetSecondNumericSetting(200)"},
         true, 0x20},
        {"remote over Internet", true, "Internet",
         {"ObjectServer.SetBooleanSetting(false)", "ObjectServer.SetFlags(0x10)", "ObjectServer.Open",
          "Network[Demo].Open", "System[Demo].SetBooleanSetting(true)", "System[Demo].SetFirstNumericSetting(0)",
          "System[Demo].SetBooleanSetting(false)", "System[Demo].SetSecondNumericSetting(200)"},
         true, 0x10},
        // The flag is switched on, the connection flags stay, and "Internet" is a network interface.
        {"local flag with an interface name", false, "Internet",
         {"ObjectServer.SetRemote(true)", "ObjectServer.SetBooleanSetting(false)", "ObjectServer.Open",
          "ObjectServer.SetActiveNetworkInterface(Internet)", "Network[Demo].Open",
          "System[Demo].SetSecondNumericSetting(200)"},
         true, 0},
        {"remote flag without an interface", true, "",
         {"ObjectServer.SetRemote(false)", "ObjectServer.SetBooleanSetting(false)", "ObjectServer.SetFlags(0x20)",
          "ObjectServer.Open", "Network[Demo].Open", "System[Demo].SetSecondNumericSetting(200)"},
         false, 0x20},
    };
    for (const Mode& m : modes) {
        // The rows share one server and one process state, so each starts closed. The name is
        // cleared as well, because putting a name that is already open takes no steps.
        fw::CloseConnection();
        fw::processState().OpenNetworkName.clear();
        os().SetRemote(m.remoteBefore);
        os().SetFlags(0);
        // Empties the log, so that the SetRemote and SetFlags of the preparation are not taken for
        // steps of the connection.
        calls();
        api->setNetworkInterfaceName(m.interfaceName);
        EXPECT_EQ(errorOf([&] { api->setNetworkName(QStringLiteral("Demo")); }).first, 0) << m.name;
        QStringList steps;
        for (const QString& c : calls(serverSteps))
            steps << c;
        // Joined into one text, so order, number and arguments are compared together and a
        // mismatch prints the whole sequence.
        EXPECT_EQ(steps.join(QStringLiteral(" | ")).toStdString(), m.steps.join(QStringLiteral(" | ")).toStdString())
            << m.name;
        EXPECT_EQ(os().Remote(), m.remoteAfter) << m.name;
        EXPECT_EQ(os().Flags(), m.flagsAfter) << m.name;
        EXPECT_EQ(api->networkName(), QStringLiteral("Demo")) << m.name;
        EXPECT_TRUE(fw::processState().NetworkOpen && fw::processState().ObjectServerOpen) << m.name;
    }
}

TEST_F(ConnectionTest, TheSameNameOpensOnceAndAnotherCaseReopens)
{
    api->setNetworkName(QStringLiteral("Demo"));
    calls();
    api->setNetworkName(QStringLiteral("Demo"));
    // Without prefixes calls() returns the whole log, so the second put must not touch the server
    // at all.
    EXPECT_TRUE(calls().isEmpty());
    api->setNetworkName(QStringLiteral("demo"));
    EXPECT_EQ(calls({"Network[Demo].Open"}).size(), 1);
    EXPECT_EQ(api->networkName(), QStringLiteral("Demo"));   // the name as LNS reports it
}

TEST_F(ConnectionTest, ANetworkThatIsNotThereIs20006AndLeavesNoName)
{
    api->setNetworkName(QStringLiteral("Demo"));
    EXPECT_EQ(errorOf([&] { api->setNetworkName(QStringLiteral("Missing")); }),
              std::make_pair(20006L, QStringLiteral("Cannot open the network Missing")));
    // The failed put also drops the earlier name "Demo": that network is no longer open, while the
    // server stays open for the next try.
    EXPECT_EQ(api->networkName(), QString());
    calls();
    EXPECT_FALSE(fw::processState().NetworkOpen);
    EXPECT_TRUE(fw::processState().ObjectServerOpen);
    // The next put opens it again, without reopening the server.
    api->setNetworkName(QStringLiteral("Demo"));
    // The log was emptied after the failed put, so this sees only the calls of the last one.
    EXPECT_TRUE(calls({"ObjectServer.Open"}).isEmpty());
}

TEST_F(ConnectionTest, AFaultAnywhereInTheStepsIs20006)
{
    // The server's own 4004 does not reach the caller; a fault in a later step, here opening the
    // system, is reported as 20006 too.
    os().injectFault({QStringLiteral("System.Open"), QString(), 1, 4004, QStringLiteral("busy")});
    EXPECT_EQ(errorOf([&] { api->setNetworkName(QStringLiteral("Demo")); }).first, 20006);
    EXPECT_EQ(api->networkName(), QString());
}

TEST_F(ConnectionTest, RemotePutKeepsTheServerAsItFoundItAndPassesServerErrorsOn)
{
    api->setRemote(true);
    EXPECT_TRUE(api->Remote());
    // On a closed server the put changes the flag and opens nothing. Once a network is open, the
    // same put has to close the server, change the flag and open it again.
    EXPECT_FALSE(os().IsOpen());
    api->setNetworkName(QStringLiteral("Demo"));
    calls();
    api->setRemote(false);
    EXPECT_EQ(calls({"ObjectServer.Close", "ObjectServer.SetRemote", "ObjectServer.Open"}),
              QStringList({"ObjectServer.Close", "ObjectServer.SetRemote(false)", "ObjectServer.Open"}));
    EXPECT_TRUE(os().IsOpen());
    os().injectFault({QStringLiteral("ObjectServer.SetRemote"), QString(), 1, 4711, QStringLiteral("refused")});
    // Unlike the network put, which reports 20006, this one hands on the server's number and text
    // unchanged.
    EXPECT_EQ(errorOf([&] { api->setRemote(true); }), std::make_pair(4711L, QStringLiteral("refused")));
}

TEST_F(ConnectionTest, TheCloseSequenceClosesSystemNetworkAndServer)
{
    api->setNetworkName(QStringLiteral("Demo"));
    calls();
    fw::fMain::loaded()->EndPlugIn();
    // The order runs from the inside out: system, network, server.
    EXPECT_EQ(calls({"System[Demo].Close", "Network[Demo].Close", "ObjectServer.Close"}),
              QStringList({"System[Demo].Close", "Network[Demo].Close", "ObjectServer.Close"}));
    EXPECT_FALSE(fw::processState().NetworkOpen || fw::processState().ObjectServerOpen);
    EXPECT_TRUE(fw::processState().CurrentNetwork.isNull() && fw::processState().CurrentSystem.isNull());
    EXPECT_EQ(process.ended(), 1);
}

} // namespace
