/*
 * Redirects LONWORKS_ROOT to a temporary folder for an object's lifetime, and finds built programs
 * in the folder LNS_BUILD_BIN names or, when that is empty, beside the test program.
 */
#include "support/TempRoot.h"

#include <QCoreApplication>
#include <QDir>

namespace lnstest {

TempRoot::TempRoot()
    : m_previous(qgetenv("LONWORKS_ROOT")), m_hadPrevious(qEnvironmentVariableIsSet("LONWORKS_ROOT"))
{
    qputenv("LONWORKS_ROOT", m_dir.path().toLocal8Bit());
}

TempRoot::~TempRoot()
{
    if (m_hadPrevious)
        qputenv("LONWORKS_ROOT", m_previous);
    else
        qunsetenv("LONWORKS_ROOT");
}

QString builtProgram(const QString& name)
{
    QString bin = qEnvironmentVariable("LNS_BUILD_BIN");
    if (bin.isEmpty())
        bin = QCoreApplication::applicationDirPath();
    return QDir(bin).absoluteFilePath(name);
}

} // namespace lnstest
