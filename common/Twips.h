#pragma once
#include <QRect>

namespace lns {

// Window pages are laid out in twips (1440 per inch). At 96 dpi a pixel is
// 15 twips; Qt scales the pixels on high-dpi screens.
constexpr int TwipsPerPixel = 15;

constexpr int twipsToPixels(int twips) { return (twips + (twips >= 0 ? TwipsPerPixel / 2 : -TwipsPerPixel / 2)) / TwipsPerPixel; }
constexpr int pixelsToTwips(int pixels) { return pixels * TwipsPerPixel; }

inline QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

} // namespace lns
