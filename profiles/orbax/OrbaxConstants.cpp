/*
 * Builds the KT-Orbax constants once, starting from the shared model defaults and replacing the
 * titles, resource set, row count and tabs.
 */
#include "OrbaxConstants.h"

namespace orbax {

const fw::ProfileConstants& constants()
{
    static const fw::ProfileConstants c = [] {
        fw::ProfileConstants k = fw::modelConstants(QStringLiteral("KT-Orbax"), QStringLiteral("9C4B72053F0A0400"));
        k.applicationTitle = QStringLiteral("LNS Device Plug-in");
        k.commandDescription = QStringLiteral("Configure KT-Orbax devices");
        // Written as this program always wrote it; the catalog compares paths
        // without regard to case.
        k.resourceSet = fw::ResourceSet{QStringLiteral("\\types\\User\\ZEV\\zev"),
                                        QStringLiteral("9C4B720000000000"), 3};
        // Four node rows, 4 * 7 current rows and 4 * 5 voltage rows; the number is fixed here and
        // must follow OrbaxTable.
        k.rowCount = 52;
        k.tabCaptions << QStringLiteral("Information");
        for (int n = 1; n <= 4; ++n)
            k.tabCaptions << QStringLiteral("CurrIn %1").arg(n);
        for (int n = 1; n <= 4; ++n)
            k.tabCaptions << QStringLiteral("VoltIn %1").arg(n);
        k.tabCaptions << QStringLiteral("Copyright");
        // The ten captions fill two rows of five.
        k.tabsPerRow = 5;
        return k;
    }();
    return c;
}

} // namespace orbax
