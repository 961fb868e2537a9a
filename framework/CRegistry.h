#pragma once
#include <QString>

namespace fw {

// The framework's one way into the registry: reading "LonWorks Path",
// writing and deleting the plug-in's own entry. Reads never fail loudly: a
// missing key, a missing value, an empty value and a value of another type
// all read as the empty text.
class CRegistry {
public:
    QString MachineSetting(const QString& keyPath, const QString& valueName) const;
    // Writes a string value, creating missing key levels. Returns false when
    // the write failed; callers must look at it.
    [[nodiscard]] bool setMachineSetting(const QString& keyPath, const QString& valueName, const QString& text);
    // Deletes the key and everything below it. Refuses an empty or top-level key.
    bool DeleteMachineKey(const QString& keyPath);

    // The plug-in's own settings under the current user:
    // "SOFTWARE\LonWorks\LCA\Applets\<plug-in name>\<section>".
    QString AppSetting(const QString& section, const QString& valueName) const;
    [[nodiscard]] bool setAppSetting(const QString& section, const QString& valueName, const QString& text);

    // Enumeration of sub-keys under the local machine.
    QString FindFirstMachineKey(const QString& keyPath);
    QString GetNextMachineKey();

private:
    QString m_enumKey;
    int m_enumIndex = 0;
    bool m_enumOpen = false;
};

} // namespace fw
