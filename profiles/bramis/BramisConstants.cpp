#include "BramisConstants.h"

namespace bramis {

const fw::ProfileConstants& constants()
{
    static const fw::ProfileConstants c = [] {
        fw::ProfileConstants k;
        k.pluginName = QStringLiteral("KT-Bramis PlugIn");
        k.progId = QStringLiteral("KT_Bramis.LNSPlugInAPI");
        k.applicationTitle = QStringLiteral("KT-Bramis");
        k.deviceName = QStringLiteral("KT-Bramis");
        k.description = QStringLiteral("Configuration tool for KT-Bramis devices");
        k.commandId = 13;
        k.objectType = 7;
        k.commandName = QStringLiteral("TALV Linwave GmbH Configure");
        k.commandDescription = QStringLiteral("Configure KT-Bramis device");
        k.askDefaultAction = false;
        k.commandScope = 3;
        k.programIdTemplate = QStringLiteral("9C4B72051F0A0400");
        k.templateName = QStringLiteral("KT-Bramis");
        k.modelFirst = 0x00;
        k.modelLast = 0x0A;
        k.resourceSet = fw::ResourceSet{QStringLiteral("\\Types\\User\\Zev\\zev"),
                                        QStringLiteral("9C4B720000000000"), 3};
        k.rowCount = 27;
        k.tabCaptions = {QStringLiteral("Information"), QStringLiteral("DigIn 1 - 4"), QStringLiteral("R 1/2"),
                         QStringLiteral("Copyright")};
        k.tabsPerRow = 4;
        k.version = fw::VersionInfo{QStringLiteral("KT-Bramis PlugIn"), 2, 0, 0,
                                    QStringLiteral("Copyright (C) TALV Linwave GmbH")};
        return k;
    }();
    return c;
}

} // namespace bramis
