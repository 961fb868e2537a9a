/*
 * Builds the profile once, from the same module() the constants use.
 */
#include "GostanProfile.h"

#include "GostanConstants.h"

namespace gostan {

const fw::DeviceProfile& deviceProfile()
{
    static const fw::DeviceProfile profile = profiles::counterInputProfile(module());
    return profile;
}

} // namespace gostan
