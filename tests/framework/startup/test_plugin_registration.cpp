// Registering and deregistering the plug-in: the automation server step, the
// ten values of the registry entry, the newer-version check and every message.
#include "framework/CRegistry.h"
#include "framework/registration/PluginRegistration.h"
#include "framework/startup/DeregisterPlugIn.h"
#include "framework/startup/RunPlugin.h"
#include "framework/network/CommandRegistration.h"
#include "framework/ProcessState.h"
#include "platform/automation/ServerRegistration.h"
#include "platform/registry/Registry.h"
#include "support/PluginProcess.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

// refuseEntry matches the last part of this key in lower case, so the two have to change together.
const QString key = QStringLiteral("SOFTWARE\\LonWorks\\LCA\\Plug-Ins\\KT-Test PlugIn");
const QString progId = QStringLiteral("KT_Test.LNSPlugInAPI");

// Gives the tests helpers for the three traces a registration leaves: the activation file, the
// program record and the registry entry. The failure tests look at them separately, because a step
// that fails must not leave the others half done.
class PluginRegistrationTest : public ::testing::Test {
protected:
    // Bodies installed by the tests can capture local variables by reference, so they are removed
    // before another test could call them.
    ~PluginRegistrationTest() override { fw::setCommandRegistration({}); }

    QString value(const QString& name) { return fw::CRegistry().MachineSetting(key, name); }
    // Fakes an existing entry by writing the default value and, unless version is null, the
    // Version value. Nothing else is written, so an empty Name later shows that no registration
    // took place.
    void registerVersion(const QString& version)
    {
        ASSERT_TRUE(fw::CRegistry().setMachineSetting(key, QString(), progId));
        if (!version.isNull()) {
            ASSERT_TRUE(fw::CRegistry().setMachineSetting(key, QStringLiteral("Version"), version));
        }
    }
    bool serverRegistered() { return QFile::exists(lns::activationFilePath(progId)); }
    bool recordPresent() { return !lns::registeredProgram(progId).isEmpty(); }
    bool entryPresent() { return lns::Registry().keyExists(lns::Hive::LocalMachine, key); }

    // Makes the registry database refuse one kind of change to the plug-in's
    // entry key only, so the steps before it succeed and the undo shows.
    void refuseEntry(const char* event)
    {
        {
            // A connection under its own name leaves others in the process alone; the trigger is
            // stored in the database file and stays when this connection closes.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("refuse"));
            db.setDatabaseName(process.root.file(QStringLiteral("registry.db")));
            ASSERT_TRUE(db.open());
            // In an SQLite trigger an INSERT offers the NEW row and a DELETE the OLD one.
            const QString row = QLatin1String(event) == QLatin1String("INSERT") ? QStringLiteral("NEW") : QStringLiteral("OLD");
            ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("CREATE TRIGGER refuse_entry BEFORE %1 ON keys WHEN %2.lname = "
                                                          "'kt-test plugin' BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                               .arg(QLatin1String(event), row)));
        }
        // Qt requires that no QSqlDatabase object still uses the connection when it is removed,
        // hence the inner block above.
        QSqlDatabase::removeDatabase(QStringLiteral("refuse"));
    }

    lnstest::PluginProcess process;
};

TEST_F(PluginRegistrationTest, ANewRegistrationWritesTheTenValuesAndTheAutomationServer)
{
    const fw::RegistrationResult result = fw::RegisterPlugIn(true);
    EXPECT_TRUE(result.ok);
    const QList<std::pair<QString, QString>> expected = {
        {"", "KT_Test.LNSPlugInAPI"}, {"Name", "KT-Test PlugIn"},
        {"Description", "Configuration tool for KT-Test devices"}, {"Scope", "2"},
        {"ManufacturerName", "TALV Linwave GmbH"}, {"Version", "2.0"}, {"LcaVersion", "3.0"},
        {"Prelaunch", "-1"}, {"MultiObject", "-1"}, {"SingleInstance", "-1"},
    };
    for (const auto& [name, text] : expected)
        EXPECT_EQ(value(name), text) << name.toStdString();
    // The count catches an eleventh value that the list above would not notice.
    EXPECT_EQ(lns::Registry().valueNames(lns::Hive::LocalMachine, key).size(), 10);
    EXPECT_TRUE(serverRegistered());
    EXPECT_EQ(lns::registeredProgram(progId), QCoreApplication::applicationFilePath());
    ASSERT_EQ(process.boxes.shown.size(), 1);
    EXPECT_EQ(process.boxes.shown[0].text, QStringLiteral("Plug-in registered as KT_Test.LNSPlugInAPI"));
    EXPECT_EQ(process.boxes.shown[0].title, QStringLiteral("KT-Test PlugIn"));
    EXPECT_EQ(process.boxes.shown[0].icon, lns::Icon::Information);
}

TEST_F(PluginRegistrationTest, AnEqualOlderOrMissingVersionIsUpdated)
{
    for (const QString& version : {QStringLiteral("2.0"), QStringLiteral("1.9"), QString()}) {
        registerVersion(version);
        const fw::RegistrationResult result = fw::RegisterPlugIn(false);
        EXPECT_TRUE(result.ok) << version.toStdString();
        EXPECT_EQ(result.message, QStringLiteral("Updated version of plug-in registered as KT_Test.LNSPlugInAPI"));
        EXPECT_EQ(value(QStringLiteral("Version")), QStringLiteral("2.0"));
    }
    EXPECT_TRUE(process.boxes.shown.isEmpty());   // not interactive: nothing shown
}

TEST_F(PluginRegistrationTest, ANewerVersionIsLeftAloneAndNoServerIsRegistered)
{
    // Both a higher minor and a higher major number than 2.0 stop the registration and leave the
    // entry as it was: Version keeps its value and Name stays empty.
    for (const QString& version : {QStringLiteral("2.1"), QStringLiteral("3.0")}) {
        registerVersion(version);
        const fw::RegistrationResult result = fw::RegisterPlugIn(true);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.message, QStringLiteral("A newer version of this plug-in is already registered"));
        EXPECT_EQ(value(QStringLiteral("Version")), version);
        EXPECT_TRUE(value(QStringLiteral("Name")).isEmpty());
        EXPECT_FALSE(serverRegistered());
    }
    ASSERT_EQ(process.boxes.shown.size(), 2);
    EXPECT_EQ(process.boxes.shown[1].title, QStringLiteral("KT-Test PlugIn"));
}

