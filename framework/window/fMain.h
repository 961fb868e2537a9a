#pragma once
#include "framework/PluginTables.h"
#include "platform/objectserver/ObjectServer.h"

#include <QWidget>
#include <functional>

namespace fw {

// The plug-in's one working window. It is loaded hidden when the first
// director object is created, becomes visible only through the director's
// Visible, and its end ends the process (EndPlugIn). The device window's shell
// and engine grow on this class.
class fMain final : public QWidget {
    Q_OBJECT
public:
    // The loaded window, or none.
    static fMain* loaded();
    // The window, loaded hidden (centred, caption = the plug-in name) on first use.
    static fMain& instance();

    // Border style 1: fixed single, which refuses Height and Width puts.
    int BorderStyle() const { return 1; }

    // Hides the window, closes the device, system, network and Object Server,
    // calls the profile's end hook, unloads every window and ends the process.
    // Errors of every step are ignored; a second call does nothing.
    void EndPlugIn();

    // Whether a close request lets the window go. One from the close box while
    // directors remain only hides the window.
    bool closeRequest(bool fromCloseBox);

    // The window's Object Server control: the one the process holds.
    lns::ObjectServer& lcaOS() const;

    // A director's command for an application device, after its object was
    // resolved: the device becomes CurrentDevice, then the device window's
    // engine does the rest (it installs itself with setDeviceCommandHandler).
    void ProcessDeviceCommand(const lns::AppDevice& device, const SupportedCommand& command);
    using DeviceCommandHandler = std::function<void(fMain&, const lns::AppDevice&, const SupportedCommand&)>;
    static void setDeviceCommandHandler(DeviceCommandHandler handler);

    // The device of the current command and its network variables; released
    // by the close sequence.
    lns::AppDevice CurrentDevice;
    lns::NetworkVariableCollection DeviceNetworkVariables;

    // The profile's end hook (EndDevice), called by EndPlugIn.
    static void setEndDevice(std::function<void()> hook);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    fMain();
    ~fMain() override;

    bool m_ending = false;
};

} // namespace fw
