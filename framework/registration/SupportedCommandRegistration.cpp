/*
 * Gives each command of the plug-in's table a component application in the collection its scope
 * selects, going through the device templates found for the candidate program IDs. When no
 * candidate has a template, one is created and filled from an interface file, which is refused on
 * a remote client. Existing applications are reused and their fields written again, so a second
 * run updates them instead of adding more. The default action is settled once per command name.
 * Resource files follow last, if the profile has a set. Applications already written are not
 * undone when a later step fails.
 */
#include "framework/registration/SupportedCommandRegistration.h"

#include "common/MessageBox.h"
#include "framework/ActiveProfile.h"
#include "framework/PluginTables.h"
#include "framework/ProcessState.h"
#include "framework/registration/CommandNames.h"
#include "framework/registration/ComponentAppScopes.h"
#include "framework/registration/HexText.h"
#include "framework/registration/InterfaceFiles.h"
#include "framework/registration/ProgramIds.h"
#include "framework/registration/ResourceFiles.h"
#include "framework/registration/WaitCursor.h"
#include "framework/window/fProgress.h"

#include <QCoreApplication>
#include <QHash>

namespace fw {

namespace {

// The component-application fields every plug-in of the family writes.
const QString componentAppVersion = QStringLiteral("2.0");
const QString manufacturerIdText = QStringLiteral("805746");
constexpr int lastNumberedName = 999;

// The program IDs registration tries: the DevelopmentProgramId alone, or the family's models.
QStringList candidateProgramIds()
{
    const QString development = processState().DevelopmentProgramId;
    // The last two characters are the model in hexadecimal: an ID ending in "0A" gives model 10.
    // With a length other than 16 the family's whole range is used.
    if (development.size() == 16)
        return {familyProgramId(familyHead(development), HexToLong(development.right(2)))};
    const QString head = familyHead(SupportedCommands().value(0).ProgramIdTemplate);
    const ModelRange range = profileModelRange();
    QStringList ids;
    for (int model = range.first; model <= range.last; ++model)
        ids << familyProgramId(head, model);
    return ids;
}

// Works for templates and applications alike, since both collections look items up by name and
// raise when they cannot. Any LnsError counts as free; if the name is unusable after all, the Add
// that follows reports it.
bool nameTaken(const auto& collection, const QString& name)
{
    try {
        collection.Item(name);
        return true;
    } catch (const lns::LnsError&) {
        return false;
    }
}

// The plain name or the first free numbered one; empty when all are taken.
QString freeName(const QString& name, const auto& collection)
{
    if (!nameTaken(collection, name))
        return name;
    // With "Valve" and "Valve (1)" taken, the result is "Valve (2)". The search gives up after "
    // (999)".
    for (int n = 1; n <= lastNumberedName; ++n) {
        const QString numbered = name + QStringLiteral(" (") + QString::number(n) + QStringLiteral(")");
        if (!nameTaken(collection, numbered))
            return numbered;
    }
    return QString();
}

QString defaultActionQuestion(const SupportedCommand& c, const QString& templateName)
{
    const QString start = QStringLiteral("Do you wish to make ") + CommandName(c) + QStringLiteral(" the default action for ");
    switch (c.Scope) {
    case 3:
        return start + templateName + QStringLiteral(" devices?");
    case 4:
        return start + QStringLiteral("the LonMark object ") + c.LonMarkObject + QStringLiteral(" on ") + templateName
             + QStringLiteral(" devices?");
    default:
        return start + ObjectTypeName(std::int16_t(c.ObjectType)) + QStringLiteral(" objects?");
    }
}

// The plug-in's existing application for the command, or no object.
lns::ComponentApp existingApp(const lns::ComponentAppCollection& apps, const SupportedCommand& c)
{
    const QString progId = profileConstants().progId;
    const int count = apps.Count();
    for (int n = 1; n <= count; ++n) {
        const lns::ComponentApp app = apps.Item(n);
        // The object type is part of the match, so the same command id registered for two object
        // types keeps two applications. The first match wins.
        if (app.ProgId() == progId && app.CommandId() == c.CommandId && app.ObjectType() == std::int16_t(c.ObjectType))
            return app;
    }
    return lns::ComponentApp();
}

// A failure of the registration: the box and False.
class Failure {
public:
    // Keeps a reference, so the cursor must outlive this object; RegisterSupportedCommands
    // declares the cursor first.
    explicit Failure(WaitCursor& cursor) : m_cursor(cursor) {}
    bool operator()(const QString& description, const QString& message)
    {
        // The hourglass goes before the box opens, because the box waits for the user.
        m_cursor.restore();
        // Either part may be empty: an LnsError fills the first line, the routine's own messages
        // the second.
        lns::showMessage(description + QStringLiteral("\r\n") + message, lns::Buttons::Ok, lns::Icon::Critical,
                         profileConstants().applicationTitle);
        return false;
    }

private:
    WaitCursor& m_cursor;
};

// The system's folder for interface files; a folder that cannot be read is none.
QString systemDirectory(const lns::System& system)
{
    // The empty text is passed on to the search for the interface file, so an unreadable folder
    // does not end the registration.
    try {
        return system.Directory();
    } catch (const lns::LnsError&) {
        return QString();
    }
}

// Adds the resource-file sets to the catalog, asking on failure; False for Abort.
bool addResources()
{
    while (!AddResourceFilesToCatalog()) {
        switch (lns::showMessage(QStringLiteral("Unable to add the resources listed in the ResourceTable to the catalog"),
                                 lns::Buttons::AbortRetryIgnore, lns::Icon::Information,
                                 profileConstants().applicationTitle)) {
        case lns::Answer::Retry:
            // Goes back to the loop condition and so runs the whole addition again; sets that are
            // in the catalog by then are passed over.
            continue;
        case lns::Answer::Ignore:
            // Ignore counts as success, so registration can return True with sets still not in the
            // catalog.
            return true;
        default:
            return false;
        }
    }
    return true;
}

} // namespace

QString UniqueTemplateName(const QString& templateName, const lns::DeviceTemplateCollection& templates)
{
    if (templateName.isEmpty())
        return QString();
    return freeName(templateName, templates);
}

lns::ComponentApp AddComponentApp(const lns::ComponentAppCollection& apps, int index)
{
    const ProfileConstants& k = profileConstants();
    const SupportedCommand& c = SupportedCommands().at(index);
    // An empty result means that all the names are taken. It is turned into an exception below, so
    // that it ends in the same box as a failed Add: "The names Valve and Valve (1) to Valve (999)
    // are all in use".
    const QString name = freeName(c.Name, apps);
    try {
        if (name.isEmpty())
            throw lns::objectServerError(lns::ErrorCode::NameInUse,
                                         QStringLiteral("The names %1 and %1 (1) to %1 (%2) are all in use")
                                             .arg(c.Name)
                                             .arg(lastNumberedName));
        return apps.Add(name, k.progId, std::int16_t(c.ObjectType));
    } catch (const lns::LnsError& e) {
        lns::showMessage(QString::number(e.number()) + e.description(), lns::Buttons::Ok, lns::Icon::None,
                         k.applicationTitle);
        // The null object tells the caller to stop; RegisterSupportedCommands then shows its own
        // box as well.
        return lns::ComponentApp();
    }
}

bool RegisterSupportedCommands(lns::ObjectServer& server, const lns::System& system)
{
    WaitCursor cursor;
    Failure fail(cursor);
    ProcessState& state = processState();
    const ProfileConstants& k = profileConstants();
    const SupportedCommandTable& table = SupportedCommands();

    // Kept in the process state because AddResourceFilesToCatalog reads it later for its warning
    // about the server computer.
    state.RemoteMode = server.Remote();
    // This and the template library are read outside the try, so an LnsError from them reaches the
    // caller and not the failure box.
    const QStringList candidates = candidateProgramIds();
    const lns::DeviceTemplateCollection templates = system.TemplateLibrary().DeviceTemplates();

    QStringList found;
    for (const QString& id : candidates) {
        try {
            templates.ItemByProgramId(id);
            found << id;
        } catch (const lns::LnsError&) {
        }
    }

    try {
        if (found.isEmpty()) {
            if (state.RemoteMode)
                return fail(QString(), QStringLiteral("Remote client cannot add a template."));
            // The new template is for the last candidate: the highest model of the range, or the
            // development ID when that is the only one.
            QString programId = candidates.last();
            QString file = FindXifForProgramId(programId, systemDirectory(system));
            // LocateXifFile is the second try, run only when the search found nothing. It gets
            // both variables to work with, and an empty file after it means giving up.
            if (file.isEmpty())
                LocateXifFile(file, programId);
            if (file.isEmpty())
                return fail(QString(), QStringLiteral("Unable to find XIF file / create a template."));
            const QString name = UniqueTemplateName(table.value(0).TemplateName, templates);
            if (name.isEmpty())
                return fail(QString(), QStringLiteral("Could not create a unique template name."));
            const lns::DeviceTemplate created = templates.Add(name, 1);
            // A template whose import failed is removed again; left behind, it would be an empty
            // entry under the chosen name. An error in that removal is ignored so that the box
            // still names the import as the cause.
            try {
                created.Import(file);
            } catch (const lns::LnsError&) {
                try {
                    templates.Remove(name);
                } catch (const lns::LnsError&) {
                }
                return fail(QString(),
                            QStringLiteral("Could not import the external interface file ") + file + QStringLiteral("."));
            }
            // The ID is taken from the imported template, not from the candidate, because the loop
            // below looks templates up by it.
            found << created.ProgramId();
        }

        QHash<QString, bool> answers;   // default action by command name, for this run
        for (const QString& id : found) {
            const lns::DeviceTemplate t = templates.ItemByProgramId(id);
            for (int i = 0; i < table.size(); ++i) {
                const SupportedCommand& c = table[i];
                const std::optional<lns::ComponentAppCollection> apps =
                    componentAppsOfScope(server, system, t, c.Scope, c.LonMarkObject);
                // A scope without a collection is only shown on the status line: the command is
                // skipped for this template and the run can still return True.
                if (!apps) {
                    fProgress::DisplayStatus(QStringLiteral("Error adding command ") + CommandName(c)
                                       + QStringLiteral(" for Device Template") + t.Name() + QStringLiteral(". \r\n")
                                       + QStringLiteral("ComponentApp was not created."));
                    continue;
                }
                fProgress::DisplayStatus(t.Name() + QStringLiteral("\r\nAdding command ") + CommandName(c)
                                   + QStringLiteral(" for ") + ObjectTypeName(std::int16_t(c.ObjectType))
                                   + QStringLiteral(" objects..."));

                lns::ComponentApp app = existingApp(*apps, c);
                if (app.isNull())
                    app = AddComponentApp(*apps, i);
                if (app.isNull())
                    return fail(QString(), QStringLiteral("ComponentApp was not created."));
                // Written for reused applications too, which brings them up to date with the
                // table. The command id also has to be there for existingApp to find a new
                // application next time.
                app.SetCommandId(c.CommandId);
                app.SetDescription(c.Description);
                app.SetVersion(componentAppVersion);
                app.SetManufacturerId(manufacturerIdText);

                // The first template that reaches a command settles the answer, and later
                // templates reuse it: with three templates and one asking command there is one
                // question. Commands that do not ask are stored as No.
                if (!answers.contains(c.Name)) {
                    bool answer = false;
                    if (c.AskDefaultAction)
                        answer = lns::showMessage(defaultActionQuestion(c, t.Name()), lns::Buttons::YesNo,
                                                  lns::Icon::Question, k.pluginName)
                              == lns::Answer::Yes;
                    answers.insert(c.Name, answer);
                }
                if (answers.value(c.Name)) {
                    app.SetIsDefault(true);
                    // Takes the default from other plug-ins' applications in this collection.
                    // Those with this plug-in's ProgID are passed over, so the flag just set
                    // stays.
                    for (int n = apps->Count(); n >= 1; --n) {
                        const lns::ComponentApp other = apps->Item(n);
                        if (other.ProgId() != k.progId)
                            other.SetIsDefault(false);
                    }
                } else {
                    app.SetIsDefault(false);
                }
                // A copy, so the hook cannot move the loop on.
                int index = i;
                EmptyHook(index);
                QCoreApplication::processEvents();
            }
        }
    } catch (const lns::LnsError& e) {
        return fail(e.description(), QString());
    }

    // Runs after the applications are written, so Abort returns False while they stay registered.
    if (profileConstants().resourceSet && !addResources())
        return false;
    return true;
}

} // namespace fw