TEST_F(PluginRegistrationTest, ARegistryThatRefusesWritesIsReportedAsAFailure)
{
    // Writes are denied just around the call; the switch is static, so left on it would reach into
    // later tests.
    lns::Registry::setWritesDenied(true);
    const fw::RegistrationResult result = fw::RegisterPlugIn(true);
    lns::Registry::setWritesDenied(false);
    EXPECT_FALSE(result.ok);
    ASSERT_EQ(process.boxes.shown.size(), 1);
    EXPECT_EQ(process.boxes.shown[0].icon, lns::Icon::Critical);
    EXPECT_TRUE(process.boxes.shown[0].text.startsWith(QStringLiteral("Plug-in KT_Test.LNSPlugInAPIregistration as COM server failed")))
        << process.boxes.shown[0].text.toStdString();
}

TEST_F(PluginRegistrationTest, DeregistrationRemovesTheServerAndTheEntry)
{
    ASSERT_TRUE(fw::RegisterPlugIn(false).ok);
    const fw::RegistrationResult result = fw::UnregisterPlugIn(true);
    EXPECT_TRUE(result.ok);
    EXPECT_FALSE(lns::Registry().keyExists(lns::Hive::LocalMachine, key));
    EXPECT_FALSE(serverRegistered());
    EXPECT_EQ(process.boxes.texts(), QStringList({"Plug-in KT-Test PlugIn deregistered"}));
}

TEST_F(PluginRegistrationTest, DeregistrationWithoutAnEntrySaysSo)
{
    // Finding nothing to remove counts as success, with a message of its own.
    const fw::RegistrationResult result = fw::UnregisterPlugIn(true);
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(process.boxes.texts(), QStringList({"Plug-in KT-Test PlugIn does not exisit in the Windows registery"}));
}

TEST_F(PluginRegistrationTest, OnlyModesZeroAndOneVisitTheNetworks)
{
    QList<bool> visits;
    fw::CommandRegistration bodies;
    // This body replaces the network sweep, notes its argument and returns an empty list, which
    // means no failures.
    bodies.DeregisterFromAllNetworks = [&](bool exhaustive) {
        visits << exhaustive;
        return QStringList();
    };
    fw::setCommandRegistration(bodies);
    // Modes -1 and 2 still remove the entry but skip the networks. The registration is repeated in
    // each round because the round before removed it.
    for (int mode : {-1, 0, 1, 2}) {
        ASSERT_TRUE(fw::RegisterPlugIn(false).ok);
        EXPECT_TRUE(fw::DeregisterPlugIn(mode, false).ok);
        EXPECT_FALSE(lns::Registry().keyExists(lns::Hive::LocalMachine, key)) << mode;
    }
    // Mode 0 passes false and mode 1 passes true.
    EXPECT_EQ(visits, QList<bool>({false, true}));
    EXPECT_FALSE(fw::processState().ShowProgress);
}

