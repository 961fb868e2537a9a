// KT-Sorvik's registration and deregistration killed at moments spread over
// their run: after every kill the registry and the activation files say
// "registered, with a server the bus can start" or "not registered", and a
// deregistration killed while it visits the networks is one the director
// names and the next run finishes.
#include "ProgramEndToEnd.h"
#include "platform/automation/ServerRegistration.h"
#include "platform/director/Director.h"
#include "platform/objectserver/ObjectServer.h"
#include "platform/registry/Registry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace {

const QString plugin = QStringLiteral("KT-Sorvik PlugIn");
// One name ties three places together: the record under progIdKey, the name of the activation
// file, and the ProgId that commands() looks for on the templates.
const QString busName = QStringLiteral("KT_Sorvik.LNSPlugInAPI");
const QString entryKey = QStringLiteral("SOFTWARE\\LonWorks\\LCA\\Plug-Ins\\KT-Sorvik PlugIn");
const QString appName = QStringLiteral("TALV Linwave GmbH Configure");

const lnstest::EndToEndProgram Sorvik{QStringLiteral("KT-Sorvik"), plugin, busName,
                                      QStringLiteral(LNS_SOURCE_DIR "/platform/demo/KT-Sorvik.json"),
                                      QStringLiteral("Floor1/Sorvik"), QStringLiteral("KT-Sorvik")};

// Kill moments per kind of run, spread evenly over its uninterrupted length.
constexpr int KillsPerKind = 24;

using Values = QList<std::pair<QString, lns::RegValue>>;

// Every trial compares against a snapshot. SetUp saves the registry values and the activation file
// as session.setUp() left them, state() sorts what a kill left by comparing it with that snapshot,
// and registerWhole() writes the saved entry back. A trial passes through timedRun, runAndKill and
// the test's judge, in that order, inside killTrials.
class RegistrationKills : public ::testing::Test {
protected:
    void SetUp() override
    {
        session.setUp();
        program = lnstest::builtProgram(QStringLiteral("KT-Sorvik"));
        activationFile = session.bus.serviceFolder() + QLatin1Char('/') + busName + QStringLiteral(".service");
        lns::Registry registry;
        entry = registry.keyValues(lns::Hive::LocalMachine, entryKey).value_or(Values());
        record = registry.keyValues(lns::Hive::LocalMachine, lns::progIdKey(busName)).value_or(Values());
        activation = fileBytes(activationFile);
        // A missing key would give an empty list and a missing file an empty byte array. The
        // checks stop such a snapshot from being used, since state() would then compare against
        // nothing.
        ASSERT_EQ(entry.size(), 10);
        ASSERT_FALSE(activation.isEmpty());
    }

    // A file that can't be opened gives the same empty result as an empty file. As the snapshot is
    // known not to be empty, a missing activation file can't match it.
    static QByteArray fileBytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Turns each value into one comparable string of name, type number and data in hex, so a value
    // "A" of type 1 with the bytes 41 00 becomes "A=1:4100". Order counts when two lists are
    // compared.
    static QStringList textOf(const Values& values)
    {
        QStringList texts;
        for (const auto& [name, value] : values)
            texts << name + QLatin1Char('=') + QString::number(int(value.type)) + QLatin1Char(':')
                         + QString::fromLatin1(value.data.toHex());
        return texts;
    }

