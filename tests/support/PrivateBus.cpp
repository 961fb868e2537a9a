/*
 * Starts a dbus-daemon on a configuration written into a temporary folder and points the
 * environment of this process at it. The constructor saves the old variables, writes the
 * configuration, launches the daemon and reads the bus address from its standard output; if the
 * file can't be opened or the daemon doesn't start, the address stays empty and isRunning() is
 * false. connect() records each name so that the destructor can close those connections before it
 * ends the daemon and restores the environment.
 */
#include "support/PrivateBus.h"

#include <QDir>
#include <QFile>

namespace lnstest {

// qgetenv() gives an empty array both for an unset variable and for one set to nothing, so the two
// flags keep the cases apart for the destructor.
PrivateBus::PrivateBus()
    : m_previousAddress(qgetenv("DBUS_SESSION_BUS_ADDRESS")), m_previousDataHome(qgetenv("XDG_DATA_HOME")),
      m_hadAddress(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")),
      m_hadDataHome(qEnvironmentVariableIsSet("XDG_DATA_HOME"))
{
    QDir().mkpath(serviceFolder());
    const QString config = m_dir.filePath(QStringLiteral("session.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                              " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                              "<busconfig>\n"
                              "  <type>session</type>\n"
                              "  <listen>unix:dir=%1</listen>\n"
                              "  <servicedir>%2</servicedir>\n"
                              "  <policy context=\"default\">\n"
                              "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                              "    <allow eavesdrop=\"true\"/>\n"
                              "    <allow own=\"*\"/>\n"
                              "  </policy>\n"
                              "</busconfig>\n")
                   .arg(m_dir.path(), serviceFolder())
                   .toUtf8());
    file.close();

    // The daemon and every program it starts see this test's installation root
    // and data folder.
    qputenv("XDG_DATA_HOME", dataHome().toLocal8Bit());
    m_daemon.setProgram(QStringLiteral("dbus-daemon"));
    m_daemon.setArguments({QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                           QStringLiteral("--print-address=1")});
    // Error output goes straight to the test's own, which leaves standard output to the printed
    // address.
    m_daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_daemon.start();
    if (!m_daemon.waitForStarted(10000))
        return;
    // The address may arrive in pieces, so this waits for a complete line. A wait of 10 s without
    // new data, or the daemon's exit, ends the loop.
    while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(10000)) {
    }
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    if (!m_address.isEmpty())
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toLocal8Bit());
}

PrivateBus::~PrivateBus()
{
    for (const QString& name : m_connections)
        QDBusConnection::disconnectFromBus(name);
    m_daemon.terminate();
    m_daemon.waitForFinished(10000);
    if (m_hadAddress)
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_previousAddress);
    else
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    if (m_hadDataHome)
        qputenv("XDG_DATA_HOME", m_previousDataHome);
    else
        qunsetenv("XDG_DATA_HOME");
}

void PrivateBus::stop()
{
    m_daemon.kill();
    m_daemon.waitForFinished(10000);
}

QDBusConnection PrivateBus::connect(const QString& name)
{
    // Qt keeps connections in a process-wide table by name, so each name needs its own
    // disconnectFromBus() later.
    m_connections << name;
    return QDBusConnection::connectToBus(m_address, name);
}

} // namespace lnstest
