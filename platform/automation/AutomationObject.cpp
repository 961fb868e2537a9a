/*
 * Looks up a property or method by its exact, case-sensitive name; the result points into the
 * interface's own list, or is null.
 */
#include "platform/automation/AutomationObject.h"

namespace lns {

const AutomationProperty* AutomationInterface::property(const QString& wanted) const
{
    for (const AutomationProperty& p : properties)
        if (p.name == wanted)
            return &p;
    return nullptr;
}

const AutomationMethod* AutomationInterface::method(const QString& wanted) const
{
    for (const AutomationMethod& m : methods)
        if (m.name == wanted)
            return &m;
    return nullptr;
}

} // namespace lns
