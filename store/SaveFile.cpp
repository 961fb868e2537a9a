#include "store/SaveFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <limits>
#include <unistd.h>

// QSaveFile would do the writing, but the names of its temporary files
// ("<file name>." and six letters) cannot be told from a user's own files
// ("device.cfg.backup"), so a save could never clear what a killed one left.

namespace pelmark {

namespace {

constexpr char Suffix[] = ".pelmark-save";

// The host part of a temporary file's name: the letters, digits, dots and
// hyphens of the host name.
QString hostTag()
{
    QString host = QSysInfo::machineHostName();
    for (QChar& c : host)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'.' && c != u'-')
            c = u'_';
    return host.isEmpty() ? QStringLiteral("localhost") : host;
}

const QRegularExpression& saveFileName()
{
    static const QRegularExpression name(QStringLiteral("^\\..+~(\\d{1,10})@([A-Za-z0-9._-]+)\\.pelmark-save$"));
    return name;
}

bool processIsGone(qint64 pid)
{
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return false;
    return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

// The file a save of `target` writes: symbolic links are followed, so the
// link stays and its target gets the new bytes.
QString resolvedTarget(const QString& target)
{
    QString path = target;
    for (int hops = 0; hops < 32; ++hops) {
        const QFileInfo info(path);
        if (!info.isSymLink())
            return path;
        path = info.symLinkTarget();
    }
    return path;
}

} // namespace

QString saveFilePath(const QString& target)
{
    const QFileInfo info(target);
    return info.dir().filePath(QStringLiteral(".%1~%2@%3%4")
                                   .arg(info.fileName())
                                   .arg(QCoreApplication::applicationPid())
                                   .arg(hostTag(), QLatin1String(Suffix)));
}

int removeStaleSaveFiles(const QString& folder)
{
    const QString host = hostTag();
    const qint64 self = QCoreApplication::applicationPid();
    int removed = 0;
    const QDir dir(folder);
    const QStringList candidates = dir.entryList({QStringLiteral(".*") + QLatin1String(Suffix)},
                                                 QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::System);
    for (const QString& name : candidates) {
        const QRegularExpressionMatch m = saveFileName().match(name);
        if (!m.hasMatch() || m.captured(2) != host)
            continue;  // another host's save may still be running
        const qint64 pid = m.captured(1).toLongLong();
        if (pid != self && processIsGone(pid) && QFile::remove(dir.filePath(name)))
            ++removed;
    }
    return removed;
}

bool replaceFileWhole(const QString& target, const QByteArray& bytes)
{
    const QString path = resolvedTarget(target);
    const QFileInfo existing(path);
    if (existing.isDir() || (existing.exists() && !existing.isWritable()))
        return false;
    removeStaleSaveFiles(existing.absolutePath());

    const QString temporary = saveFilePath(path);
    QFile::remove(temporary);  // this process's own, from a save that failed
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return false;
    // Unbuffered, so a short write (a full disk, a size limit) shows in the
    // count write() returns.
    bool written = (!existing.exists() || file.setPermissions(existing.permissions()))
        && file.write(bytes) == bytes.size() && ::fsync(file.handle()) == 0;
    file.close();
    written = written && file.error() == QFileDevice::NoError
        && std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) == 0;
    if (!written)
        QFile::remove(temporary);
    return written;
}

} // namespace pelmark
