#include "framework/registration/InterfaceFiles.h"

#include "common/FileDialog.h"
#include "common/MessageBox.h"
#include "framework/ProcessState.h"
#include "framework/registration/LonWorksPath.h"
#include "platform/root/InstallationRoot.h"
#include "platform/xif/XifFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace fw {

namespace {

// An existing file of the folder whose name equals name without regard to case.
QString existingFileAnyCase(const QString& folder, const QString& name)
{
    const QFileInfo exact(QDir(folder).filePath(name));
    if (exact.isFile())
        return exact.filePath();
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo& e : entries) {
        if (e.fileName().compare(name, Qt::CaseInsensitive) == 0)
            return e.filePath();
    }
    return QString();
}

// Runs the converter; empty on success, else why it failed.
QString runConverter(const QString& xif, const QString& xfb)
{
    const QString installation = lonWorksPath();
    if (installation.isEmpty())
        return lonWorksPathMissingText();
    const QString converter = lns::resolveWindowsPath(installation + QStringLiteral("\\bin\\XIF32BIN"));

    QProcess process;
    process.setProgram(converter);
    process.setArguments({xif, xfb});
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start();
    if (!process.waitForStarted())
        return QStringLiteral("XIF32BIN could not be started (%1): %2").arg(converter, process.errorString());
    if (!process.waitForFinished(converterTimeLimitMs)) {
        process.kill();
        process.waitForFinished();
        return QStringLiteral("XIF32BIN did not finish within %1 seconds").arg(converterTimeLimitMs / 1000);
    }
    const QString output = QString::fromLocal8Bit(process.readAll()).trimmed();
    if (process.exitStatus() != QProcess::NormalExit)
        return QStringLiteral("XIF32BIN crashed");
    if (process.exitCode() != 0)
        return QStringLiteral("XIF32BIN ended with status %1: %2").arg(process.exitCode()).arg(output);
    if (!QFileInfo(xfb).isFile())
        return QStringLiteral("XIF32BIN wrote no file");
    return QString();
}

// The lines before the interface are short in every real interface file; the
// search reads only those, one bounded line at a time, so a garbled or
// hostile candidate (gigabytes without a line end) costs no more than this.
constexpr qint64 maxHeaderLineLength = 1024;

// The next line without its line end; nothing at the end of the file or for a
// line longer than the bound, which ends the reading of the file.
std::optional<QString> readHeaderLine(QFile& file)
{
    if (file.atEnd())
        return std::nullopt;
    // Room for the longest line and its line end, and one byte more to tell
    // an over-long line from one that fits.
    QByteArray bytes = file.readLine(maxHeaderLineLength + 3);
    if (bytes.isEmpty())
        return std::nullopt;
    const bool ended = bytes.endsWith('\n');
    while (bytes.endsWith('\n') || bytes.endsWith('\r'))
        bytes.chop(1);
    if (bytes.size() > maxHeaderLineLength || (!ended && !file.atEnd()))
        return std::nullopt;
    return QString::fromLatin1(bytes);
}

} // namespace

QString ReadXifProgramId(const QString& path)
{
    if (!path.right(4).toUpper().endsWith(QLatin1String(".XIF")))
        return QString();
    // A FIFO or device would block or never end: only plain files are read.
    if (!QFileInfo(path).isFile())
        return QString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    // Line 4, or line 5 when line 4 is blank; nothing further is read.
    std::optional<QString> line;
    for (int n = 1; n <= 4; ++n) {
        line = readHeaderLine(file);
        if (!line)
            return QString();
    }
    if (line->trimmed().isEmpty()) {
        line = readHeaderLine(file);
        if (!line)
            return QString();
    }
    QString why;
    const std::optional<QString> id = lns::xifProgramId(*line, &why);
    if (!id)
        return QString();
    if (line->at(0) < QLatin1Char('8'))
        return *id;
    // The standard form as the file writes it: the family match compares it
    // as written, so a file in lower-case digits is no file of the family.
    QString written;
    for (int f = 0; f < 8; ++f)
        written += line->mid(3 * f, 2);
    return written;
}

bool IsDirectory(const QString& path)
{
    return QFileInfo(path).isDir();
}

QString FindXifFile(const QString& folder, QString& programId, ModelRange range)
{
    programId = programId.toUpper();
    const QDir dir(folder);
    const QFileInfoList files =
        dir.entryInfoList({QStringLiteral("*.xif")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                          QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& f : files) {
        if (belongsToFamily(ReadXifProgramId(f.filePath()), programId, range))
            return f.filePath();
    }
    // Sub-folders are listed completely before any descent.
    const QFileInfoList folders =
        dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& d : folders) {
        if (d.fileName().startsWith(QLatin1Char('.')) || !IsDirectory(d.filePath()))
            continue;
        const QString found = FindXifFile(d.filePath(), programId, range);
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

QString FindXifForProgramId(QString& programId, const QString& systemDirectory)
{
    ProcessState& state = processState();
    if (!state.RemoteMode)
        state.XifSearchDirectory = systemDirectory;
    if (state.XifSearchDirectory.isEmpty())
        return QString();
    QString file = FindXifFile(lns::resolveWindowsPath(state.XifSearchDirectory), programId);
    if (file.isEmpty())
        return QString();
    return EnsureXfbFile(file);
}

void LocateXifFile(QString& path, const QString& programId)
{
    path = DlgXIF(processState().XifSearchDirectory, programId);
    if (!path.isEmpty())
        EnsureXfbFile(path);
}

QString DlgXIF(const QString& initialFolder, const QString& programId)
{
    lns::FileDialogRequest request;
    request.mode = lns::FileDialogRequest::Mode::Open;
    request.flags = lns::FileDialogFlags::FileMustExist | lns::FileDialogFlags::HideReadOnly;
    request.title = QStringLiteral("Locate the XIF file with Program ID ") + programId;
    request.initialFolder = initialFolder.isEmpty() ? QString() : lns::resolveWindowsPath(initialFolder);
    request.filter = QStringLiteral("External Interface Files (*.XIF)|*.XIF");
    request.filterIndex = 1;
    const std::optional<QString> chosen = lns::askForFile(request);
    if (!chosen || chosen->isEmpty())
        return QString();
    if (!belongsToFamily(ReadXifProgramId(*chosen), programId, profileModelRange()))
        return QString();
    return *chosen;
}

QString EnsureXfbFile(QString& path)
{
    const QFileInfo xif(path);
    if (path.isEmpty() || !xif.isFile()) {
        path.clear();
        return QString();
    }
    const QString xfbName = xif.fileName().chopped(3) + QStringLiteral("XFB");
    if (!existingFileAnyCase(xif.path(), xfbName).isEmpty())
        return path;

    const QString xfb = xif.dir().filePath(xfbName);
    const QString why = runConverter(path, xfb);
    if (why.isEmpty())
        return path;
    path.clear();
    lns::showMessage(QStringLiteral("The file ") + xfb + QStringLiteral(" could not be found.\r\n") + why,
                     lns::Buttons::Ok, lns::Icon::Critical, QStringLiteral("Cannot Export Database"));
    return QString();
}

} // namespace fw
