#pragma once
#include "framework/engine/WindowPage.h"

namespace wesmor {

// The five pages of the KT-Wesmor window before "Copyright": "Information"
// and one page per output channel. Positions in twips from the tab control's
// top-left corner, tab captions included.
const QVector<fw::WindowPage>& windowPages();

} // namespace wesmor
