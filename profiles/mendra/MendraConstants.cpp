#include "MendraConstants.h"

namespace mendra {

const fw::ProfileConstants& constants()
{
    static const fw::ProfileConstants c = [] {
        fw::ProfileConstants k = fw::modelConstants(QStringLiteral("KT-Mendra"), QStringLiteral("9C4B7205010A0400"));
        // The module's own name in the captions, titles and program information.
        k.pluginName = QStringLiteral("KT-Mendra-IP PlugIn");
        k.applicationTitle = QStringLiteral("KT-Mendra-IP");
        k.version.productName = k.pluginName;
        k.rowCount = 93;
        k.tabCaptions << QStringLiteral("Information");
        for (const char* kind : {"Input %1", "Output %1", "SensorTab %1"})
            for (int n = 1; n <= 4; ++n)
                k.tabCaptions << QString::fromLatin1(kind).arg(n);
        k.tabCaptions << QStringLiteral("Copyright");
        // Two rows of captions: the pages' controls begin below them.
        k.tabsPerRow = 7;
        return k;
    }();
    return c;
}

} // namespace mendra
