#pragma once
// A session bus of one test's own: a dbus-daemon whose activation files come
// from the test's own data folder, so programs registered by one test are
// started by its bus only. While the object lives, DBUS_SESSION_BUS_ADDRESS
// and XDG_DATA_HOME point at it (the previous values come back after), so
// child processes, the director among them, use it too.
#include <QByteArray>
#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace lnstest {

class PrivateBus {
public:
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    bool isRunning() const { return !m_address.isEmpty(); }
    QString address() const { return m_address; }
    QString dataHome() const { return m_dir.filePath(QStringLiteral("data")); }
    QString serviceFolder() const { return dataHome() + QStringLiteral("/dbus-1/services"); }

    // Ends the bus daemon, as a session that ends or a killed daemon would.
    void stop();

    // A new connection of this process to the bus, under a name of its own.
    QDBusConnection connect(const QString& name);

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
    QByteArray m_previousAddress;
    QByteArray m_previousDataHome;
    bool m_hadAddress;
    bool m_hadDataHome;
    QStringList m_connections;
};

} // namespace lnstest
