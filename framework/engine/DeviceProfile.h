#pragma once
// What a device profile gives the device window besides its constants: the
// rows of its device table, its window pages, its binding and its hooks. The
// framework owns every loop over the table; a profile is data plus these hooks.
#include "framework/PluginTables.h"
#include "framework/engine/NvCpTable.h"
#include "framework/engine/WindowPage.h"

#include <QVector>
#include <functional>

class QWidget;

namespace lns {
class AppDevice;
}

namespace fw {

class fMain;

struct DeviceProfile {
    // The table builder's rows, in row order (InitNvCpTable): called at every
    // device command. An LnsError it raises reaches InitDevice's error box.
    std::function<QVector<RowSpec>()> rows;

    // The window pages, placed on the tabs whose captions they name.
    QVector<WindowPage> pages;
    // Controls of the window outside the tab control (the device image, the
    // maker's logo), in twips from the window's client area.
    QVector<PagePlacement> windowControls;

    // Makes a control of a class the framework does not build itself (an
    // editor, "Pelmark.XPrinter") on the given parent; nullptr when unknown.
    std::function<QWidget*(const QString& className, QWidget* parent)> createControl;

    // InitUCPTControls: moves rows onto their editors, registers editors with
    // XPrinter1, sets the caption and the copyright label. Last step of every
    // device command.
    std::function<void(fMain& window, const lns::AppDevice& device, const SupportedCommand& command)> bind;

    // EndDevice: called by EndPlugIn before the window goes.
    std::function<void()> endDevice;

    // SetDisplayMode: the display-mode menu's entry index (0 metric, 1 US).
    // The profile sets the window's MeasureFormat itself.
    std::function<void(fMain& window, int index)> setDisplayMode;

    // Whether the resource files the devices need are in the resource
    // catalog. No hook: they count as present.
    std::function<bool()> checkResourceFiles;
};

// The one profile this program serves; an empty profile until one is set.
void setDeviceProfile(const DeviceProfile* profile);
const DeviceProfile& deviceProfile();

} // namespace fw