    // Where the registry and the activation files stand.
    enum class Whole { Registered, RegisteredMarked, NotRegistered, NotRegisteredFileLeft, Half };
    // Reads the registry and the service folder afresh at each call and also fills why, so a
    // failing check can print what was found. Half is the answer for whatever fits none of the
    // other four states.
    Whole state(QString* why)
    {
        lns::Registry registry;
        const auto e = registry.keyValues(lns::Hive::LocalMachine, entryKey);
        const auto r = registry.keyValues(lns::Hive::LocalMachine, lns::progIdKey(busName));
        const bool file = QFile::exists(activationFile);
        // Files with hidden names are listed too, so a leftover under a dotted name also counts as
        // Half.
        QStringList others = QDir(session.bus.serviceFolder()).entryList(QDir::Files | QDir::Hidden);
        others.removeAll(busName + QStringLiteral(".service"));
        *why = QStringLiteral("entry %1, record %2, activation file %3, other files %4")
                   .arg(e ? QString::number(e->size()) + QStringLiteral(" values") : QStringLiteral("none"),
                        r ? QStringLiteral("present") : QStringLiteral("none"), file ? QStringLiteral("present") : QStringLiteral("none"),
                        others.join(QLatin1Char(',')));
        if (!others.isEmpty())
            return Whole::Half;
        // With both keys gone the program counts as not registered, and a remaining activation
        // file only changes which of the two names is given.
        if (!e && !r)
            return file ? Whole::NotRegisteredFileLeft : Whole::NotRegistered;
        // One key without the other, a record that differs, or activation bytes that differ are
        // all Half. The entry is compared last because it alone may carry an extra value.
        if (!e || !r || textOf(*r) != textOf(record) || fileBytes(activationFile) != activation)
            return Whole::Half;
        QStringList values = textOf(*e);
        if (values == textOf(entry))
            return Whole::Registered;
        // The equals sign makes the whole value name match, not just its beginning. Exactly one
        // mark may be removed, and what remains must equal the saved entry in the same order; the
        // mark's own type and data are not looked at.
        const QString mark = QLatin1String(lns::pluginDeregistrationMark) + QLatin1Char('=');
        const qsizetype marks = values.removeIf([&](const QString& v) { return v.startsWith(mark); });
        return marks == 1 && values == textOf(entry) ? Whole::RegisteredMarked : Whole::Half;
    }

    // Runs the program uninterrupted; its length.
    qint64 timedRun(const QStringList& args)
    {
        // The clock starts before the process does, as in runAndKill, so both measure from the
        // same point and the length can be divided into kill moments. The result is in
        // microseconds.
        QElapsedTimer t;
        t.start();
        const lnstest::Outcome r = lnstest::runProgram(QStringLiteral("KT-Sorvik"), args);
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        return t.nsecsElapsed() / 1000;
    }

    // Starts the program and kills it `after` microseconds later, unless it
    // has ended by then. True when it was killed.
    bool runAndKill(const QStringList& args, qint64 after)
    {
        QProcess p;
        QElapsedTimer t;
        t.start();
        p.start(program, args);
        if (!p.waitForStarted(10000))
            return false;
        // waitForFinished(0) doesn't block, but it lets QProcess notice that the program has
        // ended. Without an event loop running here, state() could go on saying Running.
        while (t.nsecsElapsed() / 1000 < after && p.state() == QProcess::Running)
            p.waitForFinished(0);
        const bool killed = p.state() == QProcess::Running;
        // SIGKILL can't be caught, so the program gets no chance to clean up after itself.
        if (killed)
            ::kill(pid_t(p.processId()), SIGKILL);
        p.waitForFinished(30000);
        // The program may end by itself between the state check and the signal. Only a crash exit
        // shows that the signal ended it, so such a run is not counted as killed.
        return killed && p.exitStatus() == QProcess::CrashExit;
    }

    // One kind of kill trial: the run timed uninterrupted three times (`reset`
    // puts the starting state back after each), then started KillsPerKind
    // times more and killed at moments spread over that length. After each
    // kill `judge(i, &seenAs)` looks at what the kill left, names it in seenAs
    // and puts the starting state back. Prints the tally; a quarter of the
    // runs at least must have been killed for the trial to say anything.
    void killTrials(const char* kind, const QStringList& args, const std::function<void()>& reset,
                    const std::function<void(int, QString*)>& judge)
    {
        qint64 length = 0;
        for (int i = 0; i < 3; ++i) {
            // The longest of the three runs sets the scale. A run that is quicker than that may
            // end before its late kill moment, which judge then sees as a finished run.
            length = std::max(length, timedRun(args));
            reset();
        }
        std::map<QString, int> seen;
        int killed = 0;
        for (int i = 0; i < KillsPerKind; ++i) {
            // Each kill falls in the middle of one of 24 equal slices. For a length of 480000
            // microseconds the first comes at 10000, the next at 30000 and the last at 470000.
            killed += runAndKill(args, length * (2 * i + 1) / (2 * KillsPerKind));
            QString seenAs;
            judge(i, &seenAs);
            // A fatal assertion inside judge leaves only that lambda, perhaps before the starting
            // state was restored. Going on would test the next kill from an unknown state.
            if (HasFatalFailure())
                return;
            ++seen[seenAs];
        }
        report(kind, seen, killed);
        // With 24 runs at least 6 must have been killed; otherwise the tally describes mostly runs
        // that completed.
        EXPECT_GE(killed, KillsPerKind / 4);
    }

