#pragma once
#include "framework/PluginTables.h"
#include "framework/engine/ControlArrays.h"
#include "framework/engine/NvCpTable.h"
#include "framework/engine/WindowPage.h"
#include "platform/objectserver/CpPath.h"
#include "platform/objectserver/ObjectServer.h"

#include <QWidget>
#include <functional>
#include <optional>

class QAction;
class QLabel;
class QMenuBar;
class QPushButton;

namespace lns {
class EchLog;
class EchStsBar;
class TabControl;
} // namespace lns

namespace fw {

// The plug-in's one working window. It is loaded hidden when the first
// director object is created, becomes visible only through the director's
// Visible, and its end ends the process (EndPlugIn). It carries the shell every
// device window shares, the profile's pages on its tabs, and the engine over
// the device table: reading, monitoring, editing, Apply and Cancel.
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

    // ---- Device command and reading ----------------------------------------

    // A director's command for an application device, after its object was
    // resolved: drops the previous device's pending edits, checks the resource
    // files, sets the LonMark objects' modes, shows the template, builds the
    // table, reads the values and hands the rows to the profile's binding.
    void ProcessDeviceCommand(const lns::AppDevice& device, const SupportedCommand& command);
    // Tests of the dispatch put their own processing here in place of the engine's.
    using DeviceCommandHandler = std::function<void(fMain&, const lns::AppDevice&, const SupportedCommand&)>;
    static void setDeviceCommandHandler(DeviceCommandHandler handler);

    bool DrfLookUp();
    bool SetDevTemplateLabel();
    bool InitDevice();
    bool EnableNvTextBoxes(bool online);
    bool ReadInitValues();
    // The configuration property a path names on CurrentDevice; no object when
    // none matches or the path cannot be followed (after the error box).
    std::optional<lns::ConfigProperty> FindConfigProperty(const QString& cpPath);

    // The device of the current command and its network variables; released
    // by the close sequence.
    lns::AppDevice CurrentDevice;
    lns::NetworkVariableCollection DeviceNetworkVariables;
    bool ConfiguredOnline = false;
    bool MonitorOn = false;
    bool Modified = false;
    // The display format of the temperature editors: empty metric, "#US" US.
    QString MeasureFormat;

    // The profile's binding list, display mode and copyright label: the last
    // step of every device command.
    void InitUCPTControls(const lns::AppDevice& device, const SupportedCommand& command);
    // The display-mode menu's switch: 0 metric, any other index US. A switch
    // that fails says so and leaves the format and the menu's checks as they were.
    void SetDisplayMode(int index);

    NvCpTable& table() { return m_table; }
    const NvCpTable& table() const { return m_table; }

    // ---- Monitoring -------------------------------------------------------

    bool SetNvMonitoring(bool enable);
    bool SelectStartTab();
    bool SetMonitorDisplayText(NvCpEntry& row, const QVariant& value);
    void NvUpdateEvent(long tag, const QVariant& value);
    void NvUpdateErrorEvent(long tag);
    void RepaintEvent();

    // ---- Editing, Apply, Cancel, commands ----------------------------------

    void cmdApply_Click();
    void cmdCancel_Click();
    void mnuExit_Click();
    void Command1_Click();   // Write File
    void Command2_Click();   // Read File
    void Command3_Click(int index);   // Import Tab: sensor table index + 1
    void Command4_Click(int index);   // Export Tab
    // Ends the editing of the focused editor as leaving its field would.
    void endFocusedEdit();
    // Makes a control's KeyPress reach the window's one edit handler.
    void connectEditHandler(QObject* control);

    // ---- The shell's controls ----------------------------------------------

