// A plug-in whose window is hidden shows real message boxes and file dialogs
// while it serves a director's command; the test closes each through Qt
// inside the plug-in process (common/DialogAnswers.h). Whichever way a dialog
// closes, the command answers with its own result, the director releases its
// object, and no plug-in process is left behind.
#include "ProgramEndToEnd.h"

#include <QDBusConnectionInterface>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

#include <csignal>

namespace {

using lnstest::Outcome;
using lnstest::ProgramSession;

const lnstest::EndToEndProgram Varnel = lnstest::demoProgram(QStringLiteral("KT-Varnel"), QStringLiteral("Keller/Varnel"));
const lnstest::EndToEndProgram Sorvik = lnstest::demoProgram(QStringLiteral("KT-Sorvik"), QStringLiteral("Floor1/Sorvik"));

// What the director wrote on stderr, one line each.
QStringList lines(const QString& text)
{
    QStringList all = text.split(QLatin1Char('\n'));
    all.removeAll(QString());
    return all;
}

// Lines as one text, for the failure messages.
std::string joined(const QStringList& lines)
{
    return lines.join(QLatin1Char('\n')).toStdString();
}

QString writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    f.write(content);
    return path;
}

// A meter-interface interface file with the given program-ID line.
QString writeMeterXif(const QString& path, const QByteArray& idLine)
{
    return writeFile(path, "File: meter.xif\r\nMeter interface\r\nOne block\r\n" + idLine
                               + "\r\nNV 0 nviRequest input SNVT_obj_request \"0\"\r\nOBJ 0 NodeObject 0\r\n");
}

class HiddenWindowDialogs : public ::testing::Test {
protected:
    explicit HiddenWindowDialogs(const lnstest::EndToEndProgram& program) : session(program) {}

    void SetUp() override
    {
        session.setUp();
        if (HasFatalFailure())
            return;
        // A plug-in the bus starts ends by its lifetime rules only: one started
        // for a stray call would wait for an object far longer than any test.
        session.setPluginEnvironment({{QStringLiteral("LNS_PLUGIN_OBJECT_WAIT_MS"), QStringLiteral("600000")}});
    }

    // Whatever a failed step left, no plug-in outlives the test.
    void TearDown() override
    {
        if (!session.pluginProcesses().isEmpty())
            session.noPluginLeft();
    }

    struct Case {
        const char* name;
        QStringList answers;
        int status;
        QString directorSaid;   // the director's whole stderr: the command's own result
        QStringList shown;      // the dialogs the plug-in showed, with the answers they took
    };

    void expect(const Case& c, const QStringList& args)
    {
        session.answerDialogs(c.answers);
        const Outcome r = session.director(args);
        EXPECT_EQ(r.status, c.status) << c.name << ": " << r.err.toStdString();
        EXPECT_EQ(joined(lines(r.err)), joined(lines(c.directorSaid))) << c.name;
        EXPECT_EQ(joined(session.dialogsShown()), joined(c.shown)) << c.name;
        EXPECT_TRUE(session.noPluginLeft()) << c.name;
    }

    QString at(const QString& relative) const { return session.root.file(relative); }
    QString run(const QStringList& args) const { return lnstest::runProgram(QStringLiteral("lns"), args).out; }

    ProgramSession session;
};

class MeterInterfaceDialogs : public HiddenWindowDialogs {
protected:
    MeterInterfaceDialogs() : HiddenWindowDialogs(Varnel) {}
};

class SensorModuleDialogs : public HiddenWindowDialogs {
protected:
    SensorModuleDialogs() : HiddenWindowDialogs(Sorvik) {}
};

