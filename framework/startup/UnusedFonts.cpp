#include "framework/startup/UnusedFonts.h"

#include <fontconfig/fontconfig.h>

namespace fw {

void dropUnusedFontConfiguration()
{
    FcConfig* empty = FcConfigCreate();
    if (!empty)
        return;
    // The current configuration holds a reference of its own: the one made
    // here goes, and Qt's font database frees the empty configuration.
    FcConfigSetCurrent(empty);
    FcConfigDestroy(empty);
}

} // namespace fw
