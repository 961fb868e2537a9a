#include "WesmorConstants.h"

namespace wesmor {

const fw::ProfileConstants& constants()
{
    static const fw::ProfileConstants c = [] {
        fw::ProfileConstants k;
        k.pluginName = QStringLiteral("KT-Wesmor PlugIn");
        k.progId = QStringLiteral("KT_Wesmor.LNSPlugInAPI");
        k.applicationTitle = QStringLiteral("KT-Wesmor");
        k.deviceName = QStringLiteral("KT-Wesmor");
        k.description = QStringLiteral("Configuration tool for KT-Wesmor devices");
        k.commandId = 13;
        k.objectType = 7;
        k.commandName = QStringLiteral("TALV Linwave GmbH Configure");
        k.commandDescription = QStringLiteral("Configure KT-Wesmor device");
        k.askDefaultAction = false;
        k.commandScope = 3;
        k.programIdTemplate = QStringLiteral("9C4B7205400A0400");
        k.templateName = QStringLiteral("KT-Wesmor");
        k.modelFirst = 0x00;
        k.modelLast = 0x0A;
        k.resourceSet = fw::ResourceSet{QStringLiteral("\\Types\\User\\Zev\\zev"),
                                        QStringLiteral("9C4B720000000000"), 3};
        k.rowCount = 36;
        k.tabCaptions << QStringLiteral("Information");
        for (int n = 1; n <= 4; ++n)
            k.tabCaptions << QStringLiteral("UOut %1").arg(n);
        k.tabCaptions << QStringLiteral("Copyright");
        k.tabsPerRow = 6;
        k.version = fw::VersionInfo{QStringLiteral("KT-Wesmor PlugIn"), 2, 0, 0,
                                    QStringLiteral("Copyright (C) TALV Linwave GmbH")};
        return k;
    }();
    return c;
}

} // namespace wesmor
