// lns director: what an LNS director does to a plug-in, from the shell.
#include "Subcommand.h"

#include "platform/director/Director.h"

#include <atomic>
#include <csignal>

namespace lnstool {

namespace {

std::atomic<bool> closeRequested{false};

extern "C" void requestClose(int)
{
    closeRequested = true;
}

int director(const QStringList& args)
{
    QString error;
    auto request = lns::parseDirectorArguments(args, &error);
    if (!request)
        return fail(error, BadInput);
    // Interrupted or told to end while the window is shown, the director
    // closes the window and releases its object, so the plug-in ends too.
    if (request->show) {
        request->closeRequested = &closeRequested;
        std::signal(SIGINT, requestClose);
        std::signal(SIGTERM, requestClose);
    }
    return lns::runDirector(*request, err());
}

const Subcommand directorCommand(
    "director",
    "director PLUGIN-NAME [--network NET] [--interface NAME] [--remote] [--show] "
    "[configure PATH | register | deregister | --command N --type T [PATH]]",
    director);

} // namespace

} // namespace lnstool
