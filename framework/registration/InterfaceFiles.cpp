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

} // namespace

QString ReadXifProgramId(const QString& path)
{
    if (!path.right(4).toUpper().endsWith(QLatin1String(".XIF")))
        return QString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QStringList lines;
    while (lines.size() < 5 && !file.atEnd()) {
        QString line = QString::fromLatin1(file.readLine());
        while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        lines << line;
    }
    if (lines.size() < 4)
        return QString();
    QString line = lines[3];
    if (line.trimmed().isEmpty()) {
        if (lines.size() < 5)
            return QString();
        line = lines[4];
    }
    QString why;
    const std::optional<QString> id = lns::xifProgramId(line, &why);
    return id ? *id : QString();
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
        dir.entryInfoList({QStringLiteral("*.xif")}, QDir::Files | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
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
