/*
 * Reads and writes registry strings through two helpers, each of which opens its own lns::Registry
 * for the call. Machine settings take a full key path under the local machine, while app settings
 * take a section that appletKey() expands with the active profile's plug-in name, so the profile
 * has to be set before them. Enumeration keeps its key, index and open flag in the object, so one
 * CRegistry walks one key at a time.
 */
#include "framework/CRegistry.h"

#include "framework/ActiveProfile.h"
#include "platform/registry/Registry.h"

namespace fw {

namespace {

QString readString(lns::Hive hive, const QString& keyPath, const QString& valueName)
{
    lns::Registry registry;
    const auto value = registry.value(hive, keyPath, valueName);
    // Only a non-empty string value has a text; any other type reads as empty.
    if (!value || value->data.isEmpty() || value->type != lns::RegType::String)
        return {};
    return value->text();
}

bool writeString(lns::Hive hive, const QString& keyPath, const QString& valueName, const QString& text)
{
    lns::Registry registry;
    // A failed createKey ends the expression, so no value is written and the caller gets false.
    return registry.createKey(hive, keyPath)
        && registry.setValue(hive, keyPath, valueName, lns::RegValue::string(text));
}

QString appletKey(const QString& section)
{
    return QStringLiteral("SOFTWARE\\LonWorks\\LCA\\Applets\\") + profileConstants().pluginName
         + QLatin1Char('\\') + section;
}

} // namespace

QString CRegistry::MachineSetting(const QString& keyPath, const QString& valueName) const
{
    return readString(lns::Hive::LocalMachine, keyPath, valueName);
}

bool CRegistry::setMachineSetting(const QString& keyPath, const QString& valueName, const QString& text)
{
    return writeString(lns::Hive::LocalMachine, keyPath, valueName, text);
}

// Only non-empty path parts count: "\SOFTWARE\" has one part and is refused, "SOFTWARE\LonWorks"
// has two and is deleted with its subtree.
bool CRegistry::DeleteMachineKey(const QString& keyPath)
{
    // An empty path or a single level ("SOFTWARE") would take whole branches
    // of other programs with it.
    if (keyPath.split(QLatin1Char('\\'), Qt::SkipEmptyParts).size() < 2)
        return false;
    lns::Registry registry;
    return registry.deleteTree(lns::Hive::LocalMachine, keyPath);
}

QString CRegistry::AppSetting(const QString& section, const QString& valueName) const
{
    return readString(lns::Hive::CurrentUser, appletKey(section), valueName);
}

bool CRegistry::setAppSetting(const QString& section, const QString& valueName, const QString& text)
{
    return writeString(lns::Hive::CurrentUser, appletKey(section), valueName, text);
}

QString CRegistry::FindFirstMachineKey(const QString& keyPath)
{
    lns::Registry registry;
    m_enumOpen = registry.keyExists(lns::Hive::LocalMachine, keyPath);
    m_enumKey = keyPath;
    m_enumIndex = 0;
    // The first name is simply the next one from index 0. A missing key gives the empty text and
    // leaves the enumeration closed.
    return m_enumOpen ? GetNextMachineKey() : QString();
}

QString CRegistry::GetNextMachineKey()
{
    if (!m_enumOpen)
        return {};
    lns::Registry registry;
    const auto name = registry.subKeyAt(lns::Hive::LocalMachine, m_enumKey, m_enumIndex);
    ++m_enumIndex;
    return name.value_or(QString());
}

} // namespace fw