    // Puts the registration back from inside the test process, with the saved entry values, so no
    // run of the program under test is needed for it. It needs the snapshot taken in SetUp.
    void registerWhole()
    {
        ASSERT_TRUE(lns::registerServer(busName, program, nullptr, {{lns::Hive::LocalMachine, entryKey, entry}}));
    }
    void unregisterWhole() { ASSERT_TRUE(lns::unregisterServer(busName, nullptr, {entryKey})); }

    // The plug-in's command on the KT-Sorvik template of each network.
    std::map<QString, bool> commands()
    {
        // Each name in networks is opened, so Second must have been created before this is called.
        // A network counts as true when at least one app on the template has both the bus name and
        // command id 13.
        std::map<QString, bool> found;
        lns::ObjectServer server;
        server.setCallLogEnabled(false);
        server.Open();
        for (const QString& name : networks) {
            lns::Network n = server.Networks().Item(name);
            n.Open();
            lns::System s = n.Systems().Item(1);
            s.Open();
            found[name] = false;
            for (const lns::ComponentApp& a :
                 s.TemplateLibrary().DeviceTemplates().Item(QStringLiteral("KT-Sorvik")).ComponentApps().items())
                found[name] = found[name] || (a.ProgId() == busName && a.CommandId() == 13);
            s.Close();
            n.Close();
        }
        server.Close();
        return found;
    }
    void restoreCommands()
    {
        lns::ObjectServer server;
        server.setCallLogEnabled(false);
        server.Open();
        // Only networks without the command get one, so calling this when nothing was lost adds no
        // second copy. The id 13 set below has to be the one commands() looks for.
        const auto present = commands();
        for (const QString& name : networks) {
            if (present.at(name))
                continue;
            lns::Network n = server.Networks().Item(name);
            n.Open();
            lns::System s = n.Systems().Item(1);
            s.Open();
            s.TemplateLibrary().DeviceTemplates().Item(QStringLiteral("KT-Sorvik")).ComponentApps()
                .Add(appName, busName, 7).SetCommandId(13);
            s.Close();
            n.Close();
        }
        server.Close();
    }

    static QString name(Whole w)
    {
        switch (w) {
        case Whole::Registered: return QStringLiteral("registered");
        case Whole::RegisteredMarked: return QStringLiteral("registered, deregistration unfinished");
        case Whole::NotRegistered: return QStringLiteral("not registered");
        case Whole::NotRegisteredFileLeft: return QStringLiteral("not registered, activation file left");
        case Whole::Half: break;
        }
        return QStringLiteral("half");
    }
    static void report(const char* kind, const std::map<QString, int>& seen, int killed)
    {
        // The counts cover all runs, including those that ended before their kill, so they can add
        // up to more than the number of kills printed before them.
        QStringList parts;
        for (const auto& [state, count] : seen)
            parts << QStringLiteral("%1 %2").arg(count).arg(state);
        std::printf("%s: %d kills; %s\n", kind, killed, qPrintable(parts.join(QStringLiteral(", "))));
    }

    lnstest::ProgramSession session{Sorvik};
    QString program;
    QString activationFile;
    Values entry;
    Values record;
    QByteArray activation;
    const QStringList networks = {QStringLiteral("Demo"), QStringLiteral("Second")};
};

TEST_F(RegistrationKills, ARegistrationKilledAtAnyMomentIsWholeOrAbsent)
{
    // session.setUp() leaves the plug-in registered, so it is removed first; a registration has to
    // start from nothing for a kill to show a partial one.
    unregisterWhole();
    killTrials("/regplugin", {QStringLiteral("/regplugin")}, [&] { unregisterWhole(); }, [&](int i, QString* seenAs) {
        QString why;
        const Whole w = state(&why);
        EXPECT_NE(w, Whole::Half) << "kill " << i << ": " << why.toStdString();
        // The mark belongs to a deregistration, so a killed registration must not show it. An
        // activation file left without registry keys is accepted.
        EXPECT_NE(w, Whole::RegisteredMarked) << why.toStdString();
        *seenAs = name(w);
        unregisterWhole();
    });
}

