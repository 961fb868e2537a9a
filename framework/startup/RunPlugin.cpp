#include "framework/startup/RunPlugin.h"

#include "framework/ActiveProfile.h"
#include "framework/ProcessState.h"
#include "framework/api/LNSPlugInAPI.h"
#include "framework/registration/InstallCommandRegistration.h"
#include "framework/startup/CommandLine.h"
#include "framework/startup/DeregisterPlugIn.h"
#include "framework/startup/UnusedFonts.h"
#include "framework/startup/WindowApplication.h"
#include "framework/window/fMain.h"
#include "framework/window/fRegisterPlugIn.h"
#include "platform/automation/AutomationError.h"
#include "platform/automation/AutomationServer.h"
#include "platform/automation/BusTypes.h"
#include "platform/automation/ServerRegistration.h"
#include "platform/root/SqlitePages.h"

#include <QApplication>
#include <QDBusConnection>
#include <QTextStream>

namespace fw {

namespace {

int failWith(const QString& message)
{
    QTextStream(stderr) << message << '\n';
    return 1;
}

int exitStatus(const RegistrationResult& result)
{
    return result.ok ? 0 : failWith(result.message);
}

// "/regserver" and "/unregserver", handled before Main.
int serverRegistration(bool add)
{
    const ProfileConstants& c = profileConstants();
    QString why;
    const bool ok = add ? lns::registerServer(c.progId, QCoreApplication::applicationFilePath(), &why)
                        : lns::unregisterServer(c.progId, &why);
    return ok ? 0 : failWith(why);
}

// The plug-in ends by its own rules only (its last director gone, its bus
// gone, its shown window closed, its registration dialog closed), never
// because the last visible window closed: with the device window hidden that
// is a message box, a file dialog or the progress window of a command, and
// the command has still to answer its director.
void keepRunningWithoutWindows(QApplication& app)
{
    app.setQuitOnLastWindowClosed(false);
}

} // namespace

int objectWaitMs()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("LNS_PLUGIN_OBJECT_WAIT_MS", &ok);
    return ok && ms > 0 ? ms : defaultObjectWaitMs;
}

void endUnlessWindowShown()
{
    fMain* window = fMain::loaded();
    if (!window)
        endProcess();
    else if (!window->isVisible())
        window->EndPlugIn();
}

namespace {

// Started by the bus: serve directors until the plug-in ends.
int serveDirectors(QApplication& app)
{
    // An object loads the device window: until one is made, nothing is shown.
    bool objectMade = false;
    lns::AutomationServer server(lns::busNameForProgId(profileConstants().progId), [&objectMade] {
        objectMade = true;
        return createLNSPlugInAPI();
    });
    QString why;
    if (!server.start(QDBusConnection::sessionBus(), &why))
        return failWith(why);
    // The bus name goes the moment the plug-in decides to end: a director
    // arriving after that has the bus start a new plug-in instead of
    // reaching one that no longer answers.
    setProcessEnd([&server] {
        server.giveUpName();
        QCoreApplication::exit(0);
    });
    // Without its bus no director can reach the plug-in again, and the server
    // has released every object: a hidden window ends now, a shown one ends
    // when the user closes it.
    QObject::connect(&server, &lns::AutomationServer::busLost, &endUnlessWindowShown);
    // Started for a call that asks for no object, nobody would ever end it.
    QObject::connect(&server, &lns::AutomationServer::noObjectAsked, &endUnlessWindowShown);
    server.expectObjectWithin(objectWaitMs());
    const int status = app.exec();
    // Every reply given, the last release's among them, is out before the process ends.
    server.finish();
    if (!objectMade)
        dropUnusedFontConfiguration();
    return status;
}

// Declared after the application object: the process's Object Server goes first.
struct ObjectServerRelease {
    ObjectServerRelease() = default;
    ObjectServerRelease(const ObjectServerRelease&) = delete;
    ObjectServerRelease& operator=(const ObjectServerRelease&) = delete;
    ~ObjectServerRelease() { releaseProcessObjectServer(); }
};

} // namespace

int Main(const QStringList& arguments)
{
    processState().SilentTemplateRemoval = false;
    const StartForm form = parseCommandLine(arguments);
    try {
        switch (form.kind) {
        case StartForm::Register:
            return exitStatus(RegisterPlugIn(false));
        case StartForm::Deregister:
            processState().SilentTemplateRemoval = form.silentTemplateRemoval;
            return exitStatus(DeregisterPlugIn(form.mode, false));
        case StartForm::Dialog:
            break;
        default:
            return 0;
        }
    } catch (const lns::LnsError& error) {
        return failWith(lns::automationErrorText(error));
    }
    fRegisterPlugIn::load().show();
    return -1;
}

int runPlugin(int argc, char** argv, const ProfileConstants& constants)
{
    lns::buildTypeTableBeforeTheBus();
    lns::takeSqlitePagesAsRead();
    setProfileConstants(&constants);
    installSupportedCommandRegistration();
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const StartForm form = parseCommandLine(arguments);
    switch (form.kind) {
    case StartForm::RegServer:
    case StartForm::UnregServer: {
        QCoreApplication app(argc, argv);
        const ObjectServerRelease release;
        return serverRegistration(form.kind == StartForm::RegServer);
    }
    case StartForm::ServeBus: {
        const auto app = openWindowApplication(argc, argv, constants.applicationTitle);
        keepRunningWithoutWindows(*app);
        const ObjectServerRelease release;
        return serveDirectors(*app);
    }
    case StartForm::Register:
    case StartForm::Deregister: {
        // The switch forms need no display and make no window.
        QCoreApplication app(argc, argv);
        const ObjectServerRelease release;
        return Main(arguments);
    }
    case StartForm::Dialog:
        break;
    }
    const auto app = openWindowApplication(argc, argv, constants.applicationTitle);
    keepRunningWithoutWindows(*app);
    const ObjectServerRelease release;
    setProcessEnd([] { QCoreApplication::exit(0); });
    const int status = Main(arguments);
    return status >= 0 ? status : app->exec();
}

} // namespace fw
