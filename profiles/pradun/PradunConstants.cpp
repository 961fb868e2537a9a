/*
 * Builds the KT-Pradun constants once from the shared model defaults.
 */
#include "PradunConstants.h"

namespace pradun {

const fw::ProfileConstants& constants()
{
    static const fw::ProfileConstants c = [] {
        fw::ProfileConstants k = fw::modelConstants(QStringLiteral("KT-Pradun"), QStringLiteral("9C4B72052B0A0400"));
        // Eight information rows plus seven for each of the four outputs.
        k.rowCount = 36;
        k.tabCaptions = QStringList{"Information", "DigOut 1", "DigOut 2", "DigOut 3", "DigOut 4", "Copyright"};
        // Taken from the caption list, so it must follow it; all six tabs share one row.
        k.tabsPerRow = int(k.tabCaptions.size());
        k.version.legalNotice = QStringLiteral("Copyright (C) ZEV Ravlin GmbH");
        return k;
    }();
    return c;
}

} // namespace pradun
