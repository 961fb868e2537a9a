#include "ZeltraConstants.h"

namespace zeltra {

const fw::ProfileConstants& constants()
{
    static const fw::ProfileConstants c = [] {
        fw::ProfileConstants k;
        k.pluginName = QStringLiteral("KT-Zeltra PlugIn");
        k.progId = QStringLiteral("KT_Zeltra.LNSPlugInAPI");
        k.applicationTitle = QStringLiteral("LNS Device Plug-in");
        k.deviceName = QStringLiteral("KT-Zeltra");
        k.description = QStringLiteral("Configuration tool for KT-Zeltra devices");
        k.commandId = 13;
        k.objectType = 7;
        k.commandName = QStringLiteral("TALV Linwave GmbH Configure");
        k.commandDescription = QStringLiteral("Configure KT-Zeltra device");
        k.askDefaultAction = false;
        k.commandScope = 3;
        k.programIdTemplate = QStringLiteral("9C4B7205500A0400");
        k.templateName = QStringLiteral("KT-Zeltra");
        k.modelFirst = 0x00;
        k.modelLast = 0x0A;
        k.resourceSet = fw::ResourceSet{QStringLiteral("\\Types\\User\\Zev\\zev"),
                                        QStringLiteral("9C4B720000000000"), 3};
        k.rowCount = 20;
        k.tabCaptions << QStringLiteral("Information") << QStringLiteral("DigOut") << QStringLiteral("AOut")
                      << QStringLiteral("AIn") << QStringLiteral("Copyright");
        k.tabsPerRow = 5;
        k.version = fw::VersionInfo{QStringLiteral("KT-Zeltra PlugIn"), 2, 0, 0,
                                    QStringLiteral("Copyright (C) TALV Linwave GmbH")};
        return k;
    }();
    return c;
}

} // namespace zeltra
