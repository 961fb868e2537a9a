/*
 * Compares the plug-in's table of resource-file sets with the resource catalog under the
 * installation folder, and adds what is not there. Both routines get the folder first, which may
 * put a Retry box before the user, then hold one catalog handle while they look up the table's
 * entries in turn. The check opens read-only, stops at the first set it cannot find and keeps a
 * success in the process state. Adding opens for writing and registers the folder of a set
 * reported as not found. A close that fails makes either result false.
 */
#include "framework/registration/ResourceFiles.h"

#include "common/MessageBox.h"
#include "framework/ActiveProfile.h"
#include "framework/engine/StepRunner.h"
#include "framework/PluginTables.h"
#include "framework/ProcessState.h"
#include "framework/registration/LonWorksPath.h"
#include "platform/catalog/ResourceCatalog.h"
#include "platform/root/LnsError.h"

#include <optional>

namespace fw {

namespace {

// The kind of file a set is looked up by, and the reserved flags.
constexpr int setFileKind = 3;
constexpr int lookUpFlags = 0;

// One catalog handle, closed however the procedure ends.
class OpenCatalog {
public:
    ~OpenCatalog() { close(); }
    bool open(const QString& installation, int mode)
    {
        m_open = m_catalog.open(installation + QStringLiteral("\\Types"), mode, &m_handle) == lns::CatalogStatus::Ok;
        return m_open;
    }
    long find(const ResourceTableEntry& entry)
    {
        lns::FoundResourceFile found;
        return m_catalog.findFile(m_handle, entry.ProgramIdTemplate, entry.Scope, setFileKind, lookUpFlags, &found);
    }
    // The folder counts as added only when the refresh has succeeded too; after a failed add the
    // refresh is skipped.
    bool addFolder(const QString& folder)
    {
        return m_catalog.addFolder(m_handle, folder) == lns::CatalogStatus::Ok
            && m_catalog.refresh(m_handle) == lns::CatalogStatus::Ok;
    }
    bool close()
    {
        // Nothing open counts as success. The flag is cleared before the call below, so the
        // destructor does not close the handle a second time, even after a failed close.
        if (!m_open)
            return true;
        m_open = false;
        return m_catalog.close(m_handle) == lns::CatalogStatus::Ok;
    }

private:
    lns::ResourceCatalog m_catalog;
    long m_handle = 0;
    bool m_open = false;
};

// "LonWorks Path", or nothing when it is empty and the user gave up. The box
// says plainly what is missing; Retry reads the registry again, and neither
// Abort nor Ignore can go on without the folder.
std::optional<QString> installationFolder()
{
    QString folder;
    const StepResult r = runStep(StepBox::titled(profileConstants().applicationTitle), [&] {
        folder = lonWorksPath();
        if (folder.isEmpty())
            throw lns::LnsError(0, lonWorksPathMissingText());
    });
    if (r != StepResult::Done)
        return std::nullopt;
    return folder;
}

// The folder of a set: its path before the last "\", trimmed.
QString setFolder(const QString& setPath)
{
    // For example "C:\Sets\Valve\valve.typ" gives "C:\Sets\Valve"; a path without a backslash
    // gives empty text.
    const int cut = setPath.lastIndexOf(QLatin1Char('\\'));
    return (cut < 0 ? QString() : setPath.left(cut)).trimmed();
}

} // namespace

bool CheckResourceFiles()
{
    ProcessState& state = processState();
    if (state.ResourcesPresent)
        return true;
    auto failed = [&] {
        state.ResourcesPresent = false;
        return false;
    };
    const std::optional<QString> installation = installationFolder();
    if (!installation)
        return failed();
    OpenCatalog catalog;
    if (!catalog.open(*installation, lns::ResourceCatalog::ReadOnly))
        return failed();
    for (const ResourceTableEntry& entry : Resources()) {
        if (catalog.find(entry) != lns::CatalogStatus::Ok)
            return failed();
    }
    // Closed here and not left to the destructor, which drops the status: a failed close must not
    // be remembered as a success.
    if (!catalog.close())
        return failed();
    state.ResourcesPresent = true;
    return true;
}

bool AddResourceFilesToCatalog()
{
    const std::optional<QString> installation = installationFolder();
    if (!installation)
        return false;
    OpenCatalog catalog;
    if (!catalog.open(*installation, lns::ResourceCatalog::ReadWrite))
        return false;
    // Must come before the loop, which an empty table would pass without a lookup, ending in True.
    FillResourceTable();
    for (const ResourceTableEntry& entry : Resources()) {
        const long status = catalog.find(entry);
        if (status == lns::CatalogStatus::Ok)
            continue;
        // Only NotFound leads to an addition. Another status ends the run, without taking back
        // folders added for earlier entries.
        if (status != lns::CatalogStatus::NotFound || !catalog.addFolder(setFolder(entry.Path)))
            return false;
    }
    if (!catalog.close())
        return false;
    if (processState().RemoteMode)
        lns::showMessage(QStringLiteral("Register this Plug-In on the LNS Server computer to ensure all resource files "
                                        "required by this Plug-In are available to the server. Failure to do so may "
                                        "cause unexpected errors."),
                         lns::Buttons::Ok, lns::Icon::Exclamation, profileConstants().applicationTitle);
    return true;
}

} // namespace fw
