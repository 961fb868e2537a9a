// lns net create|list: the networks of the Object Server.
#include "OsSession.h"
#include "Subcommand.h"

#include "platform/objectserver/ObjectServerErrors.h"

namespace lnstool {

namespace {

int create(const QStringList& args)
{
    // A name made only of blanks is refused, but an accepted name is passed on as typed, with any
    // blanks around it.
    if (args.size() != 1 || args[0].trimmed().isEmpty())
        return fail(QStringLiteral("usage: lns net create NAME"), BadInput);
    OsSession s;
    int status = Ok;
    // Creating and listing networks needs only s.server, so no network is named here.
    if (!s.open(QString(), &status))
        return status;
    try {
        s.server->Networks().Add(args[0]);
    } catch (const lns::LnsError& e) {
        // A name already in use is the caller's mistake and ends with BadInput; other platform
        // errors go through failWith. The cast is needed to compare the code with number(), which
        // is a long.
        if (e.number() == static_cast<long>(lns::ErrorCode::NameInUse))
            return fail(QStringLiteral("the network '%1' exists already").arg(shown(args[0])), BadInput);
        return failWith(e, QStringLiteral("cannot create the network '%1'").arg(shown(args[0])));
    }
    return Ok;
}

int list(const QStringList& args)
{
    if (!args.isEmpty())
        return fail(QStringLiteral("usage: lns net list"), BadInput);
    OsSession s;
    int status = Ok;
    if (!s.open(QString(), &status))
        return status;
    try {
        // There is no heading, so a server without networks gives empty output and Ok.
        for (const lns::Network& n : s.server->Networks().items())
            out() << n.Name() << '\n';
    } catch (const lns::LnsError& e) {
        return failWith(e, QStringLiteral("cannot list the networks"));
    }
    return Ok;
}

int net(const QStringList& args)
{
    const QString verb = args.value(0);
    // mid(1) drops the verb, so create and list count only their own arguments.
    if (verb == QLatin1String("create"))
        return create(args.mid(1));
    if (verb == QLatin1String("list"))
        return list(args.mid(1));
    return fail(QStringLiteral("usage: lns net create NAME | lns net list"), BadInput);
}

const Subcommand command("net", "net create NAME | net list", net);

} // namespace
} // namespace lnstool
