// The lns tool's table of subcommands and setup steps, and running one of them.
#include "Subcommand.h"

#include "platform/objectserver/Names.h"

#include <QMap>
#include <QStringDecoder>

namespace lnstool {

namespace {

// The usage text may span several lines; the help listing prints it after "  lns " as it stands.
struct Entry {
    QString usage;
    Handler run;
};

QMap<QString, Entry>& commands()
{
    // Built on first call: the static Subcommand objects of other files register before main, in
    // an order between files that C++ leaves open, so a plain global might not exist yet. The map
    // keeps its keys sorted, which makes the usage listing alphabetical whatever the registration
    // order.
    static QMap<QString, Entry> table;
    return table;
}

QList<std::pair<QString, std::function<bool(const QString&, QString*)>>>& setupSteps()
{
    // A list, not a map: steps run in the order they were appended.
    static QList<std::pair<QString, std::function<bool(const QString&, QString*)>>> steps;
    return steps;
}

int usage(QTextStream& stream, int status)
{
    stream << "usage: lns COMMAND [ARGS]\n";
    for (auto it = commands().cbegin(); it != commands().cend(); ++it)
        stream << "  lns " << it.value().usage << '\n';
    stream << "  lns help\n";
    stream.flush();
    return status;
}

int usage() { return usage(err(), BadInput); }

// The bytes of an argument that is not UTF-8, as a message shows them: its
// printable ASCII as it is, every other byte as \xNN.
QString byteText(const QByteArray& bytes)
{
    QString text;
    for (const char b : bytes) {
        // Where char is signed, a byte such as 0xE9 would be negative; unsigned, it is 233 and
        // prints as \xE9. A backslash becomes \x5C, so it cannot be mistaken for the start of an
        // escape.
        const auto u = static_cast<unsigned char>(b);
        if (u >= 0x20 && u < 0x7F && u != '\\')
            text += QLatin1Char(b);
        else
            text += QStringLiteral("\\x") + QString::number(u, 16).toUpper().rightJustified(2, u'0');
    }
    return text;
}

} // namespace

Subcommand::Subcommand(const char* name, const char* usage, Handler run)
{
    // A second registration under the same name replaces the first.
    commands().insert(QString::fromUtf8(name), Entry{QString::fromUtf8(usage), std::move(run)});
}

SetupStep::SetupStep(const char* name, std::function<bool(const QString&, QString*)> run)
{
    setupSteps().append({QString::fromUtf8(name), std::move(run)});
}

bool runSetupSteps(const QString& root, QString* failedStep, QString* error)
{
    // The first failing step ends the run; what earlier steps did stays in place, and failedStep
    // is written only then.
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
    // Tested before the table, so a command registered under one of these names would never run.
    if (name == QLatin1String("help") || name == QLatin1String("--help") || name == QLatin1String("-h")) {
        if (!args.isEmpty())
            return fail(QStringLiteral("%1 takes no arguments").arg(name), BadInput);
        return usage(out(), Ok);
    }
    const auto it = commands().constFind(name);
    if (it == commands().constEnd()) {
        fail(QStringLiteral("unknown command '%1'").arg(shown(name)), BadInput);
        return usage();
    }
    const int status = it.value().run(args);
    out().flush();
    err().flush();
    return status;
}

int runBytes(const QList<QByteArray>& args)
{
    QStringList texts;
    for (const QByteArray& bytes : args) {
        // Stateless makes a sequence cut off at the end, such as a lone final C3, an error instead
        // of a state kept for more input.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8.decode(bytes);
        if (utf8.hasError())
            return fail(QStringLiteral("the argument '%1' is not valid UTF-8 text").arg(byteText(bytes)), BadInput);
        texts << text;
    }
    return run(texts);
}

QString shown(const QString& text)
{
    return lns::printableText(text);
}

} // namespace lnstool
