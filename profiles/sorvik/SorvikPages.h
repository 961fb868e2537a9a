#pragma once
#include "framework/engine/WindowPage.h"

namespace sorvik {

// The 18 pages of the KT-Sorvik window: "Information", one page per channel
// and per sensor table from one template each, and "Copyright". Positions in
// twips from the tab control's top-left corner, tab captions included.
const QVector<fw::WindowPage>& windowPages();

} // namespace sorvik
