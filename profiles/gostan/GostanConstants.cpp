#include "GostanConstants.h"

namespace gostan {

const fw::ProfileConstants& constants()
{
    static const fw::ProfileConstants c = [] {
        fw::ProfileConstants k;
        k.pluginName = QStringLiteral("KT-Gostan PlugIn");
        k.progId = QStringLiteral("KT_Gostan.LNSPlugInAPI");
        k.applicationTitle = QStringLiteral("KT-Gostan");
        k.deviceName = QStringLiteral("KT-Gostan");
        k.description = QStringLiteral("Configuration tool for KT-Gostan devices");
        k.commandId = 13;
        k.objectType = 7;
        k.commandName = QStringLiteral("TALV Linwave GmbH Configure");
        k.commandDescription = QStringLiteral("Configure KT-Gostan device");
        k.askDefaultAction = false;
        k.commandScope = 3;
        k.programIdTemplate = QStringLiteral("9C4B72052A0A0400");
        k.templateName = QStringLiteral("KT-Gostan");
        k.modelFirst = 0x00;
        k.modelLast = 0x0A;
        k.resourceSet = fw::ResourceSet{QStringLiteral("\\Types\\User\\Zev\\zev"),
                                        QStringLiteral("9C4B720000000000"), 3};
        k.rowCount = int(profiles::counterInputRows(module()).size());
        k.tabCaptions = profiles::counterInputTabs(module());
        k.tabsPerRow = int(k.tabCaptions.size());
        k.version = fw::VersionInfo{QStringLiteral("KT-Gostan PlugIn"), 2, 0, 0,
                                    QStringLiteral("Copyright (C) TALV Linwave GmbH")};
        return k;
    }();
    return c;
}

const profiles::CounterInputModule& module()
{
    static const profiles::CounterInputModule m{10, 5, 1800, QStringLiteral("vZEVRavlin_QGOS_US"),
                                                QStringLiteral("virtual QGOS device"), fw::MenuVariant::Plain};
    return m;
}

} // namespace gostan
