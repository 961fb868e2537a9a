/*
 * Computes the window around a given tab control: buttons, window size and left-hand pictures
 * follow from the tab control's edges and the image position, so a profile passes only those.
 */
#include "profiles/shared/DeviceWindow.h"

namespace profiles {

fw::ShellLayout deviceWindowShell(fw::TwipsRect tabControl, fw::MenuVariant menu)
{
    constexpr int LogHeight = 1455;
    const int buttonTop = tabControl.bottom() + 105;
    // The parts from the button top down add up to 2250 twips, so a lower tab control makes the
    // window taller by the same amount.
    const int height = buttonTop + 375 + 105 + LogHeight + 60 + 255;
    fw::ShellLayout s = fw::shellWithButtonRow(tabControl.right() + 120, height, tabControl, buttonTop);
    s.copyrightLabel = {240, 600, 6135, 3015};
    s.stores = 1;
    s.menu = menu;
    return s;
}

QVector<fw::PagePlacement> deviceWindowControls(const QString& imageName, const QString& toolTip, QPoint imageAt)
{
    constexpr int ImageWidth = 2220, ImageHeight = 2910;
    fw::PagePlacement image = fw::place(fw::ControlClass::DeviceImage, imageName, -1, imageAt.x(), imageAt.y(),
                                        ImageWidth, ImageHeight);
    image.toolTip = toolTip;
    // Only the logo's height follows the image: an image at y = 480 puts it at 3510.
    const int logoTop = imageAt.y() + ImageHeight + 120;
    return {image, fw::place(fw::ControlClass::Logo, QStringLiteral("Picture1"), -1, 240, logoTop, 1815, 735)};
}

} // namespace profiles
