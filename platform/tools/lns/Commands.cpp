// The lns tool's table of subcommands and setup steps, and running one of them.
#include "Subcommand.h"

#include <QMap>

namespace lnstool {

namespace {

struct Entry {
    QString usage;
    Handler run;
};

QMap<QString, Entry>& commands()
{
    static QMap<QString, Entry> table;
    return table;
}

QList<std::pair<QString, std::function<bool(const QString&, QString*)>>>& setupSteps()
{
    static QList<std::pair<QString, std::function<bool(const QString&, QString*)>>> steps;
    return steps;
}

int usage()
{
    err() << "usage: lns COMMAND [ARGS]\n";
    for (auto it = commands().cbegin(); it != commands().cend(); ++it)
        err() << "  lns " << it.value().usage << '\n';
    err().flush();
    return BadInput;
}

} // namespace

Subcommand::Subcommand(const char* name, const char* usage, Handler run)
{
    commands().insert(QString::fromUtf8(name), Entry{QString::fromUtf8(usage), std::move(run)});
}

SetupStep::SetupStep(const char* name, std::function<bool(const QString&, QString*)> run)
{
    setupSteps().append({QString::fromUtf8(name), std::move(run)});
}

bool runSetupSteps(const QString& root, QString* failedStep, QString* error)
{
    for (const auto& [name, run] : setupSteps()) {
        if (!run(root, error)) {
            *failedStep = name;
            return false;
        }
    }
    return true;
}

QTextStream& out()
{
    static QTextStream s(stdout);
    return s;
}

QTextStream& err()
{
    static QTextStream s(stderr);
    return s;
}

int fail(const QString& message, int status)
{
    err() << "lns: " << message << '\n';
    err().flush();
    return status;
}

int run(QStringList args)
{
    if (args.isEmpty())
        return usage();
    const QString name = args.takeFirst();
    const auto it = commands().constFind(name);
    if (it == commands().constEnd()) {
        fail(QStringLiteral("unknown command '%1'").arg(name), BadInput);
        return usage();
    }
    const int status = it.value().run(args);
    out().flush();
    err().flush();
    return status;
}

} // namespace lnstool
