#pragma once
#include "framework/engine/BindingList.h"

namespace justro {

// InitUCPTControls as data: four CP editors registered (the send time under
// its bare name), the six switch selectors and two count inputs of the NVs
// bound but not registered.
const QVector<fw::Binding>& bindingList();

// Bits 0 to 5 of SCPTdirection, one per digital input, may be edited.
inline const QString DirectionMask = QStringLiteral("1,1,1,1,1,1,0,0,0,0,0,0,0,0,0,0");

} // namespace justro
