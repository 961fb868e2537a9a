/*
 * Keeps the process's single main window from its creation on first use to the end of the process.
 * Object Server events and device commands enter here and go on to the engine's methods, commands
 * by way of a replaceable handler. Closing either hides the window or runs the one-time end
 * sequence, guarded by m_ending.
 */
#include "framework/window/fMain.h"

#include "framework/ActiveProfile.h"
#include "framework/ProcessState.h"
#include "framework/connection/Connection.h"
#include "framework/engine/DeviceProfile.h"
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

fMain::DeviceCommandHandler& deviceCommandHandler()
{
    // Empty until set; an empty handler leaves commands to the engine.
    static fMain::DeviceCommandHandler handler;
    return handler;
}

} // namespace

fMain::fMain()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("fMain"));
    buildShell();
    placePages();
    connectObjectServerEvents();
    // Load: the caption is the plug-in name, the window stands in the middle of the screen.
    setWindowTitle(profileConstants().pluginName);
    centreOnScreen(this);
}

fMain::~fMain()
{
    // EndPlugIn clears the pointer before deletion, so by now it may already be null or name
    // another window.
    if (theWindow() == this)
        theWindow() = nullptr;
}

fMain* fMain::loaded()
{
    return theWindow();
}

fMain& fMain::instance()
{
    // The pointer is set only after the constructor returns; calling instance() from within it
    // would build a second window.
    if (!theWindow())
        theWindow() = new fMain();
    return *theWindow();
}

void fMain::setDeviceCommandHandler(DeviceCommandHandler handler)
{
    deviceCommandHandler() = std::move(handler);
}

lns::ObjectServer& fMain::lcaOS() const
{
    return processObjectServer();
}

lns::System fMain::currentSystem() const
{
    return processState().CurrentSystem;
}

void fMain::connectObjectServerEvents()
{
    lns::ObjectServer& os = lcaOS();
    connect(&os, &lns::ObjectServer::NvUpdateEvent, this,
            [this](long tag, const QVariant& value, const lns::NetworkVariable&) { NvUpdateEvent(tag, value); });
    connect(&os, &lns::ObjectServer::NvUpdateErrorEvent, this, [this](long tag, long) { NvUpdateErrorEvent(tag); });
    connect(&os, &lns::ObjectServer::RepaintEvent, this, [this] { RepaintEvent(); });
}

void fMain::ProcessDeviceCommand(const lns::AppDevice& device, const SupportedCommand& command)
{
    if (deviceCommandHandler()) {
        // The engine's own path sets this itself, after dropping the previous device's edits.
        CurrentDevice = device;
        deviceCommandHandler()(*this, device, command);
        return;
    }
    processDeviceCommand(device, command);
}

bool fMain::closeRequest(bool fromCloseBox)
{
    // With two directors, the close box hides the window and gives false; a close() from code
    // gives true.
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
    // Set before the teardown, so that a nested call returns at once and a close event is simply
    // accepted.
    m_ending = true;
    hide();
    CloseConnection();
    if (const auto& endDevice = deviceProfile().endDevice) {
        try {
            endDevice();
        } catch (...) {
            // The end goes on whatever the profile's hook does.
        }
    }
    fProgress::unload();
    // Deletion waits for the event loop; loaded() must not return the dying window meanwhile.
    theWindow() = nullptr;
    deleteLater();
    endProcess();
}

} // namespace fw
