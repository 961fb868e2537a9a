#pragma once
#include "framework/engine/BindingList.h"

namespace mendra {

// The binding list: the editable rows and the temperature NVs of each input
// and output onto their editors under the keys Owner ":" Name, registered
// with XPrinter1 in this order (the order of a configuration file's entries).
const QVector<fw::Binding>& bindings();

// The display-mode menu: the temperature editors, tables and displays whose
// Vis_Format follows the mode.
const fw::DisplayMode& displayMode();

} // namespace mendra
