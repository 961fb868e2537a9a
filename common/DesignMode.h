#pragma once

namespace lns {

// Whether the controls' host runs in design mode (the control host's ambient
// UserMode = False). Some members may be written only then. The product runs
// in user mode; tests and property pages may set design mode.
bool designMode();
void setDesignMode(bool on);

} // namespace lns
