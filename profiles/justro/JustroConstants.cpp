/*
 * Adapts the shared model constants to this device, once, on the first call.
 */
#include "JustroConstants.h"

namespace justro {

const fw::ProfileConstants& constants()
{
    static const fw::ProfileConstants c = [] {
        fw::ProfileConstants k = fw::modelConstants(QStringLiteral("KT-Justro"), QStringLiteral("9C4B7205280A0400"));
        // Equals the number of rows in tableRows().
        k.rowCount = 34;
        k.tabCaptions = QStringList{"Information", "DigIn", "DigOut", "Channel 1", "Channel 2", "Copyright"};
        // All six captions stand in one row.
        k.tabsPerRow = int(k.tabCaptions.size());
        k.version.legalNotice = QStringLiteral("Copyright (C) ZEV Ravlin GmbH");
        return k;
    }();
    return c;
}

} // namespace justro
