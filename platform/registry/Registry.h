#pragma once
#include <QByteArray>
#include <QString>
#include <QList>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

namespace lns {

// Our stand-in for the Windows registry: the hives HKEY_LOCAL_MACHINE and
// HKEY_CURRENT_USER in one SQLite file ($LONWORKS_ROOT/registry.db). Key paths
// are texts with backslashes between levels ("SOFTWARE\LonWorks"); key and
// value names compare without regard to letter case and keep the spelling
// they were created with. The empty value name is the key's default value.
// Every change runs in its own transaction, so concurrent processes and a
// crash lose nothing.

enum class Hive { LocalMachine, CurrentUser };

enum class RegType : int { None = 0, String = 1, Binary = 3, Dword = 4 };

struct RegValue {
    RegType type = RegType::None;
    QByteArray data;   // raw bytes, as stored

    static RegValue string(const QString& text);   // UTF-8 with its terminating NUL
    static RegValue dword(quint32 number);         // 4 bytes, little-endian
    static RegValue binary(const QByteArray& bytes);
    // The text of a string value: the bytes up to the first NUL (all of them when there is none).
    QString text() const;
    std::optional<quint32> number() const;         // a 4-byte dword
};

class Registry {
public:
    // Opens the registry file (created on first use). Without an argument:
    // registry.db under the installation root.
    explicit Registry(const QString& databaseFile = {});
    ~Registry();
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    bool isOpen() const;

    bool keyExists(Hive hive, const QString& path) const;
    // Creates the key and every missing level above it; true when it exists afterwards.
    bool createKey(Hive hive, const QString& path);
    // The name of the sub-key at a 0-based index (in name order), nothing past the end.
    std::optional<QString> subKeyAt(Hive hive, const QString& path, int index) const;
    QStringList subKeys(Hive hive, const QString& path) const;
    // Deletes a key that has no sub-keys (its values go with it).
    bool deleteKey(Hive hive, const QString& path);
    // Deletes a key with everything below it in one transaction. False, with
    // nothing deleted, when the key does not exist or cannot be deleted. A
    // hive's top is never deleted.
    bool deleteTree(Hive hive, const QString& path);

    std::optional<RegValue> value(Hive hive, const QString& path, const QString& name) const;
    QStringList valueNames(Hive hive, const QString& path) const;
    // Sets a value of an existing key.
    bool setValue(Hive hive, const QString& path, const QString& name, const RegValue& value);
    // Creates the key with its missing levels and sets the values, all in one
    // transaction: afterwards every value is set, or nothing has changed.
    bool setValues(Hive hive, const QString& path, const QList<std::pair<QString, RegValue>>& values);
    bool deleteValue(Hive hive, const QString& path, const QString& name);

    // A key's values (nothing when the key does not exist), and that state
    // put back in one transaction: the key deleted with what is below it, or
    // holding exactly those values (its sub-keys stay). What a step that must
    // leave things as they were undoes with.
    std::optional<QList<std::pair<QString, RegValue>>> keyValues(Hive hive, const QString& path) const;
    bool restoreKey(Hive hive, const QString& path,
                    const std::optional<QList<std::pair<QString, RegValue>>>& values);

    // Several keys put in such states in one transaction: afterwards every key
    // is as given, or nothing has changed. What a registration that spans keys
    // writes and removes with, so that a process killed at any moment leaves
    // all of them or none.
    struct KeyState {
        Hive hive = Hive::LocalMachine;
        QString path;
        std::optional<QList<std::pair<QString, RegValue>>> values;   // nothing: the key deleted
    };
    bool setKeys(const QList<KeyState>& keys);

    // What went wrong in the last call that failed.
    QString lastError() const { return m_lastError; }

    // For failure tests: every write fails while denied. Also denied in a
    // process started with LNS_REGISTRY_DENY_WRITES=1.
    static void setWritesDenied(bool denied);
    static bool writesDenied();

    // "HKLM\SOFTWARE\LonWorks" -> hive and path; false for an unknown hive.
    static bool splitHivePath(const QString& full, Hive* hive, QString* path);

private:
    // Runs `body` in one write transaction and commits it; false (with the
    // reason in lastError) when writes are denied, the transaction cannot
    // begin, the body fails or the commit fails. Nothing is kept then.
    bool inWriteTransaction(const std::function<bool()>& body);

    struct Private;
    Private* d;
    mutable QString m_lastError;
};

} // namespace lns
