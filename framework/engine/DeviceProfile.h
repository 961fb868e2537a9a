#pragma once
// What a device profile gives the device window besides its constants: the
// rows of its device table, the window's shell and pages, its binding list and
// its hooks. The framework owns every loop over the table and every window
// procedure; a profile is data, and says where it differs by a setting.
#include "common/PropertyBag.h"
#include "framework/PluginTables.h"
#include "framework/engine/BindingList.h"
#include "framework/engine/NvCpTable.h"
#include "framework/engine/ShellLayout.h"
#include "framework/engine/WindowPage.h"

#include <QVector>
#include <functional>
#include <optional>

class QWidget;

namespace lns {
class AppDevice;
}

namespace fw {

class fMain;

// How the window answers a value it cannot read.
enum class ReadFailurePolicy {
    // The Abort/Retry/Ignore box of the procedure, for every failure.
    AskEachTime,
    // "?" in the value's box and one error line in the log; no box.
    MarkAndLog,
};

// The sensor tables that Import Tab and Export Tab act on: Command3(i) and
// Command4(i) use element firstIndex + i of `array` (or the single control
// named `array` followed by that number).
struct SensorTables {
    QString array = QStringLiteral("UCPTSensorTab");
    int firstIndex = 1;
};

struct DeviceProfile {
    // The table builder's rows, in row order (InitNvCpTable): called at every
    // device command. An LnsError it raises reaches InitDevice's error box.
    std::function<QVector<RowSpec>()> rows;

    ShellLayout shell;
    // The window pages, placed on the tabs whose captions they name.
    QVector<WindowPage> pages;
    // Controls of the window outside the tab control (the device image, the
    // maker's logo), in twips from the window's client area.
    QVector<PagePlacement> windowControls;

    // Makes a control of a class the framework does not build itself (an
    // editor, "Pelmark.XPrinter") on the given parent, with the design-time
    // properties the window stores for it; nullptr when unknown.
    std::function<QWidget*(const QString& className, QWidget* parent, const lns::PropertyBag& design)> createControl;

    // InitUCPTControls: run in order at every device command, after the
    // display mode and before the copyright label.
    QVector<Binding> bindings;
    // A binding the list cannot express (the test profile's probes): runs
    // after the list, before the copyright label.
    std::function<void(fMain& window, const lns::AppDevice& device, const SupportedCommand& command)> bind;

    // The display-mode menu's switch; no value: the window has none.
    std::optional<DisplayMode> displayMode;
    // Replaces the engine's display-mode switch (tests): the menu's entry index.
    std::function<void(fMain& window, int index)> setDisplayMode;

    SensorTables sensorTables;
    ReadFailurePolicy readFailure = ReadFailurePolicy::AskEachTime;

    // EndDevice: called by EndPlugIn before the window goes; none: no call.
    std::function<void()> endDevice;

    // Whether the resource files the devices need are in the resource
    // catalog. No hook: they count as present.
    std::function<bool()> checkResourceFiles;
};

// The one profile this program serves; an empty profile until one is set.
void setDeviceProfile(const DeviceProfile* profile);
const DeviceProfile& deviceProfile();

} // namespace fw
