#pragma once
// Subcommands of the lns tool register themselves: each file defines its
// handlers and one static Subcommand object per name, so adding a command
// touches no shared list.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <functional>

namespace lnstool {

// Exit statuses of the tool.
constexpr int Ok = 0;
constexpr int Failed = 1;     // the request was sound but could not be carried out
constexpr int BadInput = 2;   // unknown names, missing or malformed arguments

using Handler = std::function<int(const QStringList& args)>;

struct Subcommand {
    Subcommand(const char* name, const char* usage, Handler run);
};

// Steps that "lns setup" runs after it has created the root's folders and
// written "LonWorks Path", in registration order of their files.
struct SetupStep {
    SetupStep(const char* name, std::function<bool(const QString& root, QString* error)> run);
};

QTextStream& out();
QTextStream& err();

// Runs "COMMAND ARGS...": the tool's exit status (the usage on stderr for a
// missing or unknown command; "help", "--help" and "-h" print it on stdout
// with status 0, and refuse extra words in one line as every command does).
int run(QStringList args);

// Runs the tool on its arguments as the program received them. An argument
// that is not valid UTF-8 is refused before any command sees it: decoded, two
// different such arguments would read as the same text.
int runBytes(const QList<QByteArray>& args);

// A text from the command line as a message quotes it: control characters
// and line breaks written as escapes, so the message stays one line.
QString shown(const QString& text);

// A one-line message on stderr, and the status to return.
int fail(const QString& message, int status = Failed);

} // namespace lnstool