TEST_F(PluginRegistrationTest, ASweepWithFailuresFailsButTheEntryGoes)
{
    fw::CommandRegistration bodies;
    bodies.DeregisterFromAllNetworks = [](bool) {
        return QStringList({"Cannot open the network Net1: locked", "Net2: cannot remove the command 13"});
    };
    fw::setCommandRegistration(bodies);
    ASSERT_TRUE(fw::RegisterPlugIn(false).ok);
    // The sweep's failures turn the result into a failure without stopping the local part: the
    // message has a heading, one line for each failure and then the usual closing line, and both
    // the entry and the server are gone.
    const fw::RegistrationResult result = fw::DeregisterPlugIn(0, false);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, "Unable to deregister Supported Commands:\n"
                              "Cannot open the network Net1: locked\n"
                              "Net2: cannot remove the command 13\n"
                              "Plug-in KT-Test PlugIn deregistered");
    EXPECT_FALSE(lns::Registry().keyExists(lns::Hive::LocalMachine, key));
    EXPECT_FALSE(serverRegistered());
    EXPECT_TRUE(process.boxes.shown.isEmpty());

    ASSERT_TRUE(fw::RegisterPlugIn(false).ok);
    EXPECT_EQ(fw::Main({QStringLiteral("/deregplugin"), QStringLiteral("/deregmode:1")}), 1);
    EXPECT_FALSE(lns::Registry().keyExists(lns::Hive::LocalMachine, key));
    // Minimal mode does not sweep, so nothing fails.
    ASSERT_TRUE(fw::RegisterPlugIn(false).ok);
    // The failing body is still installed, so status 0 proves that mode -1 did not call it.
    EXPECT_EQ(fw::Main({QStringLiteral("/deregplugin"), QStringLiteral("/deregmode:-1")}), 0);
}

TEST_F(PluginRegistrationTest, TheSwitchFormsReturnTheirStatusAndSetTheSilentFlag)
{
    EXPECT_EQ(fw::Main({QStringLiteral("/REGPLUGIN ")}), 0);
    EXPECT_EQ(value(QStringLiteral("Version")), QStringLiteral("2.0"));
    EXPECT_EQ(fw::Main({QStringLiteral("/deregplugin"), QStringLiteral("/deregmode:1")}), 0);
    EXPECT_TRUE(fw::processState().SilentTemplateRemoval);
    // A plain deregistration sets the flag back, so it cannot carry over from the run before; with
    // the entry gone already the status is still 0.
    EXPECT_EQ(fw::Main({QStringLiteral("/deregplugin")}), 0);
    EXPECT_FALSE(fw::processState().SilentTemplateRemoval);
    // 9.0 is newer than 2.0, so the registration refuses and Main returns 1 without a box.
    registerVersion(QStringLiteral("9.0"));
    EXPECT_EQ(fw::Main({QStringLiteral("/regplugin")}), 1);
    EXPECT_TRUE(process.boxes.shown.isEmpty());
}

TEST_F(PluginRegistrationTest, ARegistrationThatFailsLeavesNoActivationFileNoRecordAndNoEntry)
{
    // With all writes denied, none of the three traces may be left behind.
    lns::Registry::setWritesDenied(true);
    EXPECT_EQ(fw::Main({QStringLiteral("/regplugin")}), 1);
    lns::Registry::setWritesDenied(false);
    EXPECT_FALSE(serverRegistered());
    EXPECT_FALSE(recordPresent());
    EXPECT_FALSE(entryPresent());

    // The server step succeeds and the entry fails: the server step is undone.
    refuseEntry("INSERT");
    // The trigger blocks the entry alone, so the server step has gone through by then and must be
    // taken back. The word "refused" comes from the trigger and shows that the failure arose
    // there.
    const fw::RegistrationResult result = fw::RegisterPlugIn(false);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.message.contains(QStringLiteral("refused"))) << result.message.toStdString();
    EXPECT_FALSE(serverRegistered());
    EXPECT_FALSE(recordPresent());
    EXPECT_FALSE(entryPresent());
}

