#pragma once
#include "framework/engine/WindowPage.h"

namespace fenrik {

// The pages of the KT-Fenrik window: "Information" and one page per output
// channel ("DO 1" .. "DO 4"); the copyright label is the window's own.
// Positions in twips from the tab control's top-left corner.
const QVector<fw::WindowPage>& windowPages();

// The design-time values the window stores for the selectors.
lns::PropertyBag switchSelectorDesign();
lns::PropertyBag invertSelectorDesign();

} // namespace fenrik
