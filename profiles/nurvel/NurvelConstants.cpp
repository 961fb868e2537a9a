#include "NurvelConstants.h"

namespace nurvel {

const fw::ProfileConstants& constants()
{
    static const fw::ProfileConstants c = [] {
        fw::ProfileConstants k;
        k.pluginName = QStringLiteral("KT-Nurvel PlugIn");
        k.progId = QStringLiteral("KT_Nurvel.LNSPlugInAPI");
        k.applicationTitle = QStringLiteral("KT-Nurvel");
        k.deviceName = QStringLiteral("KT-Nurvel");
        k.description = QStringLiteral("Configuration tool for KT-Nurvel devices");
        k.commandId = 13;
        k.objectType = 7;
        k.commandName = QStringLiteral("TALV Linwave GmbH Configure");
        k.commandDescription = QStringLiteral("Configure KT-Nurvel device");
        k.askDefaultAction = false;
        k.commandScope = 3;
        k.programIdTemplate = QStringLiteral("9C4B72053D0A0400");
        k.templateName = QStringLiteral("KT-Nurvel");
        k.modelFirst = 0x00;
        k.modelLast = 0x0A;
        k.resourceSet = fw::ResourceSet{QStringLiteral("\\Types\\User\\Zev\\zev"),
                                        QStringLiteral("9C4B720000000000"), 3};
        k.rowCount = int(profiles::counterInputRows(module()).size());
        k.tabCaptions = profiles::counterInputTabs(module());
        k.tabsPerRow = int(k.tabCaptions.size());
        k.version = fw::VersionInfo{QStringLiteral("KT-Nurvel PlugIn"), 2, 0, 0,
                                    QStringLiteral("Copyright (C) TALV Linwave GmbH")};
        return k;
    }();
    return c;
}

const profiles::CounterInputModule& module()
{
    static const profiles::CounterInputModule m{4,
                                                4,
                                                1920,
                                                QStringLiteral("vZEVRavlin_QNUR_US"),
                                                QStringLiteral("virtual QNUR device"),
                                                fw::MenuVariant::InertDisplayMode};
    return m;
}

} // namespace nurvel
