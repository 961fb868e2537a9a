#include "PradunProfile.h"

#include "PradunBinding.h"
#include "PradunPages.h"
#include "PradunTable.h"
#include "profiles/shared/DeviceWindow.h"
#include "profiles/shared/StandardControls.h"

namespace pradun {

namespace {

fw::DeviceProfile makeProfile()
{
    fw::DeviceProfile p = profiles::moduleProfile();
    p.rows = [] { return tableRows(); };
    p.shell = profiles::deviceWindowShell({2280, 360, 6615, 3855});
    p.pages = windowPages();
    // The image keeps its width of 2220 twips: it stands far enough left not
    // to reach under the tab control.
    p.windowControls = profiles::deviceWindowControls(QStringLiteral("ZEVRavlin_QPRA_US1"),
                                                      QStringLiteral("virtual QPRA device"), {45, 480});
    p.bindings = bindingList();
    return p;
}

} // namespace

const fw::DeviceProfile& deviceProfile()
{
    static const fw::DeviceProfile profile = makeProfile();
    return profile;
}

} // namespace pradun
