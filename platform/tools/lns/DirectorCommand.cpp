// lns director: what an LNS director does to a plug-in, from the shell.
#include "Subcommand.h"

#include "platform/director/Director.h"
#include "platform/director/EndSignals.h"
#include "platform/objectserver/Names.h"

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

// The names a director passes on, to the registry and to the plug-in, under
// the rules of `lns net` and `lns device`: the plug-in's, the network's and
// every name of the object's path.
QString namesProblem(const lns::DirectorRequest& request)
{
    QString bad = lns::nameProblem(request.pluginName, QStringLiteral("plug-in"));
    if (bad.isEmpty() && request.network)
        bad = lns::nameProblem(*request.network, QStringLiteral("network"));
    for (const QString& part : request.objectPath.split(QLatin1Char('/'))) {
        if (!bad.isEmpty())
            break;
        bad = lns::nameProblem(part, QStringLiteral("device"));
    }
    return bad;
}

int director(const QStringList& args)
{
    QString error;
    auto request = lns::parseDirectorArguments(args, &error);
    if (!request)
        return fail(error, BadInput);
    if (const QString bad = namesProblem(*request); !bad.isEmpty())
        return fail(bad, BadInput);
    return runEndingOnSignals(*request);
}

const Subcommand directorCommand(
    "director",
    "director PLUGIN-NAME [--network NET] [--interface NAME] [--remote] [--show] "
    "[configure PATH | register | deregister | --command N --type T [PATH]]",
    director);

} // namespace

} // namespace lnstool
