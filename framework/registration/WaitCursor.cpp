#include "framework/registration/WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace fw {

namespace {

// The switch forms of the command line run without a GUI application: no pointer to change.
bool hasPointer()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

} // namespace

WaitCursor::WaitCursor() : m_on(hasPointer())
{
    if (m_on)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void WaitCursor::restore()
{
    if (!m_on)
        return;
    m_on = false;
    QGuiApplication::restoreOverrideCursor();
}

} // namespace fw
