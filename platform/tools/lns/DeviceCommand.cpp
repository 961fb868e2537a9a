// lns device add|set: simulated devices of a network.
#include "OsSession.h"
#include "Subcommand.h"

#include "platform/objectserver/DeviceDescription.h"
#include "platform/objectserver/ObjectServerErrors.h"

namespace lnstool {

namespace {

constexpr int MaxStateCode = 255;

// The description is read before the session is opened, so a bad file ends the command without the
// network being touched.
int add(const QStringList& args)
{
    if (args.size() != 4 || args[2] != QLatin1String("--description"))
        return fail(QStringLiteral("usage: lns device add NET PATH --description FILE"), BadInput);
    lns::DeviceDescription description;
    QString why;
    if (!lns::DeviceDescription::readFile(args[3], &description, &why))
        return fail(QStringLiteral("bad device description %1").arg(why), BadInput);
    OsSession s;
    int status = Ok;
    if (!s.open(args[0], &status))
        return status;
    try {
        lns::addAppDevice(s.system, args[1], description);
    } catch (const lns::LnsError& e) {
        return failWith(e, QStringLiteral("cannot add the device '%1'").arg(shown(args[1])));
    }
    return Ok;
}

// Accepts decimal digits with an optional sign and blanks around them. "12x", "1.5" and
// "3000000000", which exceeds an int, all return false.
bool wholeNumber(const QString& text, int* n)
{
    bool ok = false;
    *n = text.trimmed().toInt(&ok);
    return ok;
}

// Checks every argument before opening the session, so a rejected command changes nothing. The
// number is parsed before the option name is checked: an unknown option with the value "abc" is
// reported as a bad number, not with the usage text.
int set(const QStringList& args)
{
    const QString usage = QStringLiteral("usage: lns device set NET PATH --state N | --commissioned 0|1 | --test N");
    if (args.size() != 4)
        return fail(usage, BadInput);
    const QString option = args[2];
    int n = 0;
    if (!wholeNumber(args[3], &n))
        return fail(QStringLiteral("'%1' is no whole number").arg(shown(args[3])), BadInput);
    if (option == QLatin1String("--commissioned") && n != 0 && n != 1)
        return fail(QStringLiteral("--commissioned takes 0 or 1, not '%1'").arg(shown(args[3])), BadInput);
    // A device state is one of the platform's state codes (2 "Unconfigured"
    // to 140 "Cnfg Bypass"), all of them one byte.
    if (option == QLatin1String("--state") && (n < 0 || n > MaxStateCode))
        return fail(QStringLiteral("--state takes a state code from 0 to %1, not '%2'").arg(MaxStateCode).arg(shown(args[3])),
                    BadInput);
    // Past this check the option is one of three, which lets the final else below stand for
    // --test. A new option must be added in both places.
    if (option != QLatin1String("--state") && option != QLatin1String("--commissioned")
        && option != QLatin1String("--test"))
        return fail(usage, BadInput);
    OsSession s;
    int status = Ok;
    lns::AppDevice device;
    // The order matters: the device is looked up in the opened session, and || skips the lookup
    // when open fails. Whichever call fails supplies the exit status.
    if (!s.open(args[0], &status) || !s.device(args[1], &device, &status))
        return status;
    try {
        if (option == QLatin1String("--state"))
            device.setState(n);
        else if (option == QLatin1String("--commissioned"))
            device.setCommissioned(n == 1);
        else
            device.setTestResult(n);
    } catch (const lns::LnsError& e) {
        return failWith(e, QStringLiteral("cannot change the device '%1'").arg(shown(args[1])));
    }
    return Ok;
}

int deviceCommand(const QStringList& args)
{
    // value(0) gives an empty text when there are no arguments, so a bare "lns device" reaches the
    // usage message instead of indexing an empty list.
    const QString verb = args.value(0);
    if (verb == QLatin1String("add"))
        return add(args.mid(1));
    if (verb == QLatin1String("set"))
        return set(args.mid(1));
    return fail(QStringLiteral("usage: lns device add|set ..."), BadInput);
}

// The usage text is printed after "lns " as a single line of the help, so both forms are joined
// with a bar.
const Subcommand command("device",
                         "device add NET PATH --description FILE | "
                         "device set NET PATH --state N | --commissioned 0|1 | --test N",
                         deviceCommand);

} // namespace
} // namespace lnstool
