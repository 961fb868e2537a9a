// XIF32BIN IN.XIF OUT.XFB: compiles a device interface file into the form that
// device-template import reads. Exit status 0 only when the output was written;
// a message on stderr and a non-zero status otherwise.
#include "CompiledInterface.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <sys/stat.h>

namespace {

constexpr int Written = 0;
constexpr int BadInterface = 1;   // the .XIF is missing, unreadable, too large or malformed
constexpr int Usage = 2;          // also: the output is the input itself
constexpr int NotWritten = 3;     // the .XFB could not be written

int fail(const QString& message, int status)
{
    QTextStream(stderr) << "XIF32BIN: " << message << '\n';
    return status;
}

// Whether both paths name one existing file, also through a hard or symbolic
// link or another spelling of the path: same device, same inode.
bool sameFile(const QString& a, const QString& b)
{
    struct stat sa {};
    struct stat sb {};
    if (::stat(QFile::encodeName(a).constData(), &sa) != 0 || ::stat(QFile::encodeName(b).constData(), &sb) != 0)
        return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 2)
        return fail(QStringLiteral("usage: XIF32BIN IN.XIF OUT.XFB"), Usage);
    if (sameFile(args[0], args[1]))
        return fail(QStringLiteral("%1 and %2 are the same file: the output would replace the input")
                        .arg(args[0], args[1]),
                    Usage);

    QString error;
    const auto xif = lns::readXifFile(args[0], &error);
    if (!xif)
        return fail(error, BadInterface);
    if (!writeCompiledInterface(*xif, args[1], QFileInfo(args[0]).fileName(), &error))
        return fail(error, NotWritten);
    return Written;
}
