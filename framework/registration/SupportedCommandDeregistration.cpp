/*
 * Takes the plug-in's component applications out of network databases, in one open system or in
 * the Object Server's networks one after another. The sweep opens a network and its first system,
 * hands that system to the per-system routine, then closes inner objects before outer ones. The
 * per-system routine probes which of the family's templates exist, removes the matching
 * applications command by command and, if asked, ends with the templates that have no devices.
 * Removal errors become lines in a shared list, so one failure does not stop the rest. The
 * progress flag decides whether status texts and questions appear.
 */
#include "framework/registration/SupportedCommandDeregistration.h"

#include "common/MessageBox.h"
#include "framework/ActiveProfile.h"
#include "framework/ProcessState.h"
#include "framework/registration/ComponentAppScopes.h"
#include "framework/registration/ProgramIds.h"
#include "framework/registration/WaitCursor.h"
#include "framework/window/fProgress.h"

#include <QCoreApplication>

namespace fw {

namespace {

constexpr int registerCommandId = 50;

// An unreadable name becomes empty text, so that building a failure line cannot itself raise an
// LnsError.
QString systemName(const lns::System& system)
{
    try {
        return system.Name();
    } catch (const lns::LnsError&) {
        return QString();
    }
}

QString failure(const lns::System& system, const QString& what, const lns::LnsError& e)
{
    // The three texts go in with one arg call, so a percent sign inside a name or description is
    // not taken for a marker. A line reads "Plant: cannot remove the command 50 from the system:
    // ...".
    return QStringLiteral("%1: %2: %3").arg(systemName(system), what, e.description());
}

// Where a scope's applications live, for the failure lines.
QString placeOf(int scope, const QString& programId, const QString& lonMarkObject)
{
    switch (scope) {
    case 1: return QStringLiteral("the Object Server");
    case 2: return QStringLiteral("the system");
    case 3: return QStringLiteral("the device template ") + programId;
    default: return QStringLiteral("the LonMark object ") + lonMarkObject + QStringLiteral(" of ") + programId;
    }
}

// Removes the family's templates that no device uses.
void removeUnusedTemplates(const lns::DeviceTemplateCollection& templates, const QStringList& found)
{
    const ProcessState& state = processState();
    const QString title = profileConstants().applicationTitle;
    for (const QString& id : found) {
        QString name;
        int devices = 0;
        try {
            // Looked up by program ID but removed by name further down, so the name has to be read
            // here along with the device count.
            const lns::DeviceTemplate t = templates.ItemByProgramId(id);
            name = t.Name();
            devices = t.AppDevices().Count();
        } catch (const lns::LnsError&) {
            continue;   // a template whose devices cannot be counted counts as used
        }
        if (devices != 0)
            continue;
        QCoreApplication::processEvents();
        // When progress is shown each removal needs a Yes, even if SilentTemplateRemoval is set as
        // well; the other branch runs only without progress.
        if (state.ShowProgress) {
            const QString question = QStringLiteral("The device template '") + name
                                   + QStringLiteral("' is no longer referenced by any device in the current network. "
                                                    "Do you want to remove the device template from the template library?");
            if (lns::showMessage(question, lns::Buttons::YesNo, lns::Icon::Exclamation, title) != lns::Answer::Yes)
                continue;
            try {
                templates.Remove(name);
            } catch (const lns::LnsError&) {
                lns::showMessage(QStringLiteral("Unable to remove the device template: ") + name, lns::Buttons::Ok,
                                 lns::Icon::Critical, title);
            }
        } else {
            try {
                templates.Remove(name);
            } catch (const lns::LnsError&) {
            }
        }
    }
}

} // namespace

void RemoveCommandRegistrations(lns::ObjectServer& server, const lns::System& system, int scope,
                                const SupportedCommand& command, const QString& programId,
                                const QString& lonMarkObject, DeregistrationFailures& failures)
{
    std::optional<lns::ComponentAppCollection> apps;
    try {
        lns::DeviceTemplate t;
        // Only scopes 3 and 4 belong to a device template. For the others t stays a null object
        // and programId serves for texts alone.
        if (scope == 3 || scope == 4)
            t = system.TemplateLibrary().DeviceTemplates().ItemByProgramId(programId);
        apps = componentAppsOfScope(server, system, t, scope, lonMarkObject);
    } catch (const lns::LnsError&) {
        return;   // no such collection: nothing of ours is there
    }
    if (!apps)
        return;

    const QString progId = profileConstants().progId;
    // The number goes in first: it cannot contain a percent sign that the second arg would take
    // for a marker.
    const QString what = QStringLiteral("cannot remove the command %1 from %2")
                             .arg(command.CommandId)
                             .arg(placeOf(scope, programId, lonMarkObject));
    // An unreadable count gives one failure line for the whole collection, while an error at a
    // single position below gives its own line and the loop goes on.
    int count = 0;
    try {
        count = apps->Count();
    } catch (const lns::LnsError& e) {
        failures << failure(system, what, e);
        return;
    }
    // From the end, so the positions still to visit stay valid.
    for (int n = count; n >= 1; --n) {
        try {
            const lns::ComponentApp app = apps->Item(n);
            // Both the ProgID and the command id must match, so applications of other plug-ins
            // stay. The object type is not compared, unlike in registration, and one call can
            // remove several applications.
            if (app.ProgId() != progId || app.CommandId() != command.CommandId)
                continue;
            if (processState().ShowProgress)
                fProgress::DisplayStatus(programId + QStringLiteral("\r\nDeregister Command ")
                                   + QString::number(command.CommandId) + QStringLiteral("..."));
            apps->Remove(n);
        } catch (const lns::LnsError& e) {
            failures << failure(system, what, e);
        }
    }
}

DeregistrationFailures DeregisterSupportedCommands(lns::ObjectServer& server, const lns::System& system,
                                                   bool exhaustive, bool firstNetwork)
{
    WaitCursor cursor;
    const ProcessState& state = processState();
    const SupportedCommandTable& table = SupportedCommands();
    // The first table entry supplies the head for the whole family. value(0) returns a default
    // entry for an empty table instead of failing, but the table should be filled by then, as
    // DeregisterFromAllNetworks does.
    const QString head = familyHead(table.value(0).ProgramIdTemplate);
    const lns::DeviceTemplateCollection templates = system.TemplateLibrary().DeviceTemplates();

    // Probes each model's program ID, both ends of the range included; a lookup that raises means
    // the model is left out. A range of 1 to 3 makes three lookups and leaves up to three IDs in
    // found.
    QStringList found;
    const ModelRange range = profileModelRange();
    for (int model = range.first; model <= range.last; ++model) {
        const QString id = familyProgramId(head, model);
        try {
            templates.ItemByProgramId(id);
            found << id;
        } catch (const lns::LnsError&) {
        }
    }

    DeregistrationFailures failures;
    for (const QString& id : found) {
        QString programId;
        try {
            // Read back from the template, and used from here on for lookups and texts. If that
            // fails, only this template is left out.
            programId = templates.ItemByProgramId(id).ProgramId();
        } catch (const lns::LnsError& e) {
            failures << failure(system, QStringLiteral("cannot read the device template ") + id, e);
            continue;
        }
        for (int i = 0; i < table.size(); ++i) {
            const SupportedCommand& c = table[i];
            if (!firstNetwork && std::int16_t(c.Scope) == 1)
                continue;   // the Object Server's applications went with the first network
            // Collections of scopes 1 and 2 do not depend on the template, so with two templates
            // they are visited twice; the second visit finds the applications removed by the first
            // gone.
            RemoveCommandRegistrations(server, system, std::int16_t(c.Scope), c, programId, c.LonMarkObject, failures);
            // The hook gets a copy, so whatever it does to its argument, the loop counter keeps
            // its value.
            int index = i;
            EmptyHook(index);
        }
    }
    // Done once and outside the template loop, so it also happens when no template was found. Only
    // CommandId needs a value, because RemoveCommandRegistrations reads no other field of the
    // command.
    SupportedCommand registerCommand;
    registerCommand.CommandId = registerCommandId;
    RemoveCommandRegistrations(server, system, 2, registerCommand, QString(), QString(), failures);

    // Comes after the applications are removed. Exhaustive alone is not enough: without progress
    // and without SilentTemplateRemoval the templates stay.
    if (exhaustive && (state.ShowProgress || state.SilentTemplateRemoval))
        removeUnusedTemplates(templates, found);
    return failures;
}

DeregistrationFailures DeregisterFromAllNetworks(lns::ObjectServer& server, bool exhaustive)
{
    FillSupportedCommands();
    // Read once, so the status texts and the window's loading and unloading agree for the whole
    // sweep, even if the flag changes while events run.
    const bool interactive = processState().ShowProgress;
    auto status = [&](const QString& text) {
        if (interactive)
            fProgress::DisplayStatus(text);
    };
    // Ties the window to this call: it is unloaded on return or when an exception leaves the
    // function. Being declared before the networks are opened, it outlasts the closing of them and
    // of the server.
    struct ProgressShown {
        bool on;
        explicit ProgressShown(bool shown) : on(shown)
        {
            if (on)
                fProgress::load().show();
        }
        ~ProgressShown()
        {
            if (on)
                fProgress::unload();
        }
    } progress(interactive);
    status(QStringLiteral("Opening the Object Server..."));

    DeregistrationFailures failures;
    lns::NetworkCollection networks;
    int count = 0;
    // If something here fails before the count is read, count stays 0: the loop is skipped, and
    // the failure line is returned after the attempt to close the server.
    try {
        server.SetRemote(false);
        server.Open();
        networks = server.Networks();
        count = std::int16_t(networks.Count());
    } catch (const lns::LnsError& e) {
        failures << QStringLiteral("Cannot open the Object Server: ") + e.description();
    }

    bool firstSwept = true;   // the Object Server's applications go with the first network swept
    for (int i = 1; i <= count; ++i) {
        lns::Network network;
        QString networkName = QStringLiteral("#%1").arg(i);   // its position, until its name can be read
        try {
            network = networks.Item(i);
            networkName = network.Name();
            status(QStringLiteral("Opening ") + networkName + QStringLiteral("..."));
            network.Open();
        } catch (const lns::LnsError& e) {
            failures << QStringLiteral("Cannot open the network %1: %2").arg(networkName, e.description());
            // Closing is tried even though opening failed. The object is null when Item itself
            // raised, and then there is nothing to close.
            try {
                if (!network.isNull())
                    network.Close();
            } catch (const lns::LnsError&) {
            }
            continue;
        }

        lns::System system;
        lns::NetworkServiceDevice serviceDevice;
        lns::NetworkInterface remembered;
        bool interfaceTaken = false;
        bool open = false;
        try {
            system = network.Systems().Item(1);
            // Clearing the interface is what asks for engineered mode. A failure here is not
            // fatal, and the flag is set only after the last call has succeeded, so an interface
            // that was not taken is not put back later.
            try {
                serviceDevice = system.NetworkServiceDevice();
                remembered = serviceDevice.NetworkInterface();
                serviceDevice.SetNetworkInterface(lns::NetworkInterface());
                interfaceTaken = true;
            } catch (const lns::LnsError&) {
            }
            status(QStringLiteral("Opening ") + systemName(system) + QStringLiteral("...\r\nEngineered system mode"));
            system.Open();
            open = true;
        } catch (const lns::LnsError& first) {
            // Second attempt, with the remembered interface back in place. Its error is the one
            // reported; the first error is used only when the system object could not be obtained
            // at all.
            if (!system.isNull()) {
                try {
                    if (interfaceTaken)
                        serviceDevice.SetNetworkInterface(remembered);
                    status(QStringLiteral("Opening ") + systemName(system) + QStringLiteral("...\r\nNetwork Interface '")
                           + remembered.Name() + QStringLiteral("'"));
                    system.Open();
                    open = true;
                } catch (const lns::LnsError& e) {
                    failures << QStringLiteral("Cannot open the system of the network %1: %2").arg(networkName, e.description());
                }
            } else {
                failures << QStringLiteral("Cannot open the system of the network %1: %2").arg(networkName, first.description());
            }
        }

        if (open) {
            status(QStringLiteral("Deregister commands..."));
            try {
                failures << DeregisterSupportedCommands(server, system, exhaustive, firstSwept);
            } catch (const lns::LnsError& e) {
                failures << QStringLiteral("%1: %2").arg(networkName, e.description());
            }
            // Reached only when a system was opened. If network 1 cannot be opened, the flag is
            // still set and network 2 counts as the first.
            firstSwept = false;
        }
        // The interface the system had is put back however the visit went.
        try {
            if (interfaceTaken)
                serviceDevice.SetNetworkInterface(remembered);
        } catch (const lns::LnsError&) {
        }
        // System, then network, each in its own try, so an error in one close does not keep the
        // next from running or the sweep from reaching the next network.
        try {
            if (!system.isNull())
                system.Close();
        } catch (const lns::LnsError&) {
        }
        try {
            network.Close();
        } catch (const lns::LnsError&) {
        }
    }

    try {
        server.Close();
    } catch (const lns::LnsError&) {
    }
    return failures;
}

} // namespace fw