// Command 50 in networks without a meter template: the search of the system
// folder finds only a file in lower-case digits, which is no file of the
// family, so the plug-in asks for the interface file in the real dialog, and
// reports a failure in a real box.
TEST_F(MeterInterfaceDialogs, RegistrationWithTheInterfaceFileDialog)
{
    ASSERT_FALSE(writeMeterXif(at("Import/meter-lower.xif"), "9c:4b:72:05:3d:0a:04:81").isEmpty());
    const QString picked = writeMeterXif(at("Picked/meter.xif"), "9C:4B:72:05:3D:0A:04:81");
    ASSERT_FALSE(picked.isEmpty());
    const QString dialog = QStringLiteral("file\tLocate the XIF file with Program ID 9C4B72053D0A048A\t");
    const QString failureBox = QStringLiteral("box\tKT-Varnel Plug-in\t\\nUnable to find XIF file / create a template.\t");
    const QString failed = QStringLiteral("20000 KT-Varnel PlugIn: Unable to register Supported Commands");
    const QString app = QStringLiteral("template\tKT-Varnel\tTALV Linwave GmbH Configure\tKT_Varnel.LNSPlugInAPI\t13\t7\t-");

    const Case cases[] = {
        {"chosen", {"choose " + picked}, 0, "", {dialog + "choose " + picked}},
        {"cancelled", {"cancel", "Ok"}, 1, failed, {dialog + "cancel", failureBox + "Ok"}},
        {"both closed by their close boxes", {"close", "close"}, 1, failed, {dialog + "close", failureBox + "close"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString network = QStringLiteral("Bare%1").arg(++n);
        ASSERT_EQ(lnstest::runProgram("lns", {"net", "create", network}).status, 0);
        expect(c, {"--network", network, "register"});
        const bool registered = c.status == 0;
        EXPECT_EQ(run({"templates", network}).contains("KT-Varnel\t9C4B72053D0A0481"), registered) << c.name;
        EXPECT_EQ(run({"apps", network}).contains(app), registered) << c.name;
    }
}

// The resource catalog cannot be opened: registration's box and the device
// command's question, each while the window is hidden.
TEST_F(SensorModuleDialogs, ResourceCatalogBoxAndQuestion)
{
    ASSERT_FALSE(writeFile(at("Types/catalog.index"), "no catalog index\n").isEmpty());
    const QString catalogBox =
        QStringLiteral("box\tKT-Sorvik\tUnable to add the resources listed in the ResourceTable to the catalog\t");
    const QString question = QStringLiteral(
        "box\tKT-Sorvik\tThe resource files required for this device are not present on this computer. Browsing "
        "and data formating capabilities might be restricted to standard types and standard functional profile "
        "templates. Do you want to continue?\t");
    const QString failed = QStringLiteral("20000 KT-Sorvik PlugIn: Unable to register Supported Commands");

    const Case registration[] = {
        {"ignored", {"Ignore"}, 0, "", {catalogBox + "Ignore"}},
        {"retried, then ignored", {"Retry", "Ignore"}, 0, "", {catalogBox + "Retry", catalogBox + "Ignore"}},
        {"aborted", {"Abort"}, 1, failed, {catalogBox + "Abort"}},
        {"closed by its close box", {"close"}, 1, failed, {catalogBox + "close"}},
    };
    for (const Case& c : registration)
        expect(c, {"--network", "Demo", "register"});

    const Case configure[] = {
        {"going on", {"Yes"}, 0, "", {question + "Yes"}},
        {"stopping", {"No"}, 0, "", {question + "No"}},
        {"closed by its close box", {"close"}, 0, "", {question + "close"}},
    };
    for (const Case& c : configure)
        expect(c, {"--network", "Demo", "configure", "Demo/Demo/Floor1/Sorvik"});
}

// A device that lacks one of its configuration properties: reading the
// values fails in the procedure's Abort/Retry/Ignore box.
TEST_F(SensorModuleDialogs, ErrorBoxDuringTheDeviceCommand)
{
    QFile demo(QStringLiteral(LNS_SOURCE_DIR "/platform/demo/KT-Sorvik.json"));
    ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
    QJsonObject description = QJsonDocument::fromJson(demo.readAll()).object();
    QJsonArray properties = description.value(QStringLiteral("configProperties")).toArray();
    properties.removeFirst();
    description.insert(QStringLiteral("configProperties"), properties);
    const QString lacking = writeFile(at("lacking.json"), QJsonDocument(description).toJson());
    ASSERT_EQ(lnstest::runProgram("lns", {"device", "add", "Demo", "Floor2/Lacking", "--description", lacking}).status, 0);
    const QString box = QStringLiteral("box\tfMain ReadInitValues\tObject variable or With block variable not set\t");

    const Case cases[] = {
        {"ignored", {"Ignore"}, 0, "", {box + "Ignore"}},
        {"retried, then ignored", {"Retry", "Ignore"}, 0, "", {box + "Retry", box + "Ignore"}},
        {"aborted", {"Abort"}, 0, "", {box + "Abort"}},
        {"closed by its close box", {"close"}, 0, "", {box + "close"}},
    };
    for (const Case& c : cases)
        expect(c, {"--network", "Demo", "configure", "Demo/Demo/Floor2/Lacking"});
}

// The plug-in is killed while its dialog is open: the director reports the
// command's failure once, and its release has the bus start no plug-in.
TEST_F(MeterInterfaceDialogs, APlugInGoneDuringItsCommandIsOneFailure)
{
    ASSERT_EQ(lnstest::runProgram("lns", {"net", "create", "Bare"}).status, 0);
    session.answerDialogs({"keep"});
    QProcess director;
    director.start(lnstest::builtProgram(QStringLiteral("lns")),
                   {QStringLiteral("director"), Varnel.pluginName, QStringLiteral("--network"), QStringLiteral("Bare"),
                    QStringLiteral("register")});
    ASSERT_TRUE(ProgramSession::waitUntil([&] { return !session.dialogsShown().isEmpty(); }));
    const QList<qint64> running = session.pluginProcesses();
    ASSERT_EQ(running.size(), 1);
    ::kill(pid_t(running.front()), SIGKILL);
    ASSERT_TRUE(director.waitForFinished(60000));
    const QStringList said = lines(QString::fromUtf8(director.readAllStandardError()));
    EXPECT_EQ(director.exitCode(), 1);
    ASSERT_EQ(said.size(), 1) << said.join('\n').toStdString();
    EXPECT_TRUE(said.front().startsWith(QStringLiteral("lns: SendCommand: "))) << said.front().toStdString();
    EXPECT_TRUE(session.noPluginLeft());
}

// A director started on a command whose dialog stays open, and the number
// of the plug-in process that shows it.
struct WaitingDirector {
    QProcess process;
    qint64 plugin = 0;
};

void startWaitingOnADialog(ProgramSession& session, WaitingDirector& director, const QStringList& args)
{
    session.answerDialogs({"keep"});
    director.process.start(lnstest::builtProgram(QStringLiteral("lns")),
                           QStringList{QStringLiteral("director"), session.program.pluginName} + args);
    ASSERT_TRUE(ProgramSession::waitUntil([&] { return !session.dialogsShown().isEmpty(); }));
    const QList<qint64> running = session.pluginProcesses();
    ASSERT_EQ(running.size(), 1);
    director.plugin = running.front();
}

// The session bus is killed while the director waits on a command whose file
// dialog stays open: the director ends at once with one line naming what it
// left. The plug-in, its bus gone, keeps its dialog until it is answered, as
// the line says; the test ends it.
TEST_F(MeterInterfaceDialogs, TheBusGoneUnderAWaitingDirectorEndsItWithOneLine)
{
    ASSERT_EQ(lnstest::runProgram("lns", {"net", "create", "Bare"}).status, 0);
    WaitingDirector director;
    startWaitingOnADialog(session, director, {"--network", "Bare", "register"});
    if (HasFatalFailure())
        return;
    session.bus.stop();
    const bool ended = director.process.waitForFinished(10000);
    ::kill(pid_t(director.plugin), SIGKILL);
    ASSERT_TRUE(ended) << "the director still waits";
    const QStringList said = lines(QString::fromUtf8(director.process.readAllStandardError()));
    EXPECT_EQ(director.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(director.process.exitCode(), 1);
    EXPECT_EQ(joined(said), QStringLiteral("lns: SendCommand: the session bus went away; the plug-in (process %1) was "
                                           "left as it is, with the object")
                                .arg(director.plugin)
                                .toStdString());
}

// SIGTERM or SIGINT while the plug-in shows an error box of the device command
// (a device of another model): the director ends within two seconds with one
// line, and ends the plug-in that cannot answer, so none is left.
TEST_F(SensorModuleDialogs, ADirectorToldToEndWithABoxOpenEndsWithinTwoSeconds)
{
    ASSERT_EQ(lnstest::runProgram("lns", {"device", "add", "Demo", "Floor1/Mendra", "--description",
                                          QStringLiteral(LNS_SOURCE_DIR "/platform/demo/KT-Mendra.json")})
                  .status,
              0);
    for (const int signal : {SIGTERM, SIGINT}) {
        const std::string name = signal == SIGTERM ? "SIGTERM" : "SIGINT";
        WaitingDirector director;
        startWaitingOnADialog(session, director, {"--network", "Demo", "--show", "configure", "Demo/Demo/Floor1/Mendra"});
        if (HasFatalFailure())
            return;
        EXPECT_EQ(joined(session.dialogsShown()), "box\tKT-Sorvik\tObject not found\tkeep") << name;
        QElapsedTimer sinceSignal;
        sinceSignal.start();
        ::kill(pid_t(director.process.processId()), signal);
        ASSERT_TRUE(director.process.waitForFinished(10000)) << name << ": the director still waits";
        EXPECT_LT(sinceSignal.elapsed(), 2000) << name;
        const QStringList said = lines(QString::fromUtf8(director.process.readAllStandardError()));
        EXPECT_EQ(director.process.exitCode(), 1) << name;
        EXPECT_EQ(joined(said), QStringLiteral("lns: SendCommand: ended by %1; the plug-in did not answer in time; its "
                                               "process %2 was ended, the object with it")
                                    .arg(QString::fromStdString(name))
                                    .arg(director.plugin)
                                    .toStdString());
        EXPECT_TRUE(session.noPluginLeft()) << name;
    }
}

} // namespace
