#pragma once
// A device description: what an installer's tool needs to put a simulated
// device into a network. JSON, one object: the interface keys of
// InterfaceDefinition (see XfbFile.h; "value" holds each NV's and CP's initial
// value as text) plus
//   "templateName": the name of the device template to create when the
//                   network has none for the program ID,
//   "state" (default 4), "commissioned" (default true), "testResult" (default 0).
#include "platform/objectserver/InterfaceDefinition.h"
#include "platform/objectserver/ObjectModel.h"

namespace lns {

// Descriptions above this size are refused unread: a whole device's
// interface is a few ten kilobytes.
inline constexpr qint64 MaxDeviceDescriptionSize = 1024 * 1024;

struct DeviceDescription {
    QString templateName;
    InterfaceDefinition definition;
    int state = 4;
    bool commissioned = true;
    int testResult = 0;

    static bool fromJson(const QByteArray& json, DeviceDescription* out, QString* error);
    // Reads a regular file of at most MaxDeviceDescriptionSize bytes; a
    // device, a pipe or a folder is refused without waiting on it.
    static bool readFile(const QString& path, DeviceDescription* out, QString* error);
};

// Adds the device at "Subsystem/Device" (subsystems created as needed) in one
// transaction: the device template of its program ID is reused, or created
// with the description's template name (numbered " (1)", " (2)", ... when
// that name is taken). Raises NameInUse when the device exists, and
// InvalidArgument for a name of the path that nameProblem refuses.
AppDevice addAppDevice(const System& system, const QString& path, const DeviceDescription& description);

} // namespace lns
