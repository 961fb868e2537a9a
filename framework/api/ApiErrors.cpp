/*
 * Throws numbered automation errors that carry the active profile's plug-in name as source.
 */
#include "framework/api/ApiErrors.h"

#include "framework/ActiveProfile.h"

namespace fw {

void raiseApiError(long number, const QString& description)
{
    throw lns::LnsError(number, description, profileConstants().pluginName);
}

} // namespace fw
