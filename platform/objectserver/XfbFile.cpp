/*
 * Turns an interface definition into its JSON file and back, and finds the file that belongs to a
 * given .XIF path. Writing stamps the format name and version into the object, and reading tests
 * these two before the definition parses the rest. Both return false with a reason in *error,
 * which is set without a null check, so callers must pass a valid pointer.
 */
#include "platform/objectserver/XfbFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

namespace lns {

namespace {
const QString FormatName = QStringLiteral("lns-xfb");
}

bool XfbFile::write(const QString& path, const InterfaceDefinition& definition, QString* error,
                    const QString& sourceName)
{
    // An unsound definition is refused before the file is opened, so an existing file stays as it
    // is.
    const QString bad = definition.problem();
    if (!bad.isEmpty()) {
        *error = bad;
        return false;
    }
    QJsonObject json = definition.toJson();
    json.insert(QStringLiteral("programId"), programIdUpper(definition.programId));
    json.insert(QStringLiteral("format"), FormatName);
    json.insert(QStringLiteral("version"), Version);
    if (!sourceName.isEmpty())
        json.insert(QStringLiteral("source"), sourceName);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    // The result needs no test here: QSaveFile remembers a failed write and commit() then returns
    // false.
    file.write(QJsonDocument(json).toJson(QJsonDocument::Indented));
    if (!file.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

bool XfbFile::read(const QString& path, InterfaceDefinition* definition, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (doc.isNull() || !doc.isObject()) {
        *error = QStringLiteral("%1 is not a compiled interface file (%2)").arg(path, parseError.errorString());
        return false;
    }
    const QJsonObject json = doc.object();
    if (json.value(QStringLiteral("format")).toString() != FormatName) {
        *error = QStringLiteral("%1 is not a compiled interface file").arg(path);
        return false;
    }
    // A missing version reads as 0 and is refused like any other mismatch.
    if (json.value(QStringLiteral("version")).toInt() != Version) {
        *error = QStringLiteral("%1 has the unknown version %2").arg(path).arg(json.value(QStringLiteral("version")).toInt());
        return false;
    }
    QString why;
    if (!InterfaceDefinition::fromJson(json, definition, &why)) {
        *error = QStringLiteral("%1: %2").arg(path, why);
        return false;
    }
    return true;
}

QString XfbFile::besideXif(const QString& xifPath)
{
    if (xifPath.size() < 3)
        return QString();
    // "C:\x\dev.xif" becomes "C:\x\dev.XFB": three characters go and the dot stays. Shorter paths
    // were turned away above.
    const QString wanted = xifPath.left(xifPath.size() - 3) + QStringLiteral("XFB");
    if (QFileInfo(wanted).isFile())
        return wanted;
    const QFileInfo info(wanted);
    const QDir folder = info.absoluteDir();
    // Needed where file names are case-sensitive: "dev.xfb" is found for "dev.XFB".
    for (const QString& name : folder.entryList(QDir::Files)) {
        if (name.compare(info.fileName(), Qt::CaseInsensitive) == 0)
            return folder.filePath(name);
    }
    return QString();
}

} // namespace lns
