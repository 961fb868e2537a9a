#include "support/PluginProcess.h"

#include "framework/ActiveProfile.h"
#include "framework/ProcessState.h"
#include "framework/window/fMain.h"
#include "framework/window/fProgress.h"
#include "support/TestProfile.h"

#include <QCoreApplication>
#include <QEvent>

namespace lnstest {

PluginProcess::PluginProcess() : PluginProcess(testProfileConstants()) {}

PluginProcess::PluginProcess(const fw::ProfileConstants& constants) : m_constants(constants)
{
    fw::setProfileConstants(&m_constants);
    fw::resetProcessState();
    fw::setProcessEnd([this] { ++m_ended; });
}

PluginProcess::~PluginProcess()
{
    if (fw::fMain* window = fw::fMain::loaded())
        window->EndPlugIn();
    fw::fProgress::unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fw::setProcessEnd({});
    fw::resetProcessState();
}

} // namespace lnstest
