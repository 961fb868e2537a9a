/*
 * Sets up the model's constants on first use, application title, row count and tabs included.
 */
#include "ZeltraConstants.h"

namespace zeltra {

const fw::ProfileConstants& constants()
{
    static const fw::ProfileConstants c = [] {
        fw::ProfileConstants k = fw::modelConstants(QStringLiteral("KT-Zeltra"), QStringLiteral("9C4B7205500A0400"));
        k.applicationTitle = QStringLiteral("LNS Device Plug-in");
        k.rowCount = 20;
        // The first four captions repeat, in order, the tab names of the pages in ZeltraPages.cpp.
        k.tabCaptions << QStringLiteral("Information") << QStringLiteral("DigOut") << QStringLiteral("AOut")
                      << QStringLiteral("AIn") << QStringLiteral("Copyright");
        k.tabsPerRow = 5;
        return k;
    }();
    return c;
}

} // namespace zeltra
