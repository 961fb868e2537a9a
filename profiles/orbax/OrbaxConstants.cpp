#include "OrbaxConstants.h"

namespace orbax {

const fw::ProfileConstants& constants()
{
    static const fw::ProfileConstants c = [] {
        fw::ProfileConstants k;
        k.pluginName = QStringLiteral("KT-Orbax PlugIn");
        k.progId = QStringLiteral("KT_Orbax.LNSPlugInAPI");
        k.applicationTitle = QStringLiteral("LNS Device Plug-in");
        k.deviceName = QStringLiteral("KT-Orbax");
        k.description = QStringLiteral("Configuration tool for KT-Orbax devices");
        k.commandId = 13;
        k.objectType = 7;
        k.commandName = QStringLiteral("TALV Linwave GmbH Configure");
        k.commandDescription = QStringLiteral("Configure KT-Orbax devices");
        k.askDefaultAction = false;
        k.commandScope = 3;
        k.programIdTemplate = QStringLiteral("9C4B72053F0A0400");
        k.templateName = QStringLiteral("KT-Orbax");
        k.modelFirst = 0x00;
        k.modelLast = 0x0A;
        // Written as this program always wrote it; the catalog compares paths
        // without regard to case.
        k.resourceSet = fw::ResourceSet{QStringLiteral("\\types\\User\\ZEV\\zev"),
                                        QStringLiteral("9C4B720000000000"), 3};
        k.rowCount = 52;
        k.tabCaptions << QStringLiteral("Information");
        for (int n = 1; n <= 4; ++n)
            k.tabCaptions << QStringLiteral("CurrIn %1").arg(n);
        for (int n = 1; n <= 4; ++n)
            k.tabCaptions << QStringLiteral("VoltIn %1").arg(n);
        k.tabCaptions << QStringLiteral("Copyright");
        k.tabsPerRow = 5;
        k.version = fw::VersionInfo{QStringLiteral("KT-Orbax PlugIn"), 2, 0, 0,
                                    QStringLiteral("Copyright (C) TALV Linwave GmbH")};
        return k;
    }();
    return c;
}

} // namespace orbax
