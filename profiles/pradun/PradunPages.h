#pragma once
#include "framework/engine/WindowPage.h"

namespace pradun {

// "Information" and the four "DigOut n" pages. Positions in twips from the
// tab control's top-left corner, tab captions included.
const QVector<fw::WindowPage>& windowPages();

} // namespace pradun
