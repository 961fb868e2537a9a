#include "profiles/shared/StandardControls.h"

#include "controls/editors/ControlFactory.h"
#include "store/XPrinter.h"

namespace profiles {

QWidget* createStandardControl(const QString& className, QWidget* parent, const lns::PropertyBag& design)
{
    if (className == QLatin1String("Pelmark.XPrinter"))
        return new pelmark::XPrinter(parent);
    // A control the window stores nothing for starts from its defaults.
    return orvalis::createControl(className, parent, design.names().isEmpty() ? nullptr : &design);
}

} // namespace profiles
