#pragma once
// A small plug-in profile for the framework's tests: its own names, so a test
// can tell what came from the profile.
#include "framework/ProfileConstants.h"

namespace lnstest {

inline fw::ProfileConstants testProfileConstants()
{
    fw::ProfileConstants k;
    k.pluginName = QStringLiteral("KT-Test PlugIn");
    k.progId = QStringLiteral("KT_Test.LNSPlugInAPI");
    k.applicationTitle = QStringLiteral("KT-Test");
    k.deviceName = QStringLiteral("KT-Test");
    k.description = QStringLiteral("Configuration tool for KT-Test devices");
    k.commandName = QStringLiteral("Test Maker Configure");
    k.commandDescription = QStringLiteral("Configure KT-Test device");
    k.programIdTemplate = QStringLiteral("9C4B7205990A0400");
    k.templateName = QStringLiteral("KT-Test");
    k.resourceSet = fw::ResourceSet{QStringLiteral("\\Types\\User\\Test\\test"), QStringLiteral("9C4B720000000000"), 3};
    k.rowCount = 6;
    k.tabCaptions = {QStringLiteral("Node"), QStringLiteral("Channel")};
    k.tabsPerRow = 2;
    k.version = fw::VersionInfo{QStringLiteral("KT-Test PlugIn"), 2, 0, 0, QStringLiteral("Copyright (C) Test Maker")};
    return k;
}

} // namespace lnstest
