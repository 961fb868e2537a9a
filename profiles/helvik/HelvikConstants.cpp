#include "HelvikConstants.h"

namespace helvik {

const fw::ProfileConstants& constants()
{
    static const fw::ProfileConstants c = [] {
        fw::ProfileConstants k;
        k.pluginName = QStringLiteral("KT-Helvik PlugIn");
        k.progId = QStringLiteral("KT_Helvik.LNSPlugInAPI");
        // This program's boxes of the resource catalog and of command
        // registration carry the generic title.
        k.applicationTitle = QStringLiteral("LNS Device Plug-in");
        k.deviceName = QStringLiteral("KT-Helvik");
        k.description = QStringLiteral("Configuration tool for KT-Helvik devices");
        k.commandId = 13;
        k.objectType = 7;
        k.commandName = QStringLiteral("TALV Linwave GmbH Configure");
        k.commandDescription = QStringLiteral("Configure KT-Helvik device");
        k.askDefaultAction = false;
        k.commandScope = 3;
        k.programIdTemplate = QStringLiteral("9C4B72050E0A0400");
        k.templateName = QStringLiteral("KT-Helvik");
        k.modelFirst = 0x00;
        k.modelLast = 0x0A;
        k.resourceSet = fw::ResourceSet{QStringLiteral("\\Types\\User\\Zev\\zev"),
                                        QStringLiteral("9C4B720000000000"), 3};
        k.rowCount = 29;
        k.tabCaptions = {QStringLiteral("Information"), QStringLiteral("DigIn"), QStringLiteral("DigOut"),
                         QStringLiteral("Relay"), QStringLiteral("Copyright")};
        k.tabsPerRow = 5;
        k.version = fw::VersionInfo{QStringLiteral("KT-Helvik PlugIn"), 2, 0, 0,
                                    QStringLiteral("Copyright (C) TALV Linwave GmbH")};
        return k;
    }();
    return c;
}

} // namespace helvik
