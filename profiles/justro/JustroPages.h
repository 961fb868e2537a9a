#pragma once
#include "framework/engine/WindowPage.h"

namespace justro {

// "Information", "DigIn", "DigOut", "Channel 1" and "Channel 2". Positions in
// twips from the tab control's top-left corner, tab captions included.
const QVector<fw::WindowPage>& windowPages();

} // namespace justro
