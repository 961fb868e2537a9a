/*
 * Holds one process-wide flag, off at first, behind a reader and a setter.
 */
#include "common/DesignMode.h"

namespace lns {

namespace {
bool& flag()
{
    static bool on = false;
    return on;
}
} // namespace

bool designMode() { return flag(); }
void setDesignMode(bool on) { flag() = on; }

} // namespace lns
