#pragma once
#include "framework/engine/WindowPage.h"

namespace mendra {

// The pages of the KT-Mendra window: "Information", one page per input, per
// output and per sensor table, each kind from one template. "Copyright" holds
// the framework's label only. Positions in twips from the tab control's
// top-left corner, tab captions included.
const QVector<fw::WindowPage>& windowPages();

} // namespace mendra
