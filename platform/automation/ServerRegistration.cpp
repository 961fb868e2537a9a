#include "platform/automation/ServerRegistration.h"

#include "platform/registry/Registry.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace lns {

namespace {

bool isBusNameCharacter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
        || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_') || c == QLatin1Char('-');
}

// The Exec line of an activation file is split like a shell command line:
// the path goes in single quotes unless it holds only plain characters.
bool execLine(const QString& programPath, QString* line, QString* error)
{
    for (QChar c : programPath) {
        if (c == QLatin1Char('\'') || c.category() == QChar::Other_Control) {
            *error = QStringLiteral("the program path %1 cannot stand in an activation file").arg(programPath);
            return false;
        }
    }
    bool plain = true;
    for (QChar c : programPath)
        plain = plain && (isBusNameCharacter(c) || c == QLatin1Char('/') || c == QLatin1Char('.') || c == QLatin1Char('+'));
    const QString path = plain ? programPath : QLatin1Char('\'') + programPath + QLatin1Char('\'');
    *line = path + QLatin1Char(' ') + QString::fromLatin1(activationSwitch);
    return true;
}

// The session bus reads activation files at its start; a running bus is told
// to read them again. Without a session bus there is nothing to tell.
void reloadSessionBus()
{
    if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    bus.call(QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ReloadConfig")));
}

bool setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

} // namespace

QString busNameForProgId(const QString& progId)
{
    QStringList elements = progId.split(QLatin1Char('.'));
    for (QString& element : elements) {
        for (QChar& c : element)
            if (!isBusNameCharacter(c))
                c = QLatin1Char('_');
        if (element.isEmpty() || element.front().isDigit())
            element.prepend(QLatin1Char('_'));
    }
    if (elements.size() < 2)
        elements.prepend(QStringLiteral("LNS"));
    return elements.join(QLatin1Char('.'));
}

QString activationFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/dbus-1/services");
}

QString activationFilePath(const QString& busName)
{
    return activationFolder() + QLatin1Char('/') + busName + QStringLiteral(".service");
}

QString progIdKey(const QString& progId)
{
    return QStringLiteral("SOFTWARE\\Classes\\") + progId;
}

namespace {

bool writeActivationFile(const QString& busName, const QString& exec, QString* error)
{
    if (!QDir().mkpath(activationFolder()))
        return setError(error, QStringLiteral("cannot create %1").arg(activationFolder()));
    QSaveFile file(activationFilePath(busName));
    if (!file.open(QIODevice::WriteOnly))
        return setError(error, QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString()));
    file.write(QStringLiteral("[D-BUS Service]\nName=%1\nExec=%2\n").arg(busName, exec).toUtf8());
    if (!file.commit())
        return setError(error, QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString()));
    return true;
}

} // namespace

// Both steps run record first and activation file last, and a failing
// activation-file step puts the record back as it was: a failure leaves
// the registration as it was before.
bool registerServer(const QString& progId, const QString& programPath, QString* error)
{
    const QString program = QFileInfo(programPath).absoluteFilePath();
    QString exec;
    QString why;
    if (!execLine(program, &exec, &why))
        return setError(error, why);
    const QString busName = busNameForProgId(progId);

    Registry registry;
    const QString key = progIdKey(progId);
    const auto before = registry.keyValues(Hive::LocalMachine, key);
    if (!registry.setValues(Hive::LocalMachine, key,
                            {{QStringLiteral(""), RegValue::string(busName)},
                             {QStringLiteral("Program"), RegValue::string(program)}}))
        return setError(error, QStringLiteral("cannot record %1 in the registry: %2").arg(progId, registry.lastError()));
    if (!writeActivationFile(busName, exec, &why)) {
        registry.restoreKey(Hive::LocalMachine, key, before);
        return setError(error, why);
    }
    reloadSessionBus();
    return true;
}

bool unregisterServer(const QString& progId, QString* error)
{
    const QString path = activationFilePath(busNameForProgId(progId));
    Registry registry;
    const QString key = progIdKey(progId);
    const auto before = registry.keyValues(Hive::LocalMachine, key);
    if (before && !registry.deleteTree(Hive::LocalMachine, key))
        return setError(error, QStringLiteral("cannot remove %1 from the registry: %2").arg(progId, registry.lastError()));
    if (QFile::exists(path) && !QFile::remove(path)) {
        if (before)
            registry.restoreKey(Hive::LocalMachine, key, before);
        return setError(error, QStringLiteral("cannot remove %1").arg(path));
    }
    reloadSessionBus();
    return true;
}

ServerRegistrationState serverRegistrationState(const QString& progId)
{
    ServerRegistrationState state;
    state.record = Registry().keyValues(Hive::LocalMachine, progIdKey(progId));
    QFile file(activationFilePath(busNameForProgId(progId)));
    if (file.open(QIODevice::ReadOnly))
        state.activationFile = file.readAll();
    return state;
}

bool restoreServerRegistration(const QString& progId, const ServerRegistrationState& state)
{
    Registry registry;
    bool ok = registry.restoreKey(Hive::LocalMachine, progIdKey(progId), state.record);
    const QString path = activationFilePath(busNameForProgId(progId));
    if (state.activationFile) {
        QSaveFile file(path);
        ok = QDir().mkpath(activationFolder()) && file.open(QIODevice::WriteOnly)
          && file.write(*state.activationFile) == state.activationFile->size() && file.commit() && ok;
    } else if (QFile::exists(path)) {
        ok = QFile::remove(path) && ok;
    }
    reloadSessionBus();
    return ok;
}

QString registeredProgram(const QString& progId)
{
    Registry registry;
    const auto value = registry.value(Hive::LocalMachine, progIdKey(progId), QStringLiteral("Program"));
    return value && value->type == RegType::String ? value->text() : QString();
}

} // namespace lns
