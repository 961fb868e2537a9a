/*
 * Turns a state code into its status-bar text; of the listed codes only 4 passes
 * isConfiguredOnline, and unlisted ones give "?".
 */
#include "framework/engine/DeviceState.h"

namespace fw {

QString deviceStateText(int stateCode)
{
    switch (stateCode) {
    case 2: return QStringLiteral("Unconfigured");
    case 3: return QStringLiteral("App'less");
    case 4: return QStringLiteral("Cnfg Online");
    case 6: return QStringLiteral("Cnfg Offline");
    case 12: return QStringLiteral("Soft Offline");
    case 140: return QStringLiteral("Cnfg Bypass");
    default: return UnknownStateText;
    }
}

} // namespace fw
