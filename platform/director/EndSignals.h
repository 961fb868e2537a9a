#pragma once
#include <QObject>

class QSocketNotifier;

namespace lns {

// SIGINT and SIGTERM as an event of the director's waits. The handlers only
// write the signal's number to a pipe; a notifier on its reading end turns
// it into requested() in the event loop, so a wait for a plug-in's answer
// sees the signal at once, however long the plug-in takes.
class EndSignals final : public QObject {
    Q_OBJECT
public:
    // Installs the handlers for the life of the object (one object at a time).
    EndSignals();
    ~EndSignals() override;
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

    // The first signal that arrived, 0 while none has.
    int received() const { return m_received; }
    // "SIGINT", "SIGTERM".
    static QString name(int signal);

Q_SIGNALS:
    void requested();

private:
    void take();

    QSocketNotifier* m_notifier = nullptr;
    int m_received = 0;
};

} // namespace lns
