#pragma once
#include "platform/objectserver/ObjectServer.h"

#include <optional>

namespace fw {

// The component-application collection a Supported Command's scope names:
// 1 the Object Server's, 2 the open system's, 3 the device template's, 4 that
// of the template's LonMark object of that name; nothing for any other scope.
// A failing LNS call raises.
std::optional<lns::ComponentAppCollection> componentAppsOfScope(const lns::ObjectServer& server,
                                                                const lns::System& system,
                                                                const lns::DeviceTemplate& deviceTemplate, int scope,
                                                                const QString& lonMarkObject);

} // namespace fw
