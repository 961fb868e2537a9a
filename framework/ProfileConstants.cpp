/*
 * Derives a plug-in program's constants from the model's name and the program-ID template;
 * rowCount, tabCaptions and tabsPerRow keep their defaults.
 */
#include "framework/ProfileConstants.h"

namespace fw {

ProfileConstants modelConstants(const QString& model, const QString& programIdTemplate)
{
    ProfileConstants k;
    k.pluginName = model + QStringLiteral(" PlugIn");
    // Works on a copy because replace changes its string in place; every hyphen goes, so "A-B-2"
    // gives "A_B_2.LNSPlugInAPI".
    k.progId = QString(model).replace(QLatin1Char('-'), QLatin1Char('_')) + QStringLiteral(".LNSPlugInAPI");
    k.applicationTitle = model;
    k.deviceName = model;
    k.description = QStringLiteral("Configuration tool for ") + model + QStringLiteral(" devices");
    k.commandId = 13;
    k.objectType = 7;
    k.commandName = QStringLiteral("TALV Linwave GmbH Configure");
    k.commandDescription = QStringLiteral("Configure ") + model + QStringLiteral(" device");
    k.askDefaultAction = false;
    k.commandScope = 3;
    k.programIdTemplate = programIdTemplate;
    k.templateName = model;
    k.modelFirst = 0x00;
    k.modelLast = 0x0A;
    k.resourceSet = ResourceSet{QStringLiteral("\\Types\\User\\Zev\\zev"), QStringLiteral("9C4B720000000000"), 3};
    // Copies pluginName, so it must come after that is set; a caller that changes pluginName later
    // must change version.productName too.
    k.version = VersionInfo{k.pluginName, 2, 0, 0, QStringLiteral("Copyright (C) TALV Linwave GmbH")};
    return k;
}

} // namespace fw
