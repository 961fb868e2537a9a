#pragma once

namespace fw {

// Puts the network-database bodies of commands 50 and 51 and of the
// all-networks deregistration into the framework's command registration:
// they work on the process's Object Server and its open system.
void installSupportedCommandRegistration();

} // namespace fw
