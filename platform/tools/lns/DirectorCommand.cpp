// lns director: what an LNS director does to a plug-in, from the shell.
#include "Subcommand.h"

#include "platform/director/Director.h"
#include "platform/director/EndSignals.h"

namespace lnstool {

namespace {

// Interrupted or told to end, whatever it waits on, the director closes a
// shown window and releases its object, or ends a plug-in that does not
// answer in time, so the plug-in ends too.
int runEndingOnSignals(lns::DirectorRequest request)
{
    const lns::EndSignals endSignals;
    request.endSignals = &endSignals;
    return lns::runDirector(request, err());
}

int director(const QStringList& args)
{
    QString error;
    auto request = lns::parseDirectorArguments(args, &error);
    if (!request)
        return fail(error, BadInput);
    return runEndingOnSignals(*request);
}

const Subcommand directorCommand(
    "director",
    "director PLUGIN-NAME [--network NET] [--interface NAME] [--remote] [--show] "
    "[configure PATH | register | deregister | --command N --type T [PATH]]",
    director);

} // namespace

} // namespace lnstool
