// lns templates NET and lns apps NET: what a network's database holds for
// the plug-ins, one line per item, fields separated by tabs.
#include "OsSession.h"
#include "Subcommand.h"

namespace lnstool {

namespace {

// Each line has seven fields, and a dash fills the last one when the application is not the
// default, so scripts can rely on the column positions.
void printApps(const QString& scope, const QString& owner, const lns::ComponentAppCollection& apps)
{
    for (const lns::ComponentApp& a : apps.items())
        out() << scope << '\t' << owner << '\t' << a.Name() << '\t' << a.ProgId() << '\t' << a.CommandId() << '\t'
              << a.ObjectType() << '\t' << (a.IsDefault() ? "default" : "-") << '\n';
}

int templates(const QStringList& args)
{
    if (args.size() != 1)
        return fail(QStringLiteral("usage: lns templates NET"), BadInput);
    OsSession s;
    int status = Ok;
    if (!s.open(args[0], &status))
        return status;
    try {
        // Lines are written while the loop runs, so an error partway leaves the earlier ones in
        // the output. The exit status, not the text, tells whether the list is complete.
        for (const lns::DeviceTemplate& t : s.system.TemplateLibrary().DeviceTemplates().items())
            out() << t.Name() << '\t' << t.ProgramId() << '\t' << t.AppDevices().Count() << '\n';
    } catch (const lns::LnsError& e) {
        return failWith(e, QStringLiteral("cannot list the templates"));
    }
    return Ok;
}

int apps(const QStringList& args)
{
    if (args.size() != 1)
        return fail(QStringLiteral("usage: lns apps NET"), BadInput);
    OsSession s;
    int status = Ok;
    if (!s.open(args[0], &status))
        return status;
    try {
        // The server has no owner name to print, so a dash holds that column.
        printApps(QStringLiteral("server"), QStringLiteral("-"), s.server->ComponentApps());
        printApps(QStringLiteral("system"), s.system.Name(), s.system.ComponentApps());
        // A template's own applications come before those of its LonMark objects. The owner field
        // of the latter joins both names: object Node of template Pump gives "Pump/Node".
        for (const lns::DeviceTemplate& t : s.system.TemplateLibrary().DeviceTemplates().items()) {
            printApps(QStringLiteral("template"), t.Name(), t.ComponentApps());
            for (const lns::LonMarkObject& o : t.Interface().LonMarkObjects().items())
                printApps(QStringLiteral("lonmark"), t.Name() + QLatin1Char('/') + o.Name(), o.ComponentApps());
        }
    } catch (const lns::LnsError& e) {
        return failWith(e, QStringLiteral("cannot list the component applications"));
    }
    return Ok;
}

// Each object makes its own table entry, so the two commands are found and listed in the help
// separately.
const Subcommand templatesCommand("templates", "templates NET", templates);
const Subcommand appsCommand("apps", "apps NET", apps);

} // namespace
} // namespace lnstool
