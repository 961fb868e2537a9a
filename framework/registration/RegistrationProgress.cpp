/*
 * Forwards registration progress to replaceable callbacks held in one process-wide object. Unset
 * callbacks are skipped, but pending events are processed after each step regardless.
 */
#include "framework/registration/RegistrationProgress.h"

#include <QApplication>

namespace fw {

namespace {
RegistrationProgress& installed()
{
    static RegistrationProgress progress;
    return progress;
}
} // namespace

void setRegistrationProgress(RegistrationProgress progress)
{
    installed() = std::move(progress);
}

void showRegistrationProgress()
{
    if (installed().show)
        installed().show();
    letEventsRun();
}

void registrationStatus(const QString& text)
{
    if (installed().status)
        installed().status(text);
    letEventsRun();
}

void closeRegistrationProgress()
{
    if (installed().close)
        installed().close();
    letEventsRun();
}

// Handlers run inside this call, so callers must expect state to change across it.
void letEventsRun()
{
    QCoreApplication::processEvents();
}

WaitCursor::WaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void WaitCursor::restore()
{
    // Qt stacks override cursors; a second restore would pop one set elsewhere.
    if (!m_on)
        return;
    m_on = false;
    QApplication::restoreOverrideCursor();
}

} // namespace fw
