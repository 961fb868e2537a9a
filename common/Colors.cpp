/*
 * Turns colour numbers into paintable colours and sets palette colours for enabled controls.
 */
#include "common/Colors.h"

#include <QApplication>
#include <QPalette>

namespace lns {

QColor toQColor(ColorNumber c)
{
    // Red sits in the lowest byte: 65535 is 0x00FFFF, so red 255, green 255 and blue 0, which is
    // yellow.
    if (!isSystemColor(c))
        return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
    const QPalette p = QApplication::palette();
    // Only the low byte picks the role: 0x80000012 gives 0x12, button text. An unlisted number
    // falls back to WindowText.
    switch (c & 0xFF) {
    case 0x05: return p.color(QPalette::Base);          // window background
    case 0x08: return p.color(QPalette::Text);          // window text
    case 0x0F: return p.color(QPalette::Button);        // button face
    case 0x12: return p.color(QPalette::ButtonText);    // button text
    case 0x11: return p.color(QPalette::Disabled, QPalette::Text); // grey text
    case 0x0D: return p.color(QPalette::Highlight);
    case 0x0E: return p.color(QPalette::HighlightedText);
    default: return p.color(QPalette::WindowText);
    }
}

void setEnabledColor(QPalette& palette, QPalette::ColorRole role, const QColor& color)
{
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, role, color);
}

} // namespace lns
