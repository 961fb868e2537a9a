/*
 * Keeps the shared state, the Object Server, the end callback and the ending flag in one
 * function-local static. The server is created on demand, so a call after its release makes a new
 * one.
 */
#include "framework/ProcessState.h"

#include <QCoreApplication>

namespace fw {

namespace {

struct Process {
    std::unique_ptr<lns::ObjectServer> server;
    ProcessState state;
    std::function<void()> end;
    bool ending = false;
};

Process& process()
{
    static Process p;
    return p;
}

} // namespace

ProcessState& processState()
{
    return process().state;
}

void resetProcessState()
{
    // The state goes first, so its network and system objects are dropped while their server still
    // exists. The end callback survives a reset.
    process().state = ProcessState();
    process().server.reset();
    process().ending = false;
}

lns::ObjectServer& processObjectServer()
{
    if (!process().server)
        process().server = std::make_unique<lns::ObjectServer>();
    return *process().server;
}

void releaseProcessObjectServer()
{
    ProcessState& s = process().state;
    s.CurrentSystem = lns::System();
    s.CurrentNetwork = lns::Network();
    s.NetworkOpen = false;
    s.ObjectServerOpen = false;
    s.ObjectServer = nullptr;
    process().server.reset();
}

void setProcessEnd(std::function<void()> end)
{
    process().end = std::move(end);
}

void endProcess()
{
    // Set before the callback runs, so processEnding() is already true inside it.
    process().ending = true;
    if (process().end)
        process().end();
    else
        QCoreApplication::exit(0);
}

bool processEnding()
{
    return process().ending;
}

} // namespace fw
