// The lns tool's argument parsing: the input split at NUL bytes into the
// arguments of one run, against an installation root of the fuzzer's own that
// is laid anew for every run. The director's argument reader is fuzzed beside.
#include "FuzzSupport.h"
#include "platform/director/Director.h"
#include "platform/tools/lns/Subcommand.h"

#include <QCoreApplication>
#include <QDir>

namespace {

QString root()
{
    static const QString path = lnsfuzz::scratchFile(QStringLiteral("root"));
    return path;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    qputenv("LONWORKS_ROOT", root().toLocal8Bit());
    // No session bus: a director run ends at its first bus call.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/lns-fuzz-bus");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 512)
        return 0;   // a command line, not a file
    QStringList args;
    const QList<QByteArray> bytes = lnsfuzz::bytesOf(data, size).split('\0');
    for (const QByteArray& part : bytes)
        args << QString::fromUtf8(part);
    // Paths from the input stay inside the fuzzer's own root, the current
    // folder: reading a device or a pipe elsewhere would only make the run wait.
    for (const QString& a : std::as_const(args))
        if (a.startsWith(QLatin1Char('/')) || a.startsWith(QLatin1Char('~')) || a.contains(QLatin1String("..")))
            return 0;

    QString error;
    const auto request = lns::parseDirectorArguments(args, &error);
    LNS_FUZZ_EXPECT(request || !error.isEmpty());

    QDir(root()).removeRecursively();
    QDir().mkpath(root());
    QDir::setCurrent(root());
    // As the program runs: arguments that are not UTF-8 are refused first.
    const int status = lnstool::runBytes(bytes);
    LNS_FUZZ_EXPECT(status == lnstool::Ok || status == lnstool::Failed || status == lnstool::BadInput);
    return 0;
}