    QLabel* lblDeviceTemplate() const { return m_lblDeviceTemplate; }
    QLabel* lblCopyright() const { return m_lblCopyright; }
    lns::TabControl* tabData() const { return m_tabData; }
    QPushButton* cmdApply() const { return m_cmdApply; }
    QPushButton* cmdCancel() const { return m_cmdCancel; }
    // Write File and Read File; nullptr in a window without a store.
    QPushButton* Command1() const { return m_command1; }
    QPushButton* Command2() const { return m_command2; }
    lns::EchLog* EchLog() const { return m_echLog; }
    lns::EchStsBar* EchStsBar() const { return m_echStsBar; }
    QObject* XPrinter1() const { return m_xprinter1; }
    QObject* XPrinter2() const { return m_xprinter2; }
    QMenuBar* menuBar() const { return m_menuBar; }
    QAction* mnuClearLog() const { return m_mnuClearLog; }
    QAction* mnuSaveLog() const { return m_mnuSaveLog; }
    QAction* mnuSaveLogAs() const { return m_mnuSaveLogAs; }
    QAction* smnuMonitor(int index) const { return m_smnuMonitor[index]; }
    // The display-mode items; nullptr where the menu has none.
    QAction* smnuMeasurement(int index) const { return m_smnuMeasurement[index]; }
    QAction* mnuExit() const { return m_mnuExit; }

    // The pages' controls by array name and index (a single control: index -1
    // is not used; it is found by name with index 0).
    const ControlArrays& controls() const { return m_controls; }
    QObject* control(const QString& array, int index) const { return m_controls.at(array, index); }

public Q_SLOTS:
    // SetDevice of XPrinter1 and XPrinter2: the device identification and the
    // folder the file dialogs open in.
    void XPrinter_SetDevice(QString& Device, QString& InitDir);

protected:
    void closeEvent(QCloseEvent* event) override;

private Q_SLOTS:
    void controlKeyPress(short& KeyAscii);
    void controlKeyPressValue(short value);

private:
    fMain();
    ~fMain() override;

    void processDeviceCommand(const lns::AppDevice& device, const SupportedCommand& command);
    void buildShell();
    void buildMenu();
    void placePages();
    QWidget* placeControl(QWidget* page, const PagePlacement& placement);
    void connectObjectServerEvents();
    void dropPendingEdits();
    void clearStaleValues();
    void showDisplayMode();
    void InitNvCpTable();
    lns::NetworkVariable nvOfRow(const NvCpEntry& row) const;
    // Reads the NVs of the table's NV rows together, ahead of the rows'
    // own look-ups (nvOfRow), which then read nothing more.
    void readNvsOfRows() const;
    // The current device's property look-up, taken at its first use.
    lns::ConfigPropertyFinder& cpFinder();
    // Reads the properties the table's property boxes show together, ahead
    // of the rows' own look-ups (FindConfigProperty), which then read
    // nothing more.
    void readCpsOfRows();
    void markModified();
    void setModified(bool modified);
    void holdRowNv(const NvCpEntry& row, bool hold);
    void editRow(QObject* sender);
    void withSensorTable(int index, const char* command);
    lns::System currentSystem() const;

    NvCpTable m_table;
    ControlArrays m_controls;
    // The current device's property look-up, taken anew at every device command.
    std::optional<lns::ConfigPropertyFinder> m_cpFinder;
    // Whether DeviceNetworkVariables holds the NVs of the current device.
    bool m_nvsOfCurrentDevice = false;
    bool m_ending = false;
    // The caption before the display format, taken at the first binding.
    QString m_captionBase;

    QWidget* m_client = nullptr;
    QMenuBar* m_menuBar = nullptr;
    QLabel* m_lblDeviceTemplate = nullptr;
    QLabel* m_lblCopyright = nullptr;
    lns::TabControl* m_tabData = nullptr;
    QPushButton* m_cmdApply = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    QPushButton* m_command1 = nullptr;
    QPushButton* m_command2 = nullptr;
    lns::EchLog* m_echLog = nullptr;
    lns::EchStsBar* m_echStsBar = nullptr;
    QObject* m_xprinter1 = nullptr;
    QObject* m_xprinter2 = nullptr;
    QAction* m_mnuClearLog = nullptr;
    QAction* m_mnuSaveLog = nullptr;
    QAction* m_mnuSaveLogAs = nullptr;
    QAction* m_smnuMonitor[2] = {};
    QAction* m_smnuMeasurement[2] = {};
    QAction* m_mnuExit = nullptr;
};

} // namespace fw
