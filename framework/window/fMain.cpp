#include "framework/window/fMain.h"

#include "common/Twips.h"
#include "framework/ActiveProfile.h"
#include "framework/ProcessState.h"
#include "framework/connection/Connection.h"
#include "framework/window/Centre.h"
#include "framework/window/fProgress.h"

#include <QCloseEvent>

namespace fw {

namespace {

fMain*& theWindow()
{
    static fMain* w = nullptr;
    return w;
}

std::function<void()>& endDevice()
{
    static std::function<void()> hook;
    return hook;
}

fMain::DeviceCommandHandler& deviceCommandHandler()
{
    static fMain::DeviceCommandHandler handler;
    return handler;
}

} // namespace

fMain::fMain()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("fMain"));
    setFixedSize(lns::twipsToPixels(9765), lns::twipsToPixels(8970));
    // Load: the caption is the plug-in name, the window stands in the middle of the screen.
    setWindowTitle(profileConstants().pluginName);
    centreOnScreen(this);
}

fMain::~fMain()
{
    if (theWindow() == this)
        theWindow() = nullptr;
}

fMain* fMain::loaded()
{
    return theWindow();
}

fMain& fMain::instance()
{
    if (!theWindow())
        theWindow() = new fMain();
    return *theWindow();
}

void fMain::setEndDevice(std::function<void()> hook)
{
    endDevice() = std::move(hook);
}

void fMain::setDeviceCommandHandler(DeviceCommandHandler handler)
{
    deviceCommandHandler() = std::move(handler);
}

lns::ObjectServer& fMain::lcaOS() const
{
    return processObjectServer();
}

void fMain::ProcessDeviceCommand(const lns::AppDevice& device, const SupportedCommand& command)
{
    CurrentDevice = device;
    if (deviceCommandHandler())
        deviceCommandHandler()(*this, device, command);
}

bool fMain::closeRequest(bool fromCloseBox)
{
    if (fromCloseBox && processState().DirectorCount > 0) {
        hide();
        return false;
    }
    return true;
}

void fMain::closeEvent(QCloseEvent* event)
{
    if (m_ending) {
        event->accept();
        return;
    }
    event->ignore();
    // With no director left, closing the window ends the plug-in.
    if (closeRequest(event->spontaneous()))
        EndPlugIn();
}

void fMain::EndPlugIn()
{
    if (m_ending)
        return;
    m_ending = true;
    hide();
    CloseConnection();
    if (endDevice()) {
        try {
            endDevice()();
        } catch (...) {
            // The end goes on whatever the profile's hook does.
        }
    }
    fProgress::unload();
    theWindow() = nullptr;
    deleteLater();
    endProcess();
}

} // namespace fw
