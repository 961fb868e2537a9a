#pragma once
#include "framework/engine/WindowPage.h"

namespace orbax {

// The nine pages of the KT-Orbax window before "Copyright": "Information",
// one page per current input and per voltage input. Positions in twips from
// the tab control's top-left corner, tab captions included.
const QVector<fw::WindowPage>& windowPages();

} // namespace orbax
