#include "platform/automation/BusTypes.h"

#include <QDBusObjectPath>
#include <QMetaType>

namespace lns {

void buildTypeTableBeforeTheBus()
{
    // Asking a registered type's id builds the table that holds it.
    QMetaType::fromType<QDBusObjectPath>().id();
}

} // namespace lns
