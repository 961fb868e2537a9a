#pragma once
// Removal of what command registration put into network databases: the
// plug-in's component applications on its family's device templates (and its
// "Register" applications on the system), in exhaustive mode also the family's
// templates no device uses; in the open system, or in every network.
#include "framework/PluginTables.h"
#include "platform/objectserver/ObjectServer.h"

#include <QStringList>

namespace fw {

// What went wrong, one line per failure; empty when everything that was there
// to remove was removed (nothing to remove is success).
using DeregistrationFailures = QStringList;

// In the open system. Object Server applications are removed only when
// firstNetwork. Exhaustive removes the family's unused templates: asking when
// ShowProgress, silently when SilentTemplateRemoval. A failure to reach the
// system's template library raises.
DeregistrationFailures DeregisterSupportedCommands(lns::ObjectServer& server, const lns::System& system,
                                                   bool exhaustive, bool firstNetwork);

// Removes from the scope's collection every application of this plug-in's
// ProgID with the command's id (whatever its object type).
void RemoveCommandRegistrations(lns::ObjectServer& server, const lns::System& system, int scope,
                                const SupportedCommand& command, const QString& programId,
                                const QString& lonMarkObject, DeregistrationFailures& failures);

// Opens the Object Server locally and every network with its first system
// (engineered mode first, else through its network interface, which is always
// put back), deregisters there and closes everything again. A network that
// cannot be opened is skipped and reported.
DeregistrationFailures DeregisterFromAllNetworks(lns::ObjectServer& server, bool exhaustive);

} // namespace fw
