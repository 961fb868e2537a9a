/*
 * Sets up the model's constants on first use: row count, tab captions and tabs per row.
 */
#include "WesmorConstants.h"

namespace wesmor {

const fw::ProfileConstants& constants()
{
    static const fw::ProfileConstants c = [] {
        fw::ProfileConstants k = fw::modelConstants(QStringLiteral("KT-Wesmor"), QStringLiteral("9C4B7205400A0400"));
        // Has to equal the table's length: 4 node rows plus 8 * 4 channel rows.
        k.rowCount = 36;
        k.tabCaptions << QStringLiteral("Information");
        for (int n = 1; n <= 4; ++n)
            k.tabCaptions << QStringLiteral("UOut %1").arg(n);
        k.tabCaptions << QStringLiteral("Copyright");
        k.tabsPerRow = 6;
        return k;
    }();
    return c;
}

} // namespace wesmor
