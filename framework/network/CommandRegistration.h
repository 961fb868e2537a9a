#pragma once
#include <QStringList>
#include <functional>

namespace fw {

// The Supported Commands in the network database: registration in the open
// system (command 50), removal there (command 51) and removal from every
// network of the installation (deregistration modes 0 and 1). Their bodies
// are installed here (installSupportedCommandRegistration in
// framework/registration does it at start-up); until then registration
// reports failure, and there is nothing to remove.
struct CommandRegistration {
    // True when the commands were registered.
    std::function<bool()> RegisterSupportedCommands;
    // True when the commands were removed.
    std::function<bool(bool exhaustive, bool firstNetwork)> DeregisterSupportedCommands;
    // Visits every network; each failing step is skipped and returned, one line each.
    std::function<QStringList(bool exhaustive)> DeregisterFromAllNetworks;
};

// The installed bodies; setCommandRegistration replaces them (empty members keep the defaults).
CommandRegistration& commandRegistration();
void setCommandRegistration(CommandRegistration bodies);

bool RegisterSupportedCommands();
bool DeregisterSupportedCommands(bool exhaustive, bool firstNetwork);
QStringList DeregisterFromAllNetworks(bool exhaustive);

} // namespace fw
