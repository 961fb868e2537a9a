/*
 * Routes the registration calls through one shared, replaceable set of bodies. The free functions
 * look the set up at each call, so newly installed bodies take effect from the next call on.
 */
#include "framework/network/CommandRegistration.h"

namespace fw {

namespace {

CommandRegistration defaults()
{
    // Until other bodies are installed, registering reports false, deregistering reports true and
    // the all-networks call returns an empty list.
    CommandRegistration d;
    d.RegisterSupportedCommands = [] { return false; };
    d.DeregisterSupportedCommands = [](bool, bool) { return true; };
    d.DeregisterFromAllNetworks = [](bool) { return QStringList(); };
    return d;
}

} // namespace

CommandRegistration& commandRegistration()
{
    // Built on first use, so the defaults are in place even for a call made during static
    // initialization.
    static CommandRegistration bodies = defaults();
    return bodies;
}

void setCommandRegistration(CommandRegistration bodies)
{
    const CommandRegistration d = defaults();
    CommandRegistration& current = commandRegistration();
    // An empty body is replaced by its default, so the forwarding functions have something to
    // call. It does not keep the body installed earlier: passing only RegisterSupportedCommands
    // resets the other two.
    current.RegisterSupportedCommands = bodies.RegisterSupportedCommands ? bodies.RegisterSupportedCommands
                                                                         : d.RegisterSupportedCommands;
    current.DeregisterSupportedCommands = bodies.DeregisterSupportedCommands ? bodies.DeregisterSupportedCommands
                                                                             : d.DeregisterSupportedCommands;
    current.DeregisterFromAllNetworks = bodies.DeregisterFromAllNetworks ? bodies.DeregisterFromAllNetworks
                                                                         : d.DeregisterFromAllNetworks;
}

bool RegisterSupportedCommands()
{
    return commandRegistration().RegisterSupportedCommands();
}

bool DeregisterSupportedCommands(bool exhaustive, bool firstNetwork)
{
    return commandRegistration().DeregisterSupportedCommands(exhaustive, firstNetwork);
}

QStringList DeregisterFromAllNetworks(bool exhaustive)
{
    return commandRegistration().DeregisterFromAllNetworks(exhaustive);
}

} // namespace fw
