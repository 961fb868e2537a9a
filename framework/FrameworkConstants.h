#pragma once
#include <QString>

namespace fw {

// What every plug-in of the family shares.
inline QString manufacturerName() { return QStringLiteral("TALV Linwave GmbH"); }
inline QString manufacturerId() { return QStringLiteral("805746"); }
inline QString pluginVersion() { return QStringLiteral("2.0"); }
inline QString lnsVersion() { return QStringLiteral("3.0"); }

} // namespace fw
