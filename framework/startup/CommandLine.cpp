/*
 * Reduces the arguments to one normalised text and picks the start form by comparing it whole, so
 * an extra or reordered argument matches none of the switches.
 */
#include "framework/startup/CommandLine.h"

#include "platform/automation/ServerRegistration.h"

namespace fw {

QString commandLineText(const QStringList& arguments)
{
    return arguments.join(QLatin1Char(' ')).trimmed().toLower();
}

StartForm parseCommandLine(const QStringList& arguments)
{
    const QString text = commandLineText(arguments);
    // The defaults, Dialog with mode 0, stand when no comparison succeeds. The text is lower-cased
    // by now, so a form spelled with a capital would never match.
    StartForm form;
    if (text == QLatin1String(lns::activationSwitch))
        form.kind = StartForm::ServeBus;
    else if (text == QLatin1String("/regserver"))
        form.kind = StartForm::RegServer;
    else if (text == QLatin1String("/unregserver"))
        form.kind = StartForm::UnregServer;
    else if (text == QLatin1String("/regplugin"))
        form.kind = StartForm::Register;
    else if (text == QLatin1String("/deregplugin") || text == QLatin1String("/deregplugin /deregmode:0"))
        form = {StartForm::Deregister, 0, false};
    else if (text == QLatin1String("/deregplugin /deregmode:-1"))
        form = {StartForm::Deregister, -1, false};
    else if (text == QLatin1String("/deregplugin /deregmode:1"))
        form = {StartForm::Deregister, 1, true};
    return form;
}

} // namespace fw
