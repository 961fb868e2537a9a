#pragma once
#include "framework/engine/WindowPage.h"

namespace helvik {

// The pages of the KT-Helvik window: "Information", "DigIn" in two columns,
// "DigOut" and "Relay"; the copyright label is the window's own. Positions in
// twips from the tab control's top-left corner.
const QVector<fw::WindowPage>& windowPages();

// The design-time values the window stores for the selectors; the switch
// selectors' tool tips differ by element.
lns::PropertyBag switchSelectorDesign(int element);
lns::PropertyBag invertSelectorDesign();

} // namespace helvik
