#pragma once
#include "framework/engine/WindowPage.h"

namespace varnel {

// The pages of the KT-Varnel window: "Information" and "Kanal 1" to
// "Kanal 4", every row in a text box beside its label. "Copyright" holds
// only the shell's copyright label. Positions in twips from the tab
// control's top-left corner, tab captions included.
const QVector<fw::WindowPage>& windowPages();

} // namespace varnel
