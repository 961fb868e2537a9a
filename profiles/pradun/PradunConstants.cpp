#include "PradunConstants.h"

namespace pradun {

const fw::ProfileConstants& constants()
{
    static const fw::ProfileConstants c = [] {
        fw::ProfileConstants k;
        k.pluginName = QStringLiteral("KT-Pradun PlugIn");
        k.progId = QStringLiteral("KT_Pradun.LNSPlugInAPI");
        k.applicationTitle = QStringLiteral("KT-Pradun");
        k.deviceName = QStringLiteral("KT-Pradun");
        k.description = QStringLiteral("Configuration tool for KT-Pradun devices");
        k.commandId = 13;
        k.objectType = 7;
        k.commandName = QStringLiteral("TALV Linwave GmbH Configure");
        k.commandDescription = QStringLiteral("Configure KT-Pradun device");
        k.askDefaultAction = false;
        k.commandScope = 3;
        k.programIdTemplate = QStringLiteral("9C4B72052B0A0400");
        k.templateName = QStringLiteral("KT-Pradun");
        k.modelFirst = 0x00;
        k.modelLast = 0x0A;
        k.resourceSet = fw::ResourceSet{QStringLiteral("\\Types\\User\\Zev\\zev"),
                                        QStringLiteral("9C4B720000000000"), 3};
        k.rowCount = 36;
        k.tabCaptions = QStringList{"Information", "DigOut 1", "DigOut 2", "DigOut 3", "DigOut 4", "Copyright"};
        k.tabsPerRow = int(k.tabCaptions.size());
        k.version = fw::VersionInfo{QStringLiteral("KT-Pradun PlugIn"), 2, 0, 0,
                                    QStringLiteral("Copyright (C) ZEV Ravlin GmbH")};
        return k;
    }();
    return c;
}

} // namespace pradun
