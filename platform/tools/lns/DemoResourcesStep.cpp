// Setup step: the resource-file set of the demo device family, installed under
// Types and recorded in the catalog, so the LonMark objects of the demo device
// find their functional profiles.
#include "Subcommand.h"

#include "platform/catalog/ResourceCatalog.h"
#include "platform/catalog/ResourceFile.h"
#include "platform/root/InstallationRoot.h"

#include <QDir>
#include <QFileInfo>

namespace lnstool {

namespace {

// Where the set lives below the root, its program-ID template and scope.
const char* const SetPath = "\\Types\\User\\Zev\\zev";
const char* const ProgramIdTemplate = "9C4B720000000000";
constexpr int SetScope = 3;

// The family's manufacturer-defined configuration property types.
const lns::ResourceEntry FamilyTypes[] = {
    {4, QStringLiteral("UCPTHyst"), QStringLiteral("Hysteresis of the limit switches")},
    {5, QStringLiteral("UCPTTempMin"), QStringLiteral("Lowest valid temperature")},
    {6, QStringLiteral("UCPTTempMax"), QStringLiteral("Highest valid temperature")},
    {7, QStringLiteral("UCPTHighT"), QStringLiteral("Threshold of the high switch")},
    {8, QStringLiteral("UCPTLowT"), QStringLiteral("Threshold of the low switch")},
    {10, QStringLiteral("UCPTSensor_tab"), QStringLiteral("Sensor characteristic table")},
    {17, QStringLiteral("UCPTTemp_Offset"), QStringLiteral("Offset added to the measured temperature")},
};

// The functional profiles of the demo device's LonMark objects: the node
// object and the temperature input blocks. Their indexes are the type indexes
// the demo device description gives those objects.
const lns::ResourceEntry DemoFunctionalProfiles[] = {
    {0, QStringLiteral("SFPTnodeObject"), QStringLiteral("Node object")},
    {20000, QStringLiteral("UFPTtempInput"), QStringLiteral("Temperature input with sensor table")},
};

bool installDemoResources(const QString& root, QString* error)
{
    const QString base = lns::resolveWindowsPath(root + QString::fromLatin1(SetPath));
    const QString folder = QFileInfo(base).absolutePath();
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("cannot create the folder %1").arg(folder);
        return false;
    }

    lns::ResourceFile types;
    types.kind = lns::ResourceFileKind::Type;
    types.programIdTemplate = QString::fromLatin1(ProgramIdTemplate);
    types.scope = SetScope;
    types.entries = QList<lns::ResourceEntry>(std::begin(FamilyTypes), std::end(FamilyTypes));

    lns::ResourceFile profiles = types;
    profiles.kind = lns::ResourceFileKind::FunctionalProfile;
    profiles.entries = QList<lns::ResourceEntry>(std::begin(DemoFunctionalProfiles), std::end(DemoFunctionalProfiles));

    for (const lns::ResourceFile* file : {&types, &profiles}) {
        if (!file->save(base + QLatin1Char('.') + lns::resourceFileExtension(file->kind), error))
            return false;
    }

    lns::ResourceCatalog catalog;
    long handle = 0;
    long status = catalog.open(QDir(root).filePath(QStringLiteral("Types")), lns::ResourceCatalog::ReadWrite, &handle);
    if (status == lns::CatalogStatus::Ok)
        status = catalog.addFolder(handle, folder);
    if (status == lns::CatalogStatus::Ok)
        status = catalog.refresh(handle);
    if (status != lns::CatalogStatus::Ok) {
        *error = QStringLiteral("resource catalog status %1: %2").arg(status).arg(catalog.lastError());
        catalog.close(handle);
        return false;
    }
    catalog.close(handle);
    return true;
}

const SetupStep step("demo resource files", installDemoResources);

} // namespace
} // namespace lnstool
