/*
 * Supplies the parts module profiles have in common: moduleProfile fills in the hooks, among them
 * createStandardControl, which picks a control by class name.
 */
#include "profiles/shared/StandardControls.h"

#include "controls/editors/ControlFactory.h"
#include "framework/registration/ResourceFiles.h"
#include "store/XPrinter.h"

namespace profiles {

// The store is created before design is looked at, so design values given for it have no effect.
QWidget* createStandardControl(const QString& className, QWidget* parent, const lns::PropertyBag& design)
{
    if (className == QLatin1String("Pelmark.XPrinter"))
        return new pelmark::XPrinter(parent);
    // A control the window stores nothing for starts from its defaults.
    return orvalis::createControl(className, parent, design.names().isEmpty() ? nullptr : &design);
}

fw::DeviceProfile moduleProfile()
{
    fw::DeviceProfile p;
    p.createControl = createStandardControl;
    p.endDevice = [] {};
    p.checkResourceFiles = fw::CheckResourceFiles;
    return p;
}

} // namespace profiles
