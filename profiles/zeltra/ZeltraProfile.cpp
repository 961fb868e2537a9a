/*
 * Assembles the module's device profile once, on first request, from the shared module defaults
 * and this module's own rows, pages and bindings.
 */
#include "ZeltraProfile.h"

#include "ZeltraBinding.h"
#include "ZeltraPages.h"
#include "ZeltraTable.h"
#include "profiles/shared/DeviceWindow.h"
#include "profiles/shared/StandardControls.h"

namespace zeltra {

namespace {

fw::DeviceProfile makeProfile()
{
    // The shared defaults must come first, because the assignments below replace single fields of
    // them.
    fw::DeviceProfile p = profiles::moduleProfile();
    p.rows = [] { return tableRows(); };
    p.shell = profiles::deviceWindowShell({2280, 360, 7095, 3855});
    p.pages = windowPages();
    p.windowControls = profiles::deviceWindowControls(QStringLiteral("vZEVRavlin_QZEL_US1"),
                                                      QStringLiteral("virtual QZEL device"), {30, 480});
    p.bindings = bindings();
    return p;
}

} // namespace

const fw::DeviceProfile& deviceProfile()
{
    static const fw::DeviceProfile profile = makeProfile();
    return profile;
}

} // namespace zeltra
