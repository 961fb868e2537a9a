#pragma once
// The window of the output, relay and counter modules: one store (Read File,
// Write File), the buttons under the tab control, the log and the status bar
// below them; the device image and the maker's logo left of the tabs.
#include "framework/engine/ShellLayout.h"
#include "framework/engine/WindowPage.h"

#include <QPoint>

namespace profiles {

// The tab control where a module's documentation gives no other place.
inline constexpr fw::TwipsRect DeviceWindowTabs{2400, 360, 6615, 3855};

fw::ShellLayout deviceWindowShell(fw::TwipsRect tabControl, fw::MenuVariant menu = fw::MenuVariant::Plain);

// The device image (2220 x 2910 twips at `imageAt`) and the logo under it.
QVector<fw::PagePlacement> deviceWindowControls(const QString& imageName, const QString& toolTip, QPoint imageAt);

} // namespace profiles
