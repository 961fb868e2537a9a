#pragma once
#include "framework/PluginTables.h"

namespace lns {
class AppDevice;
}
namespace fw {
class fMain;
}

namespace sorvik {

// Moves every CP row and the two temperature NVs of each channel onto their
// editors, registers the CP editors with XPrinter1, sets the display mode
// from the locale, the caption, the menu checks and the copyright label.
void InitUCPTControls(fw::fMain& window, const lns::AppDevice& device, const fw::SupportedCommand& command);

// The display-mode menu: 0 metric, any other index US.
void SetDisplayMode(fw::fMain& window, int index);

void EndDevice();

} // namespace sorvik
