/*
 * Opens the Object Server and, on request, a network with its system, then finds devices in that
 * system. An LnsError thrown along the way is caught here and turned into a message, an exit
 * status and a false return, so callers need no handler for these calls. open() must succeed with
 * a network name before device() is called, as only then is the system set that device() searches.
 */
#include "OsSession.h"

#include "Subcommand.h"

#include "platform/objectserver/ObjectServerErrors.h"

namespace lnstool {

int failWith(const lns::LnsError& error, const QString& context)
{
    // These errors come from what the user typed, so they give BadInput (2); any other number
    // gives Failed (1).
    const bool badInput = error.number() == static_cast<long>(lns::ErrorCode::ObjectNotFound)
                          || error.number() == static_cast<long>(lns::ErrorCode::NameInUse)
                          || error.number() == static_cast<long>(lns::ErrorCode::InvalidArgument)
                          || error.number() == static_cast<long>(lns::ErrorCode::TypeMismatch)
                          || error.number() == static_cast<long>(lns::ErrorCode::Overflow)
                          || error.number() == static_cast<long>(lns::ErrorCode::NoObject);
    return fail(QStringLiteral("%1: %2").arg(context, error.description()), badInput ? BadInput : Failed);
}

bool OsSession::open(const QString& networkName, int* status)
{
    server = std::make_unique<lns::ObjectServer>();
    server->setCallLogEnabled(false);
    try {
        server->Open();
    } catch (const lns::LnsError& e) {
        *status = failWith(e, QStringLiteral("cannot open the Object Server"));
        return false;
    }
    // Success with the server alone: network and system stay as constructed.
    if (networkName.isEmpty())
        return true;
    try {
        network = server->Networks().Item(networkName);
    } catch (const lns::LnsError& e) {
        // Told apart from other failures so that a mistyped name gets a plain message instead of
        // the platform's description.
        if (e.number() == static_cast<long>(lns::ErrorCode::ObjectNotFound))
            *status = fail(QStringLiteral("unknown network '%1'").arg(shown(networkName)), BadInput);
        else
            *status = failWith(e, QStringLiteral("cannot open the network '%1'").arg(shown(networkName)));
        return false;
    }
    try {
        network.Open();
        system = network.Systems().Item(1);
        system.Open();
    } catch (const lns::LnsError& e) {
        *status = failWith(e, QStringLiteral("cannot open the network '%1'").arg(shown(networkName)));
        return false;
    }
    return true;
}

bool OsSession::device(const QString& path, lns::AppDevice* device, int* status) const
{
    try {
        *device = system.appDeviceByPath(path);
        return true;
    } catch (const lns::LnsError& e) {
        if (e.number() == static_cast<long>(lns::ErrorCode::ObjectNotFound))
            *status = fail(QStringLiteral("unknown device '%1' in network '%2'").arg(shown(path), shown(network.Name())), BadInput);
        else
            *status = failWith(e, QStringLiteral("cannot read the device '%1'").arg(shown(path)));
        return false;
    }
}

} // namespace lnstool
