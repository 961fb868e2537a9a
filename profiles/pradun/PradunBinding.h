#pragma once
#include "framework/engine/BindingList.h"

namespace pradun {

// InitUCPTControls as data: eleven CP editors registered in this order (the
// invisible ZEV selector among them), the eight NV editors of the channels
// bound but not registered.
const QVector<fw::Binding>& bindingList();

// Bits 0 to 3 of SCPTdirection, one per output, may be edited.
inline const QString DirectionMask = QStringLiteral("1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0");

} // namespace pradun
