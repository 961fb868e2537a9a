/*
 * Keeps one title for the whole process; while it is empty, readers get Qt's application name
 * instead.
 */
#include "common/AppTitle.h"

#include <QCoreApplication>

namespace lns {

namespace {
QString& storedTitle()
{
    static QString title;
    return title;
}
} // namespace

void setApplicationTitle(const QString& title) { storedTitle() = title; }

QString applicationTitle()
{
    if (!storedTitle().isEmpty())
        return storedTitle();
    return QCoreApplication::applicationName();
}

} // namespace lns
