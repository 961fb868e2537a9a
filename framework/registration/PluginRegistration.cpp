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
    // and nothing is written when it fails.
    QString why;
    if (!lns::registerServer(c.progId, QCoreApplication::applicationFilePath(), &why)) {
        const QString text = QStringLiteral("Plug-in ") + c.progId + QStringLiteral("registration as COM server failed");
        if (interactive)
            lns::showMessage(text, lns::Buttons::Ok, lns::Icon::Critical);
        return {false, text + QStringLiteral(": ") + why};
    }

    for (const auto& [name, value] : entryValues()) {
        if (!registry.setMachineSetting(key, name, value)) {
            const QString shown = name.isEmpty() ? QStringLiteral("(Default)") : name;
            return report(interactive, false,
                          QStringLiteral("Unable to write the value %1 of the registry key %2").arg(shown, key),
                          lns::Icon::Critical, QString());
        }
    }
    const QString text = (update ? QStringLiteral("Updated version of plug-in registered as ")
                                 : QStringLiteral("Plug-in registered as "))
                       + c.progId;
    return report(interactive, true, text, lns::Icon::Information, c.pluginName);
}

RegistrationResult UnregisterPlugIn(bool interactive)
{
    const ProfileConstants& c = profileConstants();
    QString why;
    if (!lns::unregisterServer(c.progId, &why)) {
        const QString text = QStringLiteral("Plug-in ") + c.progId + QStringLiteral(" deregistration as COM server failed")
                           + QStringLiteral("\nVerify that there are not instances running\n") + why;
        return report(interactive, false, text, lns::Icon::Critical, QString());
    }
    const QString key = pluginRegistryKey();
    if (!lns::Registry().keyExists(lns::Hive::LocalMachine, key))
        return report(interactive, true,
                      QStringLiteral("Plug-in ") + c.pluginName + QStringLiteral(" does not exisit in the Windows registery"),
                      lns::Icon::Information, c.pluginName);
    if (!CRegistry().DeleteMachineKey(key))
        return report(interactive, false, QStringLiteral("Unable to remove the registry key ") + key,
                      lns::Icon::Critical, QString());
    return report(interactive, true, QStringLiteral("Plug-in ") + c.pluginName + QStringLiteral(" deregistered"),
                  lns::Icon::Information, c.pluginName);
}

} // namespace fw
