// The LonMark objects' modes from the resource catalog: for each object of the
// device, the highest scope (6 down to 3) whose functional-profile file knows
// its type index becomes its mode.
#include "framework/window/fMain.h"

#include "framework/CRegistry.h"
#include "framework/engine/StepRunner.h"
#include "framework/window/fProgress.h"
#include "platform/catalog/ResourceCatalog.h"
#include "platform/catalog/ResourceFileReader.h"

namespace fw {

namespace {

// A catalog file lookup and the reader's open both take this number, so the two calls must go on
// using the same value.
constexpr int FunctionalProfileFile = 4;
constexpr int HighestScope = 6;
constexpr int LowestScope = 3;

// A zero handle means nothing is open, so calling this again does nothing. The handle is zeroed
// even when closing reports an error, which keeps a later call from closing it twice.
void closeCatalog(lns::ResourceCatalog& catalog, long& handle)
{
    if (!handle)
        return;
    if (catalog.close(handle) != lns::CatalogStatus::Ok)
        lns::showMessage(QStringLiteral("Error closing the catalog"), lns::Buttons::Ok, lns::Icon::Critical);
    handle = 0;
}

// Whether the scope's functional-profile file for the program ID knows the
// type index. A file the catalog names but the reader cannot open counts as
// not found in that scope.
bool knownInScope(lns::ResourceCatalog& catalog, long handle, const QString& programId, int scope, int typeIndex)
{
    lns::FoundResourceFile found;
    if (catalog.findFile(handle, programId, scope, FunctionalProfileFile, 0, &found) != lns::CatalogStatus::Ok)
        return false;
    lns::ResourceFileReader files;
    long file = 0;
    if (files.open(found.path, FunctionalProfileFile, found.version, 0, &file) != lns::CatalogStatus::Ok) {
        files.close(file);
        return false;
    }
    lns::FunctionalProfile profile;
    // The answer is stored before the file is closed, so the close happens whether or not the type
    // index was found.
    const bool known = lns::FunctionalProfileReader().lookUp(file, typeIndex, &profile) == lns::CatalogStatus::Ok;
    files.close(file);
    return known;
}

} // namespace

bool fMain::DrfLookUp()
{
    const StepBox box = StepBox::titled(procedureTitle("DrfLookUp"));
    lns::ResourceCatalog catalog;
    long handle = 0;
    // The handle is captured by reference, so this one exit serves steps before and after the
    // catalog is opened. Returning false lets callers write it as their return value.
    auto failureEnd = [&] {
        closeCatalog(catalog, handle);
        fProgress::unload();
        return false;
    };

    fProgress::DisplayStatus(QStringLiteral("Complete DRF look-up in progress..."));
    QString programId;
    lns::LonMarkObjectCollection objects;
    if (runStep(box, [&] {
            programId = CurrentDevice.ProgramId();
            objects = CurrentDevice.Interface().LonMarkObjects();
        }) == StepResult::Aborted)
        return failureEnd();
    const QString lonWorksPath =
        CRegistry().MachineSetting(QStringLiteral("SOFTWARE\\LonWorks"), QStringLiteral("LonWorks Path"));
    if (catalog.open(lonWorksPath + QStringLiteral("\\Types"), lns::ResourceCatalog::ReadOnly, &handle)
        != lns::CatalogStatus::Ok) {
        // Whatever the failed open left in the handle is dropped, so failureEnd does not try to
        // close it.
        handle = 0;
        return failureEnd();
    }

    int count = 0;
    if (runStep(box, [&] { count = objects.Count(); }) == StepResult::Aborted)
        return failureEnd();
    // Item positions start at 1, so the loop runs up to and including count.
    for (int position = 1; position <= count; ++position) {
        const StepResult r = runStep(box, [&] {
            const lns::LonMarkObject object = objects.Item(position);
            const int typeIndex = object.TypeIndex();
            // If scopes 5 and 3 both know the type index, scope 6 is passed over, 5 is set and the
            // break keeps 3 from replacing it. An object that no scope knows keeps its mode.
            for (int scope = HighestScope; scope >= LowestScope; --scope) {
                if (!knownInScope(catalog, handle, programId, scope, typeIndex))
                    continue;
                object.SetMode(scope);
                fProgress::DisplayStatus(QStringLiteral("Set ") + object.Name() + QStringLiteral(" mode = ")
                                         + QString::number(scope));
                break;
            }
        });
        // Only an abort ends the look-up; after another failed result the loop goes on with the
        // next object.
        if (r == StepResult::Aborted)
            return failureEnd();
    }
    closeCatalog(catalog, handle);
    return true;
}

} // namespace fw
