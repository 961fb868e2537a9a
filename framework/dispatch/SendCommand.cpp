/*
 * Carries out a director's command. Registering and deregistering finish behind a progress window;
 * other commands are matched against the Supported Commands by number and object type, then their
 * path is split, resolved and handed to the main window. Failures leave as numbered errors, and
 * the progress window is closed on the way out.
 */
#include "framework/dispatch/SendCommand.h"

#include "framework/PluginTables.h"
#include "framework/ProcessState.h"
#include "framework/api/ApiErrors.h"
#include "framework/dispatch/ObjectPaths.h"
#include "framework/network/CommandRegistration.h"
#include "framework/window/fMain.h"
#include "framework/window/fProgress.h"

#include <QCoreApplication>

namespace fw {

namespace {

constexpr int registerCommand = 50;
constexpr int deregisterCommand = 51;
constexpr int applicationDevice = 7;

void letEventsRun()
{
    // Lets the progress window paint while the command keeps the thread busy. Other pending events
    // run too, so handlers can be called in the middle of a command.
    QCoreApplication::processEvents();
}

void showStatus(const QString& text)
{
    fProgress::load().Status()->setText(text);
    letEventsRun();
}

void closeProgress()
{
    fProgress::unload();
    letEventsRun();
}

// Closes the progress window however the step ends.
struct ProgressShown {
    ProgressShown()
    {
        fProgress::load().show();
        letEventsRun();
    }
    ~ProgressShown()
    {
        // Events processed meanwhile may already have unloaded the window, hence the test.
        if (fProgress::loaded())
            closeProgress();
    }
};

} // namespace

void SendCommand(int commandId, short objectClassId, const QString& objectName)
{
    int match = -1;
    bool known = false;
    {
        // Lives only in this block, so the progress window is gone before the lookup's errors are
        // raised and before the device command starts.
        ProgressShown progress;
        if (commandId == registerCommand) {
            showStatus(QStringLiteral("Registering plug-in . . ."));
            if (!RegisterSupportedCommands())
                raiseApiError(ApiError::RegisterFailed, QStringLiteral("Unable to register Supported Commands"));
        } else if (commandId == deregisterCommand) {
            showStatus(QStringLiteral("Unregistering plug-in . . ."));
            if (!DeregisterSupportedCommands(false, true))
                raiseApiError(ApiError::DeregisterFailed, QStringLiteral("Unable to deregister Supported Commands"));
        } else {
            showStatus(QStringLiteral("Initializing plug-in . . ."));
            const SupportedCommandTable& table = SupportedCommands();
            // Stops at the first full match. With one entry, command 13 on type 7, the call (13,
            // 7) matches, (13, 5) only sets known and ends as "Object type not supported", and
            // (14, 7) ends as "Command not supported".
            for (int i = 0; i < table.size() && match < 0; ++i) {
                if (table[i].CommandId != commandId)
                    continue;
                known = true;
                if (table[i].ObjectType == int(objectClassId))
                    match = i;
            }
        }
    }
    // These two commands are complete here; their object type and name are not read.
    if (commandId == registerCommand || commandId == deregisterCommand)
        return;
    if (match < 0) {
        if (known)
            raiseApiError(ApiError::ObjectTypeNotSupported, QStringLiteral("Object type not supported for this command"));
        raiseApiError(ApiError::CommandNotSupported, QStringLiteral("Command not supported"));
    }
    processState().CommandObjectPath = objectName;
    // Must come before ResolveLnsObject, which reads the parts this call stores.
    SplitObjectPath(objectName);
    DispatchCommand(match, ResolveLnsObject(objectClassId));
}

void DispatchCommand(int index, const LnsObject& object)
{
    if (!object.has_value())
        raiseApiError(ApiError::ObjectNotFound, QStringLiteral("Object not found"));
    const SupportedCommand& entry = SupportedCommands().at(index);
    if (entry.ObjectType == applicationDevice)
        fMain::instance().ProcessDeviceCommand(std::any_cast<lns::AppDevice>(object), entry);
}

} // namespace fw
