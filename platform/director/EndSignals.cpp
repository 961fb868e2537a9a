/*
 * Carries SIGINT and SIGTERM from the handler to the event loop over a pipe whose descriptors are
 * file-level, since a handler gets no object pointer. The constructor opens the pipe before
 * installing the handlers, and the destructor restores the earlier ones before closing it, so an
 * installed handler finds the pipe open. take() empties the pipe and keeps the first number.
 */
#include "platform/director/EndSignals.h"

#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace lns {

namespace {

int pipeEnds[2] = {-1, -1};
struct sigaction previousInt;
struct sigaction previousTerm;

extern "C" void writeSignal(int signal)
{
    const char number = char(signal);
    // Nothing to do when the pipe is full: a signal is waiting already.
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &number, 1);
}

} // namespace

EndSignals::EndSignals()
{
    // On failure m_notifier stays null: the signals keep their earlier handling and the destructor
    // has nothing to undo.
    if (::pipe2(pipeEnds, O_NONBLOCK | O_CLOEXEC) != 0)
        return;
    m_notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &EndSignals::take);
    struct sigaction action = {};
    action.sa_handler = writeSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, &previousInt);
    sigaction(SIGTERM, &action, &previousTerm);
}

EndSignals::~EndSignals()
{
    if (!m_notifier)
        return;
    sigaction(SIGINT, &previousInt, nullptr);
    sigaction(SIGTERM, &previousTerm, nullptr);
    delete m_notifier;
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

QString EndSignals::name(int signal)
{
    switch (signal) {
    case SIGINT:
        return QStringLiteral("SIGINT");
    case SIGTERM:
        return QStringLiteral("SIGTERM");
    default:
        return QStringLiteral("signal %1").arg(signal);
    }
}

void EndSignals::take()
{
    char numbers[16];
    ssize_t n = 0;
    // O_NONBLOCK ends this loop: read() returns -1 once the pipe is empty.
    while ((n = ::read(pipeEnds[0], numbers, sizeof numbers)) > 0) {
        if (m_received == 0)
            m_received = numbers[0];
    }
    if (m_received != 0)
        Q_EMIT requested();
}

} // namespace lns
