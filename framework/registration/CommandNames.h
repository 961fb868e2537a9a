#pragma once
#include "framework/PluginTables.h"

#include <QString>
#include <cstdint>

namespace fw {

// The LNS name of a command id ("Configure" for 13), or "Custom command " and the number.
QString CommandName(std::int32_t commandId);
inline QString CommandName(const SupportedCommand& command) { return CommandName(command.CommandId); }

// The LNS name of an object type ("Application Device" for 7), or "Custom ID = "
// and the number (with a blank before a number of 0 and above).
QString ObjectTypeName(std::int16_t objectType);

} // namespace fw