TEST_F(RegistrationKills, AMinimalDeregistrationKilledAtAnyMomentIsWholeOrAbsent)
{
    // This mode is expected to leave no mark at any moment, unlike the plain /deregplugin of the
    // next test.
    const QStringList minimal = {QStringLiteral("/deregplugin"), QStringLiteral("/deregmode:-1")};
    killTrials("/deregplugin /deregmode:-1", minimal, [&] { registerWhole(); }, [&](int i, QString* seenAs) {
        QString why;
        const Whole w = state(&why);
        EXPECT_NE(w, Whole::Half) << "kill " << i << ": " << why.toStdString();
        EXPECT_NE(w, Whole::RegisteredMarked) << why.toStdString();
        *seenAs = name(w);
        // A deregistration run after a kill finishes what it left.
        if (w == Whole::NotRegisteredFileLeft) {
            // An activation file may outlive the registry keys after a kill, but a second run must
            // still remove it although the keys are already gone.
            ASSERT_EQ(lnstest::runProgram(QStringLiteral("KT-Sorvik"), minimal).status, 0);
            EXPECT_FALSE(QFile::exists(activationFile));
        }
        registerWhole();
    });
}

// With the Supported Commands in two networks: a kill leaves the plug-in and
// every command, or no plug-in and no command, or a deregistration the
// director names and one more run finishes.
TEST_F(RegistrationKills, ADeregistrationKilledInItsSweepIsNamedAndFinishedByTheNextRun)
{
    ASSERT_EQ(lnstest::runProgram("lns", {"net", "create", "Second"}).status, 0);
    ASSERT_EQ(lnstest::runProgram("lns", {"device", "add", "Second", "Floor1/Sorvik", "--description", Sorvik.description}).status, 0);
    for (const QString& network : networks)
        ASSERT_EQ(session.director({"--network", network, "register"}).status, 0) << network.toStdString();
    // The trials begin only once the plug-in process started for the registrations has gone.
    ASSERT_TRUE(session.waitUntil([&] { return !session.pluginRunning(); }));
    ASSERT_EQ(commands(), (std::map<QString, bool>{{"Demo", true}, {"Second", true}}));

    const auto reset = [&] {
        // Checks that each uninterrupted timing run cleared both networks, before the registration
        // and the commands are put back for the next run.
        EXPECT_EQ(commands(), (std::map<QString, bool>{{"Demo", false}, {"Second", false}}));
        registerWhole();
        restoreCommands();
    };
    killTrials("/deregplugin with commands in two networks", {QStringLiteral("/deregplugin")}, reset,
               [&](int i, QString* seenAs) {
        QString why;
        const Whole w = state(&why);
        const auto left = commands();
        const int kept = int(left.at("Demo")) + int(left.at("Second"));
        SCOPED_TRACE(QStringLiteral("kill %1: %2, commands kept in %3 networks").arg(i).arg(why).arg(kept).toStdString());
        ASSERT_NE(w, Whole::Half);
        // The accepted pairs fix the order of the work: unmarked and registered means no command
        // is gone yet, and unregistered means none is left. So the mark must be there before the
        // first command goes, and the entry may go only after the last.
        if (w == Whole::Registered) {
            EXPECT_EQ(kept, 2);
            *seenAs = QStringLiteral("registered with every command");
        } else if (w == Whole::NotRegistered || w == Whole::NotRegisteredFileLeft) {
            EXPECT_EQ(kept, 0);
            *seenAs = name(w) + QStringLiteral(", no command");
        } else {
            *seenAs = QStringLiteral("registered, deregistration unfinished, commands in %1 of 2 networks").arg(kept);
            // While the mark stands, configure must fail with status 2 and name the command that
            // finishes the job, whether 0, 1 or 2 networks still hold the command.
            const lnstest::Outcome d = session.director({"--network", "Demo", "configure", "Demo/Demo/Floor1/Sorvik"});
            EXPECT_EQ(d.status, 2);
            EXPECT_TRUE(d.err.contains(QStringLiteral("the deregistration of the plug-in 'KT-Sorvik PlugIn' has not "
                                                      "finished; run '%1 /deregplugin' to finish it")
                                           .arg(program)))
                << d.err.toStdString();
            ASSERT_EQ(lnstest::runProgram(QStringLiteral("KT-Sorvik"), {QStringLiteral("/deregplugin")}).status, 0);
            // The finishing run must also remove the activation file, as NotRegisteredFileLeft is
            // not accepted here.
            EXPECT_EQ(state(&why), Whole::NotRegistered) << why.toStdString();
            EXPECT_EQ(commands(), (std::map<QString, bool>{{"Demo", false}, {"Second", false}}));
        }
        // w still holds the state seen right after the kill. In the marked case the finishing run
        // has since removed the registration, so it too needs registering again.
        if (w != Whole::Registered)
            registerWhole();
        restoreCommands();
    });
}

} // namespace
