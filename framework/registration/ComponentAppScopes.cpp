/*
 * Maps a scope number to one component-application collection, reading it from whichever of the
 * passed objects owns it. Each call fetches the collection anew, and an unknown scope yields an
 * empty optional rather than an error.
 */
#include "framework/registration/ComponentAppScopes.h"

namespace fw {

std::optional<lns::ComponentAppCollection> componentAppsOfScope(const lns::ObjectServer& server,
                                                                const lns::System& system,
                                                                const lns::DeviceTemplate& deviceTemplate, int scope,
                                                                const QString& lonMarkObject)
{
    switch (scope) {
    case 1:
        return server.ComponentApps();
    case 2:
        return system.ComponentApps();
    case 3:
        return deviceTemplate.ComponentApps();
    // The only scope that uses lonMarkObject.
    case 4:
        return deviceTemplate.Interface().LonMarkObjects().Item(lonMarkObject).ComponentApps();
    default:
        return std::nullopt;
    }
}

} // namespace fw
