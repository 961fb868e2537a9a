/*
 * Builds the profile from the same module() that the constants use.
 */
#include "NurvelProfile.h"

#include "NurvelConstants.h"

namespace nurvel {

const fw::DeviceProfile& deviceProfile()
{
    static const fw::DeviceProfile profile = profiles::counterInputProfile(module());
    return profile;
}

} // namespace nurvel
