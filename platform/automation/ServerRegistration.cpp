/*
 * Makes a program startable by the session bus under a name derived from its ProgID, and undoes
 * that again. The bus name, the activation file's path and the registry key are computed from the
 * ProgID alone, so unregistering finds the same places again without any stored state.
 * Registration turns the program path into an Exec line, keeps the old file's bytes, writes the
 * new file and then the registry keys; a failure of either write puts the old bytes back.
 * Unregistering goes in the opposite order, registry first. The bus is told to reread its files
 * after the changes on disk.
 */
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

// Compares ASCII ranges by hand, because QChar's own letter and digit tests also accept those of
// other scripts. The dot is left out: busNameForProgId() has already split on it.
bool isBusNameCharacter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
        || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_') || c == QLatin1Char('-');
}

bool isPlainPathCharacter(QChar c)
{
    return isBusNameCharacter(c) || c == QLatin1Char('/') || c == QLatin1Char('.') || c == QLatin1Char('+');
}

// The bus reads an Exec value in two steps: first as a service-file value
// (a backslash starts one of the escapes \\, \s, \t, \n, \r; any other is an
// error that keeps the whole file from loading), then it splits the result
// like a shell command line (single quotes keep everything literally, a
// quote itself is written '\''). So the path becomes one shell word, and the
// line is escaped for the file after that.
QString shellWord(const QString& path)
{
    // An empty path does not count as plain, so it comes out as '' and still stands as one word.
    bool plain = !path.isEmpty();
    for (QChar c : path)
        plain = plain && isPlainPathCharacter(c);
    if (plain)
        return path;
    QString word = path;
    // With the path /opt/it's the result is '/opt/it'\''s', and serviceFileValue() then doubles
    // the backslash. The bus undoes the two steps in the opposite order.
    word.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + word + QLatin1Char('\'');
}

QString serviceFileValue(const QString& text)
{
    QString value;
    value.reserve(text.size());
    // One pass over the characters, so a backslash that an escape adds is not escaped a second
    // time.
    for (QChar c : text) {
        switch (c.unicode()) {
        case '\\': value += QLatin1String("\\\\"); break;
        case '\n': value += QLatin1String("\\n"); break;
        case '\r': value += QLatin1String("\\r"); break;
        case '\t': value += QLatin1String("\\t"); break;
        default: value += c;
        }
    }
    return value;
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
    // Waits for the bus to answer but ignores the answer: the files on disk are settled by now,
    // and a failed reload does not make the caller fail.
    bus.call(QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ReloadConfig")));
}

// Always returns false, so that a failing step can store its reason and leave in one statement. A
// null error drops the text.
bool setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

} // namespace

// Works on each dot-separated element: "My App.1" gives "My_App._1", since an element may not
// start with a digit, and an empty element becomes "_". A bus name needs at least two elements, so
// "Tool" gives "LNS.Tool". Different ProgIDs can therefore share a bus name, as "A b.C" and
// "A_b.C" do.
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
    // QSaveFile writes to a temporary file and moves it into place here, so the bus never reads a
    // half-written file. Errors of the write above are also reported by this call.
    if (!file.commit())
        return setError(error, QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString()));
    return true;
}

// An activation file as it was (its bytes, nothing where there was none) and
// putting it back.
std::optional<QByteArray> activationFileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// Removes the file when there was none before. Otherwise the old bytes are committed only when all
// of them were written; without the commit QSaveFile leaves the present file alone.
void restoreActivationFile(const QString& path, const std::optional<QByteArray>& bytes)
{
    if (!bytes) {
        QFile::remove(path);
        return;
    }
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(*bytes) == bytes->size())
        file.commit();
}

} // namespace

