// Setup step: installs the interface-file converter XIF32BIN into the root's
// bin folder, copied from beside the running lns program.
#include "Subcommand.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace lnstool {

namespace {

const QString ConverterName = QStringLiteral("XIF32BIN");

bool installConverter(const QString& root, QString* error)
{
    const QString source = QDir(QCoreApplication::applicationDirPath()).filePath(ConverterName);
    if (!QFileInfo(source).isExecutable()) {
        *error = QStringLiteral("no converter program at %1").arg(source);
        return false;
    }
    const QDir bin(QDir(root).filePath(QStringLiteral("bin")));
    const QString target = bin.filePath(ConverterName);
    // Copy under a temporary name, then rename: a running converter or a
    // failed copy never leaves a half-written program in place.
    const QString partial = bin.filePath(ConverterName + QLatin1String(".new"));
    QFile::remove(partial);
    if (!QFile::copy(source, partial)) {
        *error = QStringLiteral("cannot copy %1 to %2").arg(source, partial);
        return false;
    }
    QFile::setPermissions(partial, QFile::permissions(source));
    // rename(2) replaces the old program in one step.
    if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(target).constData()) != 0) {
        QFile::remove(partial);
        *error = QStringLiteral("cannot install %1").arg(target);
        return false;
    }
    return true;
}

const SetupStep step("converter", installConverter);

} // namespace
} // namespace lnstool
