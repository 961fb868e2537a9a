#pragma once
#include <QString>

namespace fw {

// The status-bar text of a device's LNS state code, and whether the code means
// configured online (the only state in which NV values are read, shown
// editable and monitored).
QString deviceStateText(int stateCode);
inline bool isConfiguredOnline(int stateCode) { return stateCode == 4; }

// The texts of the tests that come before the state code.
inline const QString OffNetText = QStringLiteral("Offnet");
inline const QString NotCommissionedText = QStringLiteral("Not Commissioned yet");
inline const QString UnknownStateText = QStringLiteral("?");

} // namespace fw
