// SendCommand: the plug-in's own commands 50 and 51, the Supported Command
// look-up and its errors, and the progress window around them.
#include "framework/ProcessState.h"
#include "framework/api/LNSPlugInAPI.h"
#include "framework/network/CommandRegistration.h"
#include "framework/window/fProgress.h"
#include "support/PluginProcess.h"

#include <gtest/gtest.h>

namespace {

// Also checks that a thrown error names the plug-in as its source. {0, ""} means that nothing was
// thrown.
std::pair<long, QString> errorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const lns::LnsError& e) {
        EXPECT_EQ(e.source(), QStringLiteral("KT-Test PlugIn"));
        return {e.number(), e.description()};
    }
    return {0, QString()};
}

class SendCommandTest : public ::testing::Test {
protected:
    // The registered bodies capture this fixture, so they are replaced by empty ones before it
    // goes.
    ~SendCommandTest() override { fw::setCommandRegistration({}); }

    // The registration bodies, recording the progress text they run under.
    void recordRegistration(bool registers, bool deregisters)
    {
        fw::CommandRegistration bodies;
        // Reads the status text while the command runs. The progress window has to be loaded by
        // then, since loaded() gives null when there is none.
        bodies.RegisterSupportedCommands = [this, registers] {
            statuses << fw::fProgress::loaded()->Status()->text();
            return registers;
        };
        bodies.DeregisterSupportedCommands = [this, deregisters](bool exhaustive, bool firstNetwork) {
            statuses << fw::fProgress::loaded()->Status()->text();
            // Command 51 asks for a removal that is not exhaustive and has the first-network flag
            // set.
            EXPECT_FALSE(exhaustive);
            EXPECT_TRUE(firstNetwork);
            return deregisters;
        };
        fw::setCommandRegistration(bodies);
    }

    // Declared before api, so the process is set up first and taken down last.
    lnstest::PluginProcess process;
    fw::LNSPlugInAPI api;
    QStringList statuses;
};

TEST_F(SendCommandTest, UnknownCommandsAndObjectTypesAreRefused)
{
    // The error depends on which part of the look-up fails: 99 is no known command and gives
    // 20003, while 13 is known but not for type 8, which gives 20004.
    const QList<std::tuple<int, short, long, QString>> cases = {
        {99, 7, 20003, "Command not supported"},
        {13, 8, 20004, "Object type not supported for this command"},
        {13, -1, 20004, "Object type not supported for this command"},
        {12, 7, 20003, "Command not supported"},
    };
    for (const auto& [command, type, number, text] : cases) {
        // Named copies for the lambda: clang before version 16 cannot capture a structured binding.
        const int id = command;
        const short objectType = type;
        EXPECT_EQ(errorOf([&] { api.SendCommand(id, objectType, QStringLiteral("a/b/c/d")); }),
                  std::make_pair(number, text));
        // An error must not leave the progress window loaded.
        EXPECT_EQ(fw::fProgress::loaded(), nullptr);
    }
    // A refused command leaves no object path behind; the path is kept only once command and type
    // match.
    EXPECT_TRUE(fw::processState().CommandObjectPath.isEmpty());
}

TEST_F(SendCommandTest, AMatchWithNoObjectIsObjectNotFound)
{
    // 13 with type 7 is supported, but this test opens no network, so the look-up of the object
    // fails. By then the path and its four parts are already stored, as the checks below show.
    EXPECT_EQ(errorOf([&] { api.SendCommand(13, 7, QStringLiteral("Net/Sys/Sub/Dev")); }),
              std::make_pair(20005L, QStringLiteral("Object not found")));
    EXPECT_EQ(fw::processState().CommandObjectPath, QStringLiteral("Net/Sys/Sub/Dev"));
    EXPECT_EQ(fw::processState().ObjectPathParts.size(), 4);
}

TEST_F(SendCommandTest, RegisterRunsUnderItsProgressTextAndAFailureIs20000)
{
    recordRegistration(true, true);
    EXPECT_EQ(errorOf([&] { api.SendCommand(50, 0, QString()); }).first, 0);
    // The second run differs only in the body's result: false becomes error 20000.
    recordRegistration(false, true);
    EXPECT_EQ(errorOf([&] { api.SendCommand(50, 0, QString()); }),
              std::make_pair(20000L, QStringLiteral("Unable to register Supported Commands")));
    // Two entries, one per run: the text is up before the body starts, whether it then succeeds or
    // fails.
    EXPECT_EQ(statuses, QStringList({"Registering plug-in . . .", "Registering plug-in . . ."}));
    EXPECT_EQ(fw::fProgress::loaded(), nullptr);
}

TEST_F(SendCommandTest, DeregisterSucceedsWhateverTheObjectUnlessTheRemovalFails)
{
    recordRegistration(true, true);
    // Type 99 and a meaningless path do no harm, because 51 is handled without the Supported
    // Command look-up.
    EXPECT_EQ(errorOf([&] { api.SendCommand(51, 99, QStringLiteral("anything")); }).first, 0);
    recordRegistration(true, false);
    EXPECT_EQ(errorOf([&] { api.SendCommand(51, 7, QString()); }),
              std::make_pair(20001L, QStringLiteral("Unable to deregister Supported Commands")));
    EXPECT_EQ(statuses, QStringList({"Unregistering plug-in . . .", "Unregistering plug-in . . ."}));
    EXPECT_EQ(fw::fProgress::loaded(), nullptr);
}

} // namespace
