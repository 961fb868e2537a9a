/*
 * Locates the installation folder from the environment and maps Windows-style path texts onto the
 * case-sensitive Linux file system. Nothing is cached: rootPath asks installationRoot again at
 * every call, and resolveWindowsPath lists folders afresh as it walks a path. resolveWindowsPath
 * does not consult the root, so a caller puts the root in front of the text itself.
 */
#include "platform/root/InstallationRoot.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace lns {

QString installationRoot()
{
    const QString env = qEnvironmentVariable("LONWORKS_ROOT");
    if (!env.isEmpty())
        return QDir::cleanPath(QDir(env).absolutePath());
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty())
        data = QDir::homePath() + QLatin1String("/.local/share");
    return QDir::cleanPath(data + QLatin1String("/lonworks"));
}

QString rootPath(const QString& relative)
{
    return QDir(installationRoot()).filePath(relative);
}

QString resolveWindowsPath(const QString& windowsPath)
{
    QString text = windowsPath;
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const bool absolute = text.startsWith(QLatin1Char('/'));
    const QStringList parts = text.split(QLatin1Char('/'), Qt::SkipEmptyParts);

    QString current = absolute ? QStringLiteral("/") : QString();
    bool matching = true;
    // With only /r/Types on disk, "\r\types\User" grows to /r, then to /r/Types through the folder
    // listing, then to /r/Types/User as written.
    for (const QString& part : parts) {
        QString chosen = part;
        if (matching) {
            const QDir dir(current.isEmpty() ? QStringLiteral(".") : current);
            // An exact spelling wins over one that differs in case, so the folder is listed only
            // when the exact name is missing.
            if (!QFileInfo::exists(dir.filePath(part))) {
                const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
                bool found = false;
                for (const QString& e : entries) {
                    if (e.compare(part, Qt::CaseInsensitive) == 0) {
                        chosen = e;
                        found = true;
                        break;
                    }
                }
                matching = found;
            }
        }
        if (current.isEmpty())
            current = chosen;
        else if (current.endsWith(QLatin1Char('/')))
            current += chosen;
        else
            current += QLatin1Char('/') + chosen;
    }
    if (current.isEmpty())
        return absolute ? QStringLiteral("/") : QString();
    return current;
}

} // namespace lns
