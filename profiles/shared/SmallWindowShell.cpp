/*
 * Builds a shell layout from fixed numbers; the buttons at 4320 start 105 twips below the tab
 * control's edge, 360 + 3855 = 4215.
 */
#include "profiles/shared/SmallWindowShell.h"

namespace profiles {

fw::ShellLayout smallWindowShell()
{
    fw::ShellLayout s = fw::shellWithButtonRow(8910, 6495, {2280, 360, 6615, 3855}, 4320);
    s.copyrightLabel = {240, 600, 6135, 3015};
    s.copyrightDesignCaption = QStringLiteral("Label1");
    s.stores = 1;
    s.menu = fw::MenuVariant::Plain;
    return s;
}

} // namespace profiles
