#pragma once
#include "framework/engine/BindingList.h"

namespace sorvik {

// The binding list: every CP row and the two temperature NVs of each channel
// onto their editors, the CP editors and the sensor tables registered with
// XPrinter1 in this order (the order of a configuration file's entries).
const QVector<fw::Binding>& bindings();

// The display-mode menu: the temperature editors, tables and displays whose
// Vis_Format follows the mode.
const fw::DisplayMode& displayMode();

} // namespace sorvik
