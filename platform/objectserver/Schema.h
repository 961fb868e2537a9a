#pragma once
// Table layouts of the global database and of each network's database.
#include <QStringList>

namespace lns::detail {

constexpr int GlobalSchemaVersion = 1;
constexpr int NetworkSchemaVersion = 1;

QStringList globalSchema();
QStringList networkSchema();

// Holder kinds of interface rows (nvs, cps, lmos): a device's interface or a
// device template's interface.
enum class Holder { Device = 0, Template = 1 };

// Scopes of component applications, as the registration uses them.
enum class AppScope { ObjectServer = 1, System = 2, DeviceTemplate = 3, LonMarkObject = 4 };

} // namespace lns::detail
