/*
 * Keeps a non-owning pointer to the current profile, which must outlive its use; setting null
 * brings back the empty profile.
 */
#include "framework/engine/DeviceProfile.h"

namespace fw {

namespace {
const DeviceProfile*& active()
{
    static const DeviceProfile* profile = nullptr;
    return profile;
}
} // namespace

void setDeviceProfile(const DeviceProfile* profile)
{
    active() = profile;
}

const DeviceProfile& deviceProfile()
{
    static const DeviceProfile none;
    return active() ? *active() : none;
}

} // namespace fw
