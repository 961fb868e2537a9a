/*
 * Keeps one process-wide pointer in a function-local static and hands it out as a reference. The
 * constants are not copied, so the object passed in must outlive every later use.
 */
#include "framework/ActiveProfile.h"

#include "common/AppTitle.h"

#include <QtGlobal>

namespace fw {

namespace {
const ProfileConstants*& active()
{
    static const ProfileConstants* constants = nullptr;
    return constants;
}
} // namespace

void setProfileConstants(const ProfileConstants* constants)
{
    active() = constants;
    if (constants)
        lns::setApplicationTitle(constants->applicationTitle);
}

const ProfileConstants& profileConstants()
{
    Q_ASSERT_X(active(), "fw::profileConstants", "the program set no profile");
    return *active();
}

} // namespace fw
