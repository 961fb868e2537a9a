// lns nv get|set and lns cp get|set: values of a simulated device, as the
// field would change them. "get" prints the value as the network database
// stores it (a decimal point, whatever the locale), or with --local as the
// plug-ins show it (the decimal mark of the user's locale); "set" takes a
// value in the user's form or with a decimal point.
#include "OsSession.h"
#include "Subcommand.h"
#include "ValueCheck.h"

#include "common/Locale.h"
#include "platform/objectserver/CpPath.h"
#include "platform/objectserver/ObjectServerErrors.h"
#include "platform/objectserver/ValueText.h"

namespace lnstool {

namespace {

constexpr char LocalSwitch[] = "--local";

// Splits "get NET PATH ADDRESS [--local]" / "set NET PATH ADDRESS VALUE".
// Without --local a value is read in the stored form: the form of a locale
// whose decimal mark is the point, which the Object Server hands out as it is.
bool parse(QStringList& args, bool* write, int* status, const QString& usage)
{
    const QString verb = args.value(0);
    *write = verb == QLatin1String("set");
    if (verb == QLatin1String("get")) {
        const bool local = args.removeAll(QLatin1String(LocalSwitch)) > 0;
        if (args.size() == 4) {
            if (!local) {
                lns::LocaleSettings stored = lns::systemLocale();
                stored.decimalMark = QLatin1Char('.');
                lns::setLocaleOverride(stored);
            }
            return true;
        }
    } else if (*write && args.size() == 5) {
        return true;
    }
    *status = fail(usage, BadInput);
    return false;
}

int nv(QStringList args)
{
    bool write = false;
    int status = Ok;
    if (!parse(args, &write, &status, QStringLiteral("usage: lns nv get NET PATH INDEX [--local] | nv set NET PATH INDEX VALUE")))
        return status;
    bool ok = false;
    const int index = args[3].toInt(&ok);
    if (!ok || index < 0)
        return fail(QStringLiteral("'%1' is no network variable index").arg(shown(args[3])), BadInput);
    OsSession s;
    lns::AppDevice device;
    if (!s.open(args[1], &status) || !s.device(args[2], &device, &status))
        return status;
    lns::NetworkVariable variable;
    try {
        variable = device.Interface().NetworkVariables().Item(index);
    } catch (const lns::LnsError& e) {
        if (e.number() == static_cast<long>(lns::ErrorCode::ObjectNotFound))
            return fail(QStringLiteral("the device '%1' has no network variable %2").arg(shown(args[2])).arg(index), BadInput);
        return failWith(e, QStringLiteral("cannot read the device '%1'").arg(shown(args[2])));
    }
    if (write) {
        const QString bad = valueProblem(args[4], variable.TypeName());
        if (!bad.isEmpty())
            return fail(QStringLiteral("network variable %1: %2").arg(variable.Name(), bad), BadInput);
    }
    try {
        if (write)
            variable.SetValue(args[4]);
        else
            out() << variable.Value() << '\n';
    } catch (const lns::LnsError& e) {
        return failWith(e, QStringLiteral("network variable %1").arg(variable.Name()));
    }
    return Ok;
}

int cp(QStringList args)
{
    bool write = false;
    int status = Ok;
    if (!parse(args, &write, &status, QStringLiteral("usage: lns cp get NET PATH CPPATH [--local] | cp set NET PATH CPPATH VALUE")))
        return status;
    OsSession s;
    lns::AppDevice device;
    if (!s.open(args[1], &status) || !s.device(args[2], &device, &status))
        return status;
    std::optional<lns::ConfigProperty> property;
    try {
        property = lns::findConfigProperty(device.Interface(), args[3]);
    } catch (const lns::LnsError& e) {
        return fail(QStringLiteral("the device '%1' has no configuration property at '%2' (%3)")
                        .arg(shown(args[2]), shown(args[3]), e.description()),
                    BadInput);
    }
    if (!property)
        return fail(QStringLiteral("the device '%1' has no configuration property at '%2'").arg(shown(args[2]), shown(args[3])),
                    BadInput);
    // A property's type is not known here; its value is stored as number text.
    if (write) {
        if (const QString bad = valueProblem(args[4], QString()); !bad.isEmpty())
            return fail(QStringLiteral("configuration property %1: %2").arg(shown(args[3]), bad), BadInput);
    }
    try {
        if (write)
            property->SetValue(args[4]);
        else
            out() << property->Value() << '\n';
    } catch (const lns::LnsError& e) {
        return failWith(e, QStringLiteral("configuration property %1").arg(shown(args[3])));
    }
    return Ok;
}

const Subcommand nvCommand("nv",
                           "nv get NET PATH INDEX [--local] | nv set NET PATH INDEX VALUE\n"
                           "      get prints the stored form (decimal point), --local the user's locale form;\n"
                           "      set takes the user's locale form or a decimal point",
                           nv);
const Subcommand cpCommand("cp", "cp get NET PATH CPPATH [--local] | cp set NET PATH CPPATH VALUE (as nv)", cp);

} // namespace
} // namespace lnstool
