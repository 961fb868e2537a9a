#include "framework/registration/WaitCursor.h"

#include <QApplication>

namespace fw {

WaitCursor::WaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void WaitCursor::restore()
{
    if (!m_on)
        return;
    m_on = false;
    QApplication::restoreOverrideCursor();
}

} // namespace fw
