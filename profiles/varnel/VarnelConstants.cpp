#include "VarnelConstants.h"

namespace varnel {

const fw::ProfileConstants& constants()
{
    static const fw::ProfileConstants c = [] {
        fw::ProfileConstants k = fw::modelConstants(QStringLiteral("KT-Varnel"), QStringLiteral("9C4B72053D0A0480"));
        k.applicationTitle = QStringLiteral("KT-Varnel Plug-in");
        // The meter models share their first 14 digits with the counter
        // modules (00 to 0A) and differ from them in the model byte alone.
        k.modelFirst = 0x80;
        k.modelLast = 0x8A;
        k.resourceSet.reset();   // the meter needs no resource files
        k.rowCount = 59;
        k.tabCaptions << QStringLiteral("Information");
        for (int n = 1; n <= 4; ++n)
            k.tabCaptions << QStringLiteral("Kanal %1").arg(n);
        k.tabCaptions << QStringLiteral("Copyright");
        k.tabsPerRow = 6;
        return k;
    }();
    return c;
}

} // namespace varnel
