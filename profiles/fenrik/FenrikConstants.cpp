#include "FenrikConstants.h"

namespace fenrik {

const fw::ProfileConstants& constants()
{
    static const fw::ProfileConstants c = [] {
        fw::ProfileConstants k;
        k.pluginName = QStringLiteral("KT-Fenrik PlugIn");
        k.progId = QStringLiteral("KT_Fenrik.LNSPlugInAPI");
        k.applicationTitle = QStringLiteral("KT-Fenrik");
        k.deviceName = QStringLiteral("KT-Fenrik");
        k.description = QStringLiteral("Configuration tool for KT-Fenrik devices");
        k.commandId = 13;
        k.objectType = 7;
        k.commandName = QStringLiteral("TALV Linwave GmbH Configure");
        k.commandDescription = QStringLiteral("Configure KT-Fenrik device");
        k.askDefaultAction = false;
        k.commandScope = 3;
        k.programIdTemplate = QStringLiteral("9C4B72053E0A0400");
        k.templateName = QStringLiteral("KT-Fenrik");
        k.modelFirst = 0x00;
        k.modelLast = 0x0A;
        k.resourceSet = fw::ResourceSet{QStringLiteral("\\Types\\User\\Zev\\zev"),
                                        QStringLiteral("9C4B720000000000"), 3};
        k.rowCount = 27;
        k.tabCaptions = {QStringLiteral("Information"), QStringLiteral("DO 1"), QStringLiteral("DO 2"),
                         QStringLiteral("DO 3"),        QStringLiteral("DO 4"), QStringLiteral("Copyright")};
        k.tabsPerRow = 6;
        k.version = fw::VersionInfo{QStringLiteral("KT-Fenrik PlugIn"), 2, 0, 0,
                                    QStringLiteral("Copyright (C) TALV Linwave GmbH")};
        return k;
    }();
    return c;
}

} // namespace fenrik
