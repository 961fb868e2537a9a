#pragma once
#include "framework/engine/WindowPage.h"

namespace bramis {

// The pages of the KT-Bramis window: "Information", "DigIn 1 - 4" with a
// frame per input, "R 1/2" with a column per relay; the copyright label is
// the window's own. Positions in twips from the tab control's top-left corner.
const QVector<fw::WindowPage>& windowPages();

// The design-time values the window stores for the selectors.
lns::PropertyBag relaySelectorDesign();
lns::PropertyBag invertSelectorDesign();

} // namespace bramis
