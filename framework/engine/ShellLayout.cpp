/*
 * Derives a whole window layout from its size, the tab control's rectangle and the top of the
 * button row.
 */
#include "framework/engine/ShellLayout.h"

namespace fw {

ShellLayout shellWithButtonRow(int width, int height, TwipsRect tabControl, int buttonTop)
{
    constexpr int ButtonHeight = 375, ButtonGap = 105, StatusHeight = 255;
    ShellLayout s;
    s.width = width;
    s.height = height;
    s.templateLabel = {0, 0, width - 30, 255};
    s.tabControl = tabControl;
    s.readFile = {tabControl.left, buttonTop, 1455, ButtonHeight};
    s.writeFile = {s.readFile.right() + ButtonGap, buttonTop, 1335, ButtonHeight};
    s.apply = {tabControl.right() - 1455, buttonTop, 1455, ButtonHeight};
    // Cancel is measured back from Apply, so Apply must be set first.
    s.cancel = {s.apply.left - ButtonGap - 1455, buttonTop, 1455, ButtonHeight};
    const int logTop = buttonTop + ButtonHeight + ButtonGap;
    s.statusBar = {0, height - StatusHeight, width, StatusHeight};
    // Fills the space down to 60 above the status bar: buttonTop 6720 and height 8970 give top
    // 7200 and height 8715 - 60 - 7200 = 1455.
    s.log = {0, logTop, width - 30, s.statusBar.top - 60 - logTop};
    s.copyrightLabel = {240, -1, tabControl.width - 480, 2400};
    return s;
}

} // namespace fw