TEST_F(PluginRegistrationTest, AnUpdateThatFailsKeepsThePreviousServerRegistration)
{
    // A path other than this program's own makes a kept or restored record distinguishable from a
    // newly written one.
    ASSERT_TRUE(lns::registerServer(progId, QStringLiteral("/opt/old/KT-Test")));
    registerVersion(QStringLiteral("1.0"));
    QFile file(lns::activationFilePath(progId));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is compared byte for byte, since a rewritten one could name the same program yet
    // differ.
    const QByteArray activation = file.readAll();
    file.close();
    lns::Registry::setWritesDenied(true);
    EXPECT_FALSE(fw::RegisterPlugIn(false).ok);
    lns::Registry::setWritesDenied(false);
    EXPECT_EQ(lns::registeredProgram(progId), QStringLiteral("/opt/old/KT-Test"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), activation);
    EXPECT_EQ(value(QStringLiteral("Version")), QStringLiteral("1.0"));
}

TEST_F(PluginRegistrationTest, ADeregistrationThatFailsLeavesThePlugInStartable)
{
    ASSERT_TRUE(fw::RegisterPlugIn(false).ok);
    lns::Registry::setWritesDenied(true);
    // Mode -1 leaves out the networks, so the denied writes are what makes the call fail.
    EXPECT_EQ(fw::Main({QStringLiteral("/deregplugin"), QStringLiteral("/deregmode:-1")}), 1);
    lns::Registry::setWritesDenied(false);
    EXPECT_TRUE(serverRegistered());
    EXPECT_TRUE(recordPresent());
    EXPECT_TRUE(entryPresent());

    // The server step succeeds and the entry cannot go: the server comes back.
    refuseEntry("DELETE");
    // The server is removed before the entry, so when the entry refuses to go the server has to be
    // registered again; otherwise the entry would name a server that cannot be started.
    const fw::RegistrationResult result = fw::UnregisterPlugIn(false);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(entryPresent());
    EXPECT_TRUE(serverRegistered());
    EXPECT_EQ(lns::registeredProgram(progId), QCoreApplication::applicationFilePath());
}

} // namespace

namespace {

// A deregistration that visits the networks marks the entry first, so one
// that ends before the entry goes is seen as unfinished; the entry takes the
// mark with it, and a registration writes the ten values only.
TEST_F(PluginRegistrationTest, TheSweepRunsUnderTheMarkThatTheEntryTakesWithIt)
{
    QStringList marksSeen;
    fw::CommandRegistration bodies;
    // Reading the registry from inside the sweep catches the mark while it is there; after the
    // call the entry and its mark are gone.
    bodies.DeregisterFromAllNetworks = [&](bool) {
        marksSeen << value(fw::deregistrationMark());
        return QStringList();
    };
    fw::setCommandRegistration(bodies);
    for (int mode : {0, 1, -1}) {
        ASSERT_TRUE(fw::RegisterPlugIn(false).ok);
        EXPECT_TRUE(fw::DeregisterPlugIn(mode, false).ok) << mode;
        EXPECT_FALSE(entryPresent()) << mode;
        EXPECT_FALSE(recordPresent()) << mode;
    }
    // Two marks from three rounds: mode 0 is marked "0", mode 1 is marked "1", and mode -1 makes
    // no sweep.
    EXPECT_EQ(marksSeen, QStringList({"0", "1"}));

    // An entry that kept its mark (the process ended during the sweep) loses
    // it when the plug-in is registered again; with no entry there is nothing to mark.
    ASSERT_TRUE(fw::markDeregistrationBegun(true));
    // Marking succeeds without an entry but must not create one, or an absent plug-in would look
    // registered.
    EXPECT_FALSE(entryPresent());
    ASSERT_TRUE(fw::RegisterPlugIn(false).ok);
    ASSERT_TRUE(fw::markDeregistrationBegun(false));
    EXPECT_EQ(value(fw::deregistrationMark()), QStringLiteral("0"));
    ASSERT_TRUE(fw::RegisterPlugIn(false).ok);
    // The mark is an extra value beside the ten, so a registration has to delete it as well as
    // write its own.
    EXPECT_TRUE(value(fw::deregistrationMark()).isEmpty());
    EXPECT_EQ(lns::Registry().valueNames(lns::Hive::LocalMachine, key).size(), 10);
}

} // namespace
