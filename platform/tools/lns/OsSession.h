#pragma once
// Opening the Object Server, a network and its system for one subcommand.
#include "platform/objectserver/ObjectServer.h"

#include <memory>

namespace lnstool {

struct OsSession {
    std::unique_ptr<lns::ObjectServer> server;
    lns::Network network;
    lns::System system;

    // Opens the server and, when networkName is not empty, that network and
    // its system. On failure prints the one-line error and sets *status.
    bool open(const QString& networkName, int* status);

    // The device at PATH, or false after printing "unknown device".
    bool device(const QString& path, lns::AppDevice* device, int* status) const;
};

// A platform error as one line, with the exit status it deserves.
int failWith(const lns::LnsError& error, const QString& context);

} // namespace lnstool
