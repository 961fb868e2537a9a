#include "VarnelConstants.h"

namespace varnel {

const fw::ProfileConstants& constants()
{
    static const fw::ProfileConstants c = [] {
        fw::ProfileConstants k;
        k.pluginName = QStringLiteral("KT-Varnel PlugIn");
        k.progId = QStringLiteral("KT_Varnel.LNSPlugInAPI");
        k.applicationTitle = QStringLiteral("KT-Varnel Plug-in");
        k.deviceName = QStringLiteral("KT-Varnel");
        k.description = QStringLiteral("Configuration tool for KT-Varnel devices");
        k.commandId = 13;
        k.objectType = 7;
        k.commandName = QStringLiteral("TALV Linwave GmbH Configure");
        k.commandDescription = QStringLiteral("Configure KT-Varnel device");
        k.askDefaultAction = false;
        k.commandScope = 3;
        k.programIdTemplate = QStringLiteral("9C4B72053D0A0480");
        k.templateName = QStringLiteral("KT-Varnel");
        // The meter models share their first 14 digits with the counter
        // modules (00 to 0A) and differ from them in the model byte alone.
        k.modelFirst = 0x80;
        k.modelLast = 0x8A;
        k.resourceSet.reset();   // the meter needs no resource files
        k.rowCount = 59;
        k.tabCaptions << QStringLiteral("Information");
        for (int n = 1; n <= 4; ++n)
            k.tabCaptions << QStringLiteral("Kanal %1").arg(n);
        k.tabCaptions << QStringLiteral("Copyright");
        k.tabsPerRow = 6;
        k.version = fw::VersionInfo{QStringLiteral("KT-Varnel PlugIn"), 2, 0, 0,
                                    QStringLiteral("Copyright (C) TALV Linwave GmbH")};
        return k;
    }();
    return c;
}

} // namespace varnel
