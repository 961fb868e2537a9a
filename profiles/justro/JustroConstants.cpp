#include "JustroConstants.h"

namespace justro {

const fw::ProfileConstants& constants()
{
    static const fw::ProfileConstants c = [] {
        fw::ProfileConstants k;
        k.pluginName = QStringLiteral("KT-Justro PlugIn");
        k.progId = QStringLiteral("KT_Justro.LNSPlugInAPI");
        k.applicationTitle = QStringLiteral("KT-Justro");
        k.deviceName = QStringLiteral("KT-Justro");
        k.description = QStringLiteral("Configuration tool for KT-Justro devices");
        k.commandId = 13;
        k.objectType = 7;
        k.commandName = QStringLiteral("TALV Linwave GmbH Configure");
        k.commandDescription = QStringLiteral("Configure KT-Justro device");
        k.askDefaultAction = false;
        k.commandScope = 3;
        k.programIdTemplate = QStringLiteral("9C4B7205280A0400");
        k.templateName = QStringLiteral("KT-Justro");
        k.modelFirst = 0x00;
        k.modelLast = 0x0A;
        k.resourceSet = fw::ResourceSet{QStringLiteral("\\Types\\User\\Zev\\zev"),
                                        QStringLiteral("9C4B720000000000"), 3};
        k.rowCount = 34;
        k.tabCaptions = QStringList{"Information", "DigIn", "DigOut", "Channel 1", "Channel 2", "Copyright"};
        k.tabsPerRow = int(k.tabCaptions.size());
        k.version = fw::VersionInfo{QStringLiteral("KT-Justro PlugIn"), 2, 0, 0,
                                    QStringLiteral("Copyright (C) ZEV Ravlin GmbH")};
        return k;
    }();
    return c;
}

} // namespace justro
