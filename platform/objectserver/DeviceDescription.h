#pragma once
// A device description: what an installer's tool needs to put a simulated
// device into a network. JSON, one object: the interface keys of
// InterfaceDefinition (see XfbFile.h; "value" holds each NV's and CP's initial
// value as text; a value with a control character is refused) plus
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

// Why `value` cannot be a value of a device for the characters it holds: a
// control character or a line break, which no device value carries and which
// would break the line of a listing or a message. The empty text when it can.
// The check of every value a description brings and of every value the lns
// tool sets.
QString valueCharactersProblem(const QString& value);

// Adds the device at "Subsystem/Device" (subsystems created as needed) in one
// transaction: the device template of its program ID is reused, or created
// with the description's template name (numbered " (1)", " (2)", ... when
// that name is taken). Raises NameInUse when the device exists, and
// InvalidArgument for a name of the path that nameProblem refuses.
AppDevice addAppDevice(const System& system, const QString& path, const DeviceDescription& description);

} // namespace lns
