#include "SorvikConstants.h"

namespace sorvik {

const fw::ProfileConstants& constants()
{
    static const fw::ProfileConstants c = [] {
        fw::ProfileConstants k;
        k.pluginName = QStringLiteral("KT-Sorvik PlugIn");
        k.progId = QStringLiteral("KT_Sorvik.LNSPlugInAPI");
        k.applicationTitle = QStringLiteral("KT-Sorvik");
        k.deviceName = QStringLiteral("KT-Sorvik");
        k.description = QStringLiteral("Configuration tool for KT-Sorvik devices");
        k.commandId = 13;
        k.objectType = 7;
        k.commandName = QStringLiteral("TALV Linwave GmbH Configure");
        k.commandDescription = QStringLiteral("Configure KT-Sorvik device");
        k.askDefaultAction = false;
        k.commandScope = 3;
        k.programIdTemplate = QStringLiteral("9C4B7205140A0400");
        k.templateName = QStringLiteral("KT-Sorvik");
        k.modelFirst = 0x00;
        k.modelLast = 0x0A;
        k.resourceSet = fw::ResourceSet{QStringLiteral("\\Types\\User\\Zev\\zev"),
                                        QStringLiteral("9C4B720000000000"), 3};
        k.rowCount = 143;
        k.tabCaptions << QStringLiteral("Information");
        for (int n = 1; n <= 8; ++n)
            k.tabCaptions << QStringLiteral("Channel %1").arg(n);
        for (int n = 1; n <= 8; ++n)
            k.tabCaptions << QStringLiteral("Sensor %1").arg(n);
        k.tabCaptions << QStringLiteral("Copyright");
        k.tabsPerRow = 6;
        k.version = fw::VersionInfo{QStringLiteral("KT-Sorvik PlugIn"), 2, 0, 0,
                                    QStringLiteral("Copyright (C) TALV Linwave GmbH")};
        return k;
    }();
    return c;
}

} // namespace sorvik
