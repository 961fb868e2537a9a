#pragma once
#include <any>

namespace fw {

// An LNS object or collection that a director command names (an Object
// Server handle such as lns::AppDevice or lns::Network); empty for no object.
using LnsObject = std::any;

// The object of the given type that ObjectPathParts name in the open network
// and system. Never reports: every failing step gives no object.
LnsObject ResolveLnsObject(short objectType);

} // namespace fw
