// lns director: what an LNS director does to a plug-in, from the shell.
#include "Subcommand.h"

#include "platform/director/Director.h"

namespace lnstool {

namespace {

int director(const QStringList& args)
{
    QString error;
    const auto request = lns::parseDirectorArguments(args, &error);
    if (!request)
        return fail(error, BadInput);
    return lns::runDirector(*request, err());
}

const Subcommand directorCommand(
    "director",
    "director PLUGIN-NAME [--network NET] [--interface NAME] [--remote] [--show] "
    "[configure PATH | register | deregister | --command N --type T [PATH]]",
    director);

} // namespace

} // namespace lnstool
