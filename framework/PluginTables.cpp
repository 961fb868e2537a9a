/*
 * Holds the two plug-in tables in function-local statics and fills them from the active profile,
 * which must be set first. A fill assigns a complete new list instead of appending, so repeating
 * it adds no duplicates.
 */
#include "framework/PluginTables.h"

#include "framework/ActiveProfile.h"
#include "framework/CRegistry.h"

namespace fw {

SupportedCommandTable& SupportedCommands()
{
    static SupportedCommandTable table;
    return table;
}

ResourceTable& Resources()
{
    static ResourceTable table;
    return table;
}

void FillSupportedCommands()
{
    const ProfileConstants& c = profileConstants();
    SupportedCommand entry;
    entry.ObjectType = c.objectType;
    entry.CommandId = c.commandId;
    entry.Name = c.commandName;
    entry.Description = c.commandDescription;
    entry.AskDefaultAction = c.askDefaultAction;
    entry.Scope = c.commandScope;
    entry.ProgramIdTemplate = c.programIdTemplate;
    entry.TemplateName = c.templateName;
    SupportedCommands() = {entry};
}

void FillResourceTable()
{
    const ProfileConstants& c = profileConstants();
    // Without a resource set the table is emptied, which also drops an entry from an earlier fill.
    if (!c.resourceSet) {
        Resources().clear();
        return;
    }
    // Path and suffix are joined with nothing between them, so the separator has to come from one
    // of the two.
    ResourceTableEntry entry;
    // A missing "LonWorks Path" reads as empty: the path is then the suffix alone.
    entry.Path = CRegistry().MachineSetting(QStringLiteral("SOFTWARE\\LonWorks"), QStringLiteral("LonWorks Path"))
               + c.resourceSet->pathSuffix;
    entry.ProgramIdTemplate = c.resourceSet->programIdTemplate;
    entry.Scope = std::int16_t(c.resourceSet->scope);
    Resources() = {entry};
}

void EmptyHook(QString&) {}
void EmptyHook(int&) {}

} // namespace fw
