// The floor of KT-Sorvik's peak memory: a process that builds the same window
// (the shell and every page's widgets) and shows it, without a bus, a network
// or a device command, then waits until it is told to end (SIGTERM or
// SIGINT). bench/sorvik-peak-memory measures it beside the plug-in.
#include "framework/ActiveProfile.h"
#include "framework/PluginTables.h"
#include "framework/ProcessState.h"
#include "framework/window/fMain.h"
#include "profiles/sorvik/SorvikConstants.h"
#include "profiles/sorvik/SorvikProfile.h"

#include <QApplication>
#include <QTimer>
#include <atomic>
#include <csignal>

namespace {
std::atomic<bool> told{false};
void tell(int) { told = true; }
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    fw::setProfileConstants(&sorvik::constants());
    fw::setDeviceProfile(&sorvik::deviceProfile());
    fw::setProcessEnd([] { QCoreApplication::exit(0); });
    std::signal(SIGTERM, tell);
    std::signal(SIGINT, tell);
    fw::FillSupportedCommands();
    fw::fMain::instance().show();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [] {
        if (told)
            QCoreApplication::exit(0);
    });
    poll.start(50);
    return app.exec();
}
