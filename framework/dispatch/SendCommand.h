#pragma once
#include "framework/dispatch/ResolveLnsObject.h"

#include <QString>

namespace fw {

// A director command: 50 registers and 51 deregisters the Supported Commands
// in the open network; any other command is looked up in SupportedCommands
// and, when it matches, its object is resolved and dispatched. Throws the
// automation error the director receives.
void SendCommand(int commandId, short objectClassId, const QString& objectName);

// Hands the resolved object to the window procedure that serves the entry:
// ProcessDeviceCommand for application devices (type 7). No object: 20005.
void DispatchCommand(int index, const LnsObject& object);

} // namespace fw
