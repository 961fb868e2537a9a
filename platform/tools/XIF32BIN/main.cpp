// XIF32BIN IN.XIF OUT.XFB: compiles a device interface file into the form that
// device-template import reads. Exit status 0 only when the output was written;
// a message on stderr and a non-zero status otherwise.
#include "CompiledInterface.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

namespace {

constexpr int Written = 0;
constexpr int BadInterface = 1;   // the .XIF is missing, unreadable or malformed
constexpr int Usage = 2;
constexpr int NotWritten = 3;     // the .XFB could not be written

int fail(const QString& message, int status)
{
    QTextStream(stderr) << "XIF32BIN: " << message << '\n';
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 2)
        return fail(QStringLiteral("usage: XIF32BIN IN.XIF OUT.XFB"), Usage);

    QString error;
    const auto xif = lns::readXifFile(args[0], &error);
    if (!xif)
        return fail(error, BadInterface);
    if (!writeCompiledInterface(*xif, args[1], QFileInfo(args[0]).fileName(), &error))
        return fail(error, NotWritten);
    return Written;
}
