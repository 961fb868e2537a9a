/*
 * Creates the constants on the first call and returns the same object afterwards.
 */
#include "BramisConstants.h"

namespace bramis {

const fw::ProfileConstants& constants()
{
    static const fw::ProfileConstants c = [] {
        fw::ProfileConstants k = fw::modelConstants(QStringLiteral("KT-Bramis"), QStringLiteral("9C4B72051F0A0400"));
        // Matches tableRows(): 4 node rows + 4 * 3 input rows + 11 state and relay rows.
        k.rowCount = 27;
        k.tabCaptions = {QStringLiteral("Information"), QStringLiteral("DigIn 1 - 4"), QStringLiteral("R 1/2"),
                         QStringLiteral("Copyright")};
        k.tabsPerRow = 4;
        return k;
    }();
    return c;
}

} // namespace bramis
