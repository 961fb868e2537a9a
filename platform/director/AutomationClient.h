#pragma once
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QString>
#include <QVariant>
#include <optional>

class QDBusPendingCall;

namespace lns {

class EndSignals;

// A director's side of one automation object: create it through the plug-in's
// factory, reach its members by name, release it. Calls wait without a time
// limit, because a command may wait on the user for minutes; a wait ends
// early when the bus goes or, with end signals given, when SIGINT or SIGTERM
// arrives (lastWait() says which). Every call after the creation goes to the
// plug-in process that made the object (its unique name on the bus), never
// to the plug-in's bus name: a call for an object of a plug-in that has
// ended must not have the bus start another one.
class AutomationClient {
public:
    // How the last wait ended.
    enum class Wait {
        Answered,       // the call was answered (with a reply or an error)
        BusGone,        // the connection to the bus was lost
        EndRequested,   // SIGINT or SIGTERM arrived
        TimeUp,         // the deadline set by endBy() passed
    };

    AutomationClient(QDBusConnection connection, QString busName, const EndSignals* endSignals = nullptr);

    // Each returns false and keeps the failing reply in lastError().
    bool create();
    bool setProperty(const QString& name, const QVariant& value);
    std::optional<QVariant> property(const QString& name);
    bool call(const QString& method, const QVariantList& arguments);
    // Succeeds too when the plug-in has ended meanwhile: its objects went with it.
    bool release();

    // The director is ending: from now on no call waits past the deadline,
    // and the end signals no longer cut a wait short.
    void endBy(QDeadlineTimer deadline);
    // Waits the time; false when the bus went or an end was requested meanwhile.
    bool pause(int milliseconds);
    // Ends the process that made the object (SIGTERM) and waits, until the
    // deadline of endBy(), for it to leave the bus; true when it has.
    bool endPlugin();

    bool hasObject() const { return !m_path.isEmpty(); }
    QString objectPath() const { return m_path; }
    // The process that made the object; 0 when the bus did not say.
    qint64 pluginProcess() const { return m_pid; }
    const QDBusMessage& lastError() const { return m_error; }
    Wait lastWait() const { return m_wait; }
    // True when the last failure is an automation error of the plug-in.
    bool lastErrorIsAutomationError() const;

private:
    QDBusMessage send(const QString& path, const QString& interface, const QString& member,
                      const QVariantList& arguments);
    QDBusMessage askBus(const QString& member, const QVariantList& arguments);
    QDBusMessage sendAndWait(const QDBusMessage& call);
    // Runs the event loop until the call is answered (or, without a call,
    // until the time is up), the bus goes, an end is requested or the deadline passes.
    Wait waitFor(const QDBusPendingCall* call, int milliseconds);
    std::optional<Wait> endOfWait(const QDBusPendingCall* call) const;
    bool ok(const QDBusMessage& reply);

    QDBusConnection m_connection;
    QString m_busName;
    const EndSignals* m_endSignals;
    QDeadlineTimer m_deadline{QDeadlineTimer::Forever};
    bool m_ending = false;
    QString m_peer;   // the unique name of the plug-in that made the object
    QString m_path;
    qint64 m_pid = 0;
    QDBusMessage m_error;
    Wait m_wait = Wait::Answered;
};

} // namespace lns
