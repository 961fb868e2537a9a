/*
 * Gives each test a plug-in process state of its own: the constructor installs the data folder,
 * profile and hooks, and the destructor takes them down again.
 */
#include "support/PluginProcess.h"

#include "framework/ActiveProfile.h"
#include "framework/ProcessState.h"
#include "framework/window/fMain.h"
#include "framework/window/fProgress.h"
#include "framework/engine/DeviceProfile.h"
#include "support/TestDeviceProfile.h"
#include "support/TestProfile.h"

#include <QCoreApplication>
#include <QEvent>

namespace lnstest {

PluginProcess::PluginProcess() : PluginProcess(testProfileConstants()) {}

PluginProcess::PluginProcess(const fw::ProfileConstants& constants)
    : m_previousDataHome(qgetenv("XDG_DATA_HOME")), m_constants(constants)
{
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    fw::setProfileConstants(&m_constants);
    fw::setDeviceProfile(&testDeviceProfile());
    testProfileHooks() = TestProfileHooks();
    fw::resetProcessState();
    // Ending the process is only counted. The handler captures this object, so the destructor has
    // to replace it.
    fw::setProcessEnd([this] { ++m_ended; });
}

PluginProcess::~PluginProcess()
{
    // The window is ended while its profile and hooks are still installed.
    if (fw::fMain* window = fw::fMain::loaded())
        window->EndPlugIn();
    fw::fProgress::unload();
    // Runs pending deleteLater() deletions now, before the profile they may use is removed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fw::setProcessEnd({});
    fw::setDeviceProfile(nullptr);
    testProfileHooks() = TestProfileHooks();
    fw::resetProcessState();
    qputenv("XDG_DATA_HOME", m_previousDataHome);
}

} // namespace lnstest
