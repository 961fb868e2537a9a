#pragma once
#include <QColor>
#include <QPalette>
#include <cstdint>

namespace lns {

// Colours travel as the 32-bit numbers the hosts compare: 0x00BBGGRR for a
// plain colour, 0x800000NN for system colour NN.
using ColorNumber = std::uint32_t;

namespace Colors {
constexpr ColorNumber Edited = 255;              // red: a value the user changed
constexpr ColorNumber Warning = 65535;           // yellow: clamped, invalid or no number
constexpr ColorNumber ButtonText = 0x80000012;   // system colour of button text
constexpr ColorNumber WindowBackground = 0x80000005;
constexpr ColorNumber WindowText = 0x80000008;
constexpr ColorNumber ButtonFace = 0x8000000F;
constexpr ColorNumber White = 0xFFFFFF;
constexpr ColorNumber Black = 0;
} // namespace Colors

constexpr ColorNumber rgbNumber(int r, int g, int b)
{
    return ColorNumber(r & 0xFF) | (ColorNumber(g & 0xFF) << 8) | (ColorNumber(b & 0xFF) << 16);
}

constexpr bool isSystemColor(ColorNumber c) { return (c & 0x80000000u) != 0; }

// The colour to paint: system colours come from the application palette.
QColor toQColor(ColorNumber c);

// Gives a control's own colour to a role of its palette for the enabled
// control only (the active and inactive groups). A disabled control keeps
// the style's disabled colours, so it is drawn as every disabled control is,
// whatever colour its value is shown in while it can be edited.
void setEnabledColor(QPalette& palette, QPalette::ColorRole role, const QColor& color);

} // namespace lns
