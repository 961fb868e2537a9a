#include "MendraConstants.h"

namespace mendra {

const fw::ProfileConstants& constants()
{
    static const fw::ProfileConstants c = [] {
        fw::ProfileConstants k;
        k.pluginName = QStringLiteral("KT-Mendra-IP PlugIn");
        k.progId = QStringLiteral("KT_Mendra.LNSPlugInAPI");
        k.applicationTitle = QStringLiteral("KT-Mendra-IP");
        k.deviceName = QStringLiteral("KT-Mendra");
        k.description = QStringLiteral("Configuration tool for KT-Mendra devices");
        k.commandId = 13;
        k.objectType = 7;
        k.commandName = QStringLiteral("TALV Linwave GmbH Configure");
        k.commandDescription = QStringLiteral("Configure KT-Mendra device");
        k.askDefaultAction = false;
        k.commandScope = 3;
        k.programIdTemplate = QStringLiteral("9C4B7205010A0400");
        k.templateName = QStringLiteral("KT-Mendra");
        k.modelFirst = 0x00;
        k.modelLast = 0x0A;
        k.resourceSet = fw::ResourceSet{QStringLiteral("\\Types\\User\\Zev\\zev"),
                                        QStringLiteral("9C4B720000000000"), 3};
        k.rowCount = 93;
        k.tabCaptions << QStringLiteral("Information");
        for (const char* kind : {"Input %1", "Output %1", "SensorTab %1"})
            for (int n = 1; n <= 4; ++n)
                k.tabCaptions << QString::fromLatin1(kind).arg(n);
        k.tabCaptions << QStringLiteral("Copyright");
        // Two rows of captions: the pages' controls begin below them.
        k.tabsPerRow = 7;
        k.version = fw::VersionInfo{QStringLiteral("KT-Mendra-IP PlugIn"), 2, 0, 0,
                                    QStringLiteral("Copyright (C) TALV Linwave GmbH")};
        return k;
    }();
    return c;
}

} // namespace mendra
