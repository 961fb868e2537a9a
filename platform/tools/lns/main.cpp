// lns: what an installer does by hand to an LNS installation, from the shell.
#include "Subcommand.h"

#include <QCoreApplication>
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

} // namespace lnstool

int main(int argc, char** argv)
{
    // The director may need to show nothing, but the platform library links
    // Qt Widgets; a GUI application is created only where a display is needed.
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return lnstool::usage();
    const QString name = args.takeFirst();
    const auto it = lnstool::commands().constFind(name);
    if (it == lnstool::commands().constEnd()) {
        lnstool::fail(QStringLiteral("unknown command '%1'").arg(name), lnstool::BadInput);
        return lnstool::usage();
    }
    const int status = it.value().run(args);
    lnstool::out().flush();
    lnstool::err().flush();
    return status;
}