// The switch is added after the path has been quoted, so it stays a word of its own: "/opt/my
// app/x" gives '/opt/my app/x' /automation. On failure the line is left untouched.
bool activationExecLine(const QString& programPath, QString* line, QString* error)
{
    const QString program = QFileInfo(programPath).absoluteFilePath();
    // A name the file system gave in bytes that are not UTF-8 arrives with
    // replacement characters; the bus reads UTF-8 only.
    if (program.contains(QChar(0)) || program.contains(QChar::ReplacementCharacter) || !program.isValidUtf16())
        return setError(error, QStringLiteral("the program path %1 cannot stand in an activation file: "
                                              "it is not valid UTF-8 text")
                                   .arg(program));
    *line = serviceFileValue(shellWord(program) + QLatin1Char(' ') + QString::fromLatin1(activationSwitch));
    return true;
}

// The checks that can fail without side effects come first, so a bad path, a closed registry or
// denied writes leave the activation file as it is.
bool registerServer(const QString& progId, const QString& programPath, QString* error,
                    const QList<Registry::KeyState>& alongside)
{
    // Made absolute once, so that the Exec line and the "Program" value name the same file
    // whatever the working directory is later.
    const QString program = QFileInfo(programPath).absoluteFilePath();
    QString exec;
    QString why;
    if (!activationExecLine(program, &exec, &why))
        return setError(error, why);
    const QString busName = busNameForProgId(progId);
    const QString path = activationFilePath(busName);

    Registry registry;
    if (!registry.isOpen())
        return setError(error, QStringLiteral("cannot open the registry: %1").arg(registry.lastError()));
    if (Registry::writesDenied())
        return setError(error, QStringLiteral("cannot record %1 in the registry: Access denied").arg(progId));
    // Has to be read before the file is overwritten, as both failure paths below restore from it.
    const std::optional<QByteArray> fileBefore = activationFileBytes(path);
    if (!writeActivationFile(busName, exec, &why)) {
        restoreActivationFile(path, fileBefore);
        return setError(error, why);
    }
    // The value with the empty name is the key's default value.
    QList<Registry::KeyState> keys{{Hive::LocalMachine, progIdKey(progId),
                                    QList<std::pair<QString, RegValue>>{
                                        {QStringLiteral(""), RegValue::string(busName)},
                                        {QStringLiteral("Program"), RegValue::string(program)}}}};
    keys += alongside;
    if (!registry.setKeys(keys)) {
        restoreActivationFile(path, fileBefore);
        reloadSessionBus();
        return setError(error, QStringLiteral("cannot record %1 in the registry: %2").arg(progId, registry.lastError()));
    }
    reloadSessionBus();
    return true;
}

// The record goes before the file, so a process killed in between leaves no record that points at
// a missing file.
bool unregisterServer(const QString& progId, QString* error, const QStringList& alongside)
{
    const QString path = activationFilePath(busNameForProgId(progId));
    Registry registry;
    QList<Registry::KeyState> removed, before;
    for (const QString& key : QStringList{progIdKey(progId)} + alongside) {
        removed.append({Hive::LocalMachine, key, std::nullopt});
        // The values are read before the removal, to be written back if the file then cannot be
        // deleted.
        before.append({Hive::LocalMachine, key, registry.keyValues(Hive::LocalMachine, key)});
    }
    if (!registry.setKeys(removed))
        return setError(error, QStringLiteral("cannot remove %1 from the registry: %2").arg(progId, registry.lastError()));
    // A file that is already gone is no failure, so unregistering twice succeeds.
    if (QFile::exists(path) && !QFile::remove(path)) {
        registry.setKeys(before);
        return setError(error, QStringLiteral("cannot remove %1").arg(path));
    }
    reloadSessionBus();
    return true;
}

QString registeredProgram(const QString& progId)
{
    Registry registry;
    const auto value = registry.value(Hive::LocalMachine, progIdKey(progId), QStringLiteral("Program"));
    // A "Program" value of another type than string counts as not registered.
    return value && value->type == RegType::String ? value->text() : QString();
}

} // namespace lns
