#include "framework/registration/PluginRegistration.h"

#include "common/MessageBox.h"
#include "framework/ActiveProfile.h"
#include "framework/CRegistry.h"
#include "framework/FrameworkConstants.h"
#include "framework/registration/VersionNumbers.h"
#include "platform/automation/ServerRegistration.h"
#include "platform/director/Director.h"
#include "platform/registry/Registry.h"

#include <QCoreApplication>
#include <QList>
#include <utility>

namespace fw {

namespace {

// The flags of the entry: True in its automation form, "-1".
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
    // whether the program was started from the command line or the dialog.
    // The entry is written with the server's record in one transaction,
    // after the activation file: directors never find half a registration,
    // and an entry always has a server the bus can start. The entry holds
    // exactly its ten values, so an unfinished deregistration's mark goes.
    QList<std::pair<QString, lns::RegValue>> values;
    for (const auto& [name, value] : entryValues())
        values.append({name, lns::RegValue::string(value)});
    QString why;
    if (!lns::registerServer(c.progId, QCoreApplication::applicationFilePath(), &why,
                             {{lns::Hive::LocalMachine, key, values}})) {
        const QString text = QStringLiteral("Plug-in ") + c.progId + QStringLiteral("registration as COM server failed");
        if (interactive)
            lns::showMessage(text, lns::Buttons::Ok, lns::Icon::Critical);
        return {false, text + QStringLiteral(": ") + why};
    }
    const QString text = (update ? QStringLiteral("Updated version of plug-in registered as ")
                                 : QStringLiteral("Plug-in registered as "))
                       + c.progId;
    return report(interactive, true, text, lns::Icon::Information, c.pluginName);
}

QString deregistrationMark()
{
    return QString::fromLatin1(lns::pluginDeregistrationMark);
}

bool markDeregistrationBegun(bool exhaustive)
{
    const QString key = pluginRegistryKey();
    lns::Registry registry;
    if (!registry.keyExists(lns::Hive::LocalMachine, key))
        return true;
    return registry.setValue(lns::Hive::LocalMachine, key, deregistrationMark(),
                             lns::RegValue::string(exhaustive ? QStringLiteral("1") : QStringLiteral("0")));
}

RegistrationResult UnregisterPlugIn(bool interactive)
{
    const ProfileConstants& c = profileConstants();
    const QString key = pluginRegistryKey();
    const bool entryExisted = lns::Registry().keyExists(lns::Hive::LocalMachine, key);
    // The entry goes with the server's record in one transaction, and the
    // activation file after them: an entry never outlives its server.
    QString why;
    if (!lns::unregisterServer(c.progId, &why, {key})) {
        const QString text = QStringLiteral("Plug-in ") + c.progId + QStringLiteral(" deregistration as COM server failed")
                           + QStringLiteral("\nVerify that there are not instances running\n") + why;
        return report(interactive, false, text, lns::Icon::Critical, QString());
    }
    if (!entryExisted)
        return report(interactive, true,
                      QStringLiteral("Plug-in ") + c.pluginName + QStringLiteral(" does not exisit in the Windows registery"),
                      lns::Icon::Information, c.pluginName);
    return report(interactive, true, QStringLiteral("Plug-in ") + c.pluginName + QStringLiteral(" deregistered"),
                  lns::Icon::Information, c.pluginName);
}

} // namespace fw
