#include "SorvikConstants.h"

namespace sorvik {

const fw::ProfileConstants& constants()
{
    static const fw::ProfileConstants c = [] {
        fw::ProfileConstants k = fw::modelConstants(QStringLiteral("KT-Sorvik"), QStringLiteral("9C4B7205140A0400"));
        k.rowCount = 143;
        k.tabCaptions << QStringLiteral("Information");
        for (int n = 1; n <= 8; ++n)
            k.tabCaptions << QStringLiteral("Channel %1").arg(n);
        for (int n = 1; n <= 8; ++n)
            k.tabCaptions << QStringLiteral("Sensor %1").arg(n);
        k.tabCaptions << QStringLiteral("Copyright");
        k.tabsPerRow = 6;
        return k;
    }();
    return c;
}

} // namespace sorvik
