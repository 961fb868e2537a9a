/*
 * Creates the constants on the first call; later calls return the same object.
 */
#include "FenrikConstants.h"

namespace fenrik {

const fw::ProfileConstants& constants()
{
    static const fw::ProfileConstants c = [] {
        fw::ProfileConstants k = fw::modelConstants(QStringLiteral("KT-Fenrik"), QStringLiteral("9C4B72053E0A0400"));
        // Matches tableRows(): 7 rows before the channels + 4 * 5 channel rows.
        k.rowCount = 27;
        k.tabCaptions = {QStringLiteral("Information"), QStringLiteral("DO 1"), QStringLiteral("DO 2"),
                         QStringLiteral("DO 3"),        QStringLiteral("DO 4"), QStringLiteral("Copyright")};
        k.tabsPerRow = 6;
        return k;
    }();
    return c;
}

} // namespace fenrik
