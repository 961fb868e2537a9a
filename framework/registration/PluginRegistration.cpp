#include "framework/registration/PluginRegistration.h"

#include "common/MessageBox.h"
#include "framework/ActiveProfile.h"
#include "framework/CRegistry.h"
#include "framework/FrameworkConstants.h"
#include "framework/registration/VersionNumbers.h"
#include "platform/automation/ServerRegistration.h"
#include "platform/registry/Registry.h"

#include <QCoreApplication>
#include <QList>
#include <utility>

namespace fw {

namespace {

// The flags of the entry: True as the original stored it, "-1".
QString trueText()
{
    std::int16_t value = -1;
    return QString::number(InRangeOrOne(-1, 1, value));
}

QList<std::pair<QString, QString>> entryValues()
{
    const ProfileConstants& c = profileConstants();
    return {
        {QString(), c.progId},
        {QStringLiteral("Name"), c.pluginName},
        {QStringLiteral("Description"), c.description},
        {QStringLiteral("Scope"), QStringLiteral("2")},
        {QStringLiteral("ManufacturerName"), manufacturerName()},
        {QStringLiteral("Version"), pluginVersion()},
        {QStringLiteral("LcaVersion"), lnsVersion()},
        {QStringLiteral("Prelaunch"), trueText()},
        {QStringLiteral("MultiObject"), trueText()},
        {QStringLiteral("SingleInstance"), trueText()},
    };
}

RegistrationResult report(bool interactive, bool ok, const QString& text, lns::Icon icon, const QString& title)
{
    if (interactive)
        lns::showMessage(text, lns::Buttons::Ok, icon, title);
    return {ok, text};
}

} // namespace

QString pluginRegistryKey()
{
    return QStringLiteral("SOFTWARE\\LonWorks\\LCA\\Plug-Ins\\") + profileConstants().pluginName;
}

RegistrationResult RegisterPlugIn(bool interactive)
{
    const ProfileConstants& c = profileConstants();
    const QString key = pluginRegistryKey();
    CRegistry registry;
    const bool update = !registry.MachineSetting(key, QString()).isEmpty();
    if (update && isNewerVersion(registry.MachineSetting(key, QStringLiteral("Version")), pluginVersion()))
        return report(interactive, false, QStringLiteral("A newer version of this plug-in is already registered"),
                      lns::Icon::Information, c.pluginName);

    // Nothing else registers the automation server here, so this step runs
    // whether the program was started from the command line or the dialog,
    // and nothing is written when it fails. When the entry cannot be written
    // after it, the server registration goes back to what it was: directors
    // never find half a registration.
    const lns::ServerRegistrationState serverBefore = lns::serverRegistrationState(c.progId);
    QString why;
    if (!lns::registerServer(c.progId, QCoreApplication::applicationFilePath(), &why)) {
        const QString text = QStringLiteral("Plug-in ") + c.progId + QStringLiteral("registration as COM server failed");
        if (interactive)
            lns::showMessage(text, lns::Buttons::Ok, lns::Icon::Critical);
        return {false, text + QStringLiteral(": ") + why};
    }

    QList<std::pair<QString, lns::RegValue>> values;
    for (const auto& [name, value] : entryValues())
        values.append({name, lns::RegValue::string(value)});
    lns::Registry entry;
    if (!entry.setValues(lns::Hive::LocalMachine, key, values)) {
        const QString entryError = entry.lastError();
        lns::restoreServerRegistration(c.progId, serverBefore);
        return report(interactive, false, QStringLiteral("Unable to write the registry key %1: %2").arg(key, entryError),
                      lns::Icon::Critical, QString());
    }
    const QString text = (update ? QStringLiteral("Updated version of plug-in registered as ")
                                 : QStringLiteral("Plug-in registered as "))
                       + c.progId;
    return report(interactive, true, text, lns::Icon::Information, c.pluginName);
}

RegistrationResult UnregisterPlugIn(bool interactive)
{
    const ProfileConstants& c = profileConstants();
    const QString key = pluginRegistryKey();
    const lns::ServerRegistrationState serverBefore = lns::serverRegistrationState(c.progId);
    QString why;
    if (!lns::unregisterServer(c.progId, &why)) {
        const QString text = QStringLiteral("Plug-in ") + c.progId + QStringLiteral(" deregistration as COM server failed")
                           + QStringLiteral("\nVerify that there are not instances running\n") + why;
        return report(interactive, false, text, lns::Icon::Critical, QString());
    }
    if (!lns::Registry().keyExists(lns::Hive::LocalMachine, key))
        return report(interactive, true,
                      QStringLiteral("Plug-in ") + c.pluginName + QStringLiteral(" does not exisit in the Windows registery"),
                      lns::Icon::Information, c.pluginName);
    // An entry that stays must keep a server that starts: directors list the
    // plug-in by its entry.
    if (!CRegistry().DeleteMachineKey(key)) {
        lns::restoreServerRegistration(c.progId, serverBefore);
        return report(interactive, false, QStringLiteral("Unable to remove the registry key ") + key,
                      lns::Icon::Critical, QString());
    }
    return report(interactive, true, QStringLiteral("Plug-in ") + c.pluginName + QStringLiteral(" deregistered"),
                  lns::Icon::Information, c.pluginName);
}

} // namespace fw
