#pragma once
// The window of the output and relay modules: 8910 x 6495 twips, the tab
// control at 2280,360 (6615 x 3855) with its tabs in one row, the buttons in
// a row under it, one store (Write File, Read File), the plain Device menu and
// the copyright label filling its tab.
#include "framework/engine/ShellLayout.h"

namespace profiles {

fw::ShellLayout smallWindowShell();

} // namespace profiles
