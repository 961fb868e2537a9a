#pragma once
#include "framework/engine/WindowPage.h"

namespace zeltra {

// The four pages of the KT-Zeltra window before "Copyright": "Information",
// "DigOut", "AOut" and "AIn". Positions in twips from the tab control's
// top-left corner, tab captions included.
const QVector<fw::WindowPage>& windowPages();

} // namespace zeltra
