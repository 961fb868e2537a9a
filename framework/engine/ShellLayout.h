#pragma once
// The parts of the device window every profile shares, as data: the window's
// size, where the tab control, the buttons, the log and the status bar stand,
// how many store controls the window holds and which Device menu it carries.
// All measures in twips from the window's client area.
#include <QString>

namespace fw {

struct TwipsRect {
    int left = 0, top = 0, width = 0, height = 0;
    bool exists() const { return width > 0 && height > 0; }
    int right() const { return left + width; }
    int bottom() const { return top + height; }
};

// The Device menu: Clear Log, Save Log, Save Log As, Monitor and Exit, with
// or without the "D&isplay mode" submenu. The inert variant carries the
// submenu, but its items do nothing and never show a check.
enum class MenuVariant { Plain, DisplayMode, InertDisplayMode };

struct ShellLayout {
    int width = 9765;
    int height = 8970;
    TwipsRect templateLabel{0, 0, 9735, 255};
    TwipsRect tabControl{2280, 360, 7455, 6255};
    // A button whose rectangle is empty does not exist. Read File and Write
    // File exist only where the window has a store.
    TwipsRect readFile{2280, 6720, 1455, 375};    // Command2
    TwipsRect writeFile{3840, 6720, 1335, 375};   // Command1
    TwipsRect cancel{6720, 6720, 1455, 375};
    TwipsRect apply{8280, 6720, 1455, 375};
    TwipsRect log{0, 7200, 9735, 1455};
    TwipsRect statusBar{0, 8715, 9765, 255};
    // On the "Copyright" tab; a negative top stands 240 below the tab captions.
    TwipsRect copyrightLabel{240, -1, 6975, 2400};
    // The label's text until a binding fills it.
    QString copyrightDesignCaption = QStringLiteral("Label1");
    // XPrinter1 (Write File, Read File) and XPrinter2 (Import Tab, Export Tab).
    int stores = 2;
    MenuVariant menu = MenuVariant::DisplayMode;
};

// A window laid out as most modules' windows are: the template label across
// the top, the tab control as given, the four buttons in one row at
// `buttonTop` (Read File and Write File from the tab control's left edge,
// Cancel and Apply ending at its right edge), the log under them and the
// status bar along the bottom.
ShellLayout shellWithButtonRow(int width, int height, TwipsRect tabControl, int buttonTop);

} // namespace fw
