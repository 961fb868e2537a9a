#pragma once
// The controls every profile's window may place besides the framework's own:
// the editors of the editor library by class name and the configuration store
// ("Pelmark.XPrinter"), each created with its design-time properties.
#include "common/PropertyBag.h"
#include "framework/engine/DeviceProfile.h"

class QString;
class QWidget;

namespace profiles {

QWidget* createStandardControl(const QString& className, QWidget* parent, const lns::PropertyBag& design);

// What a module's profile starts from: its window's controls from
// createStandardControl, the module's end hook (which releases nothing) and
// the framework's check of the family's resource files.
fw::DeviceProfile moduleProfile();

} // namespace profiles
