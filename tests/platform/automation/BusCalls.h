#pragma once
// Calls from a test to a server in the same process: sent without blocking,
// then waited for while the event loop runs, so the server can answer.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QEventLoop>

namespace lnstest {

inline QDBusMessage waitFor(QDBusPendingCall pending)
{
    QDBusPendingCallWatcher watcher(pending);
    if (!watcher.isFinished()) {
        QEventLoop loop;
        QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return watcher.reply();
}

inline QDBusMessage callAndWait(QDBusConnection& connection, const QDBusMessage& call)
{
    return waitFor(connection.asyncCall(call, -1));
}

} // namespace lnstest
