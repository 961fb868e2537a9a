#include "HelvikConstants.h"

namespace helvik {

const fw::ProfileConstants& constants()
{
    static const fw::ProfileConstants c = [] {
        fw::ProfileConstants k = fw::modelConstants(QStringLiteral("KT-Helvik"), QStringLiteral("9C4B72050E0A0400"));
        // This program's boxes of the resource catalog and of command
        // registration carry the generic title.
        k.applicationTitle = QStringLiteral("LNS Device Plug-in");
        k.rowCount = 29;
        k.tabCaptions = {QStringLiteral("Information"), QStringLiteral("DigIn"), QStringLiteral("DigOut"),
                         QStringLiteral("Relay"), QStringLiteral("Copyright")};
        k.tabsPerRow = 5;
        return k;
    }();
    return c;
}

} // namespace helvik
