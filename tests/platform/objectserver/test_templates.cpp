// Device templates imported from compiled interface files, and component
// applications at each scope.
#include "ServerFixture.h"

#include "platform/objectserver/ObjectServerErrors.h"
#include "platform/objectserver/XfbFile.h"

#include <QDir>
#include <QFile>

using lns::ErrorCode;
using lnstest::ServerFixture;

namespace {

// Writes small interface files to disk, imports them into device templates and checks what the
// templates then show. The helper makes the .xif and .XFB pair that Import() needs, and the tests
// add a template to the system's library before importing into it. Other tests attach component
// applications to the server, the system, a template and a LonMark object, and follow them through
// removal. Handles matter throughout: some are taken before a change and read after it, others are
// fetched anew to see what was stored.
class Templates : public ServerFixture {
protected:
    // An .XIF with its .XFB beside it, in the root's Import folder.
    QString interfaceFile(const QString& programId, const QString& xfbName = QStringLiteral("sorvik.XFB"))
    {
        const QString folder = root.file(QStringLiteral("Import"));
        QDir().mkpath(folder);
        const QString xif = folder + QStringLiteral("/sorvik.xif");
        QFile f(xif);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // The ID in this text stays the same whatever programId is; the argument goes into the
        // .XFB only.
        f.write("File: sorvik.xif\n\n\n9C:4B:72:05:14:0A:04:00\n");
        // Closing flushes the buffered text, so an import that opens the file by name finds it
        // complete.
        f.close();
        lns::InterfaceDefinition def = lnstest::smallDevice(programId).definition;
        QString error;
        // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot be used in a
        // function that returns a QString.
        EXPECT_TRUE(lns::XfbFile::write(folder + QLatin1Char('/') + xfbName, def, &error, "sorvik.xif")) << error.toStdString();
        return xif;
    }
};

} // namespace

TEST_F(Templates, ImportFillsProgramIdAndInterface)
{
    const QString xif = interfaceFile("9c4b7205140a0400", "sorvik.xfb");  // extension in another case
    const auto templates = system.TemplateLibrary().DeviceTemplates();
    const auto sorvik = templates.Add("KT-Sorvik", 1);
    EXPECT_EQ(sorvik.ProgramId(), "");
    sorvik.Import(xif);
    // The ID was given in small letters and comes back in capitals, the form the look-up below
    // uses.
    EXPECT_EQ(sorvik.ProgramId(), "9C4B7205140A0400");
    EXPECT_EQ(templates.ItemByProgramId("9C4B7205140A0400").Name(), "KT-Sorvik");
    const auto lmos = sorvik.Interface().LonMarkObjects();
    EXPECT_EQ(lmos.Count(), 3);
    EXPECT_EQ(lmos.Item("Temp[0]").Index(), 1);
    EXPECT_EQ(sorvik.Interface().NetworkVariables().Count(), 3);
    // An import fills the template only; it creates no device that uses it.
    EXPECT_EQ(sorvik.AppDevices().Count(), 0);
}

TEST_F(Templates, ImportFailuresLeaveTheTemplateEmpty)
{
    const auto sorvik = system.TemplateLibrary().DeviceTemplates().Add("KT-Sorvik", 1);
    EXPECT_LNS_ERROR(sorvik.Import(root.file("Import/missing.xif")), ErrorCode::ImportFailed);

    const QString xif = interfaceFile("9C4B7205140A0400");
    QFile xfb(root.file("Import/sorvik.XFB"));
    // WriteOnly truncates, so the good .XFB is replaced while the .xif stays as it was. The
    // failure below is thus due to the .XFB, whose program ID is too short.
    ASSERT_TRUE(xfb.open(QIODevice::WriteOnly));
    xfb.write("{\"format\": \"lns-xfb\", \"version\": 1, \"programId\": \"short\"}");
    xfb.close();
    EXPECT_LNS_ERROR(sorvik.Import(xif), ErrorCode::ImportFailed);
    // Both failed imports must leave nothing behind, neither the ID nor part of the interface.
    EXPECT_EQ(sorvik.ProgramId(), "");
    EXPECT_EQ(sorvik.Interface().NetworkVariables().Count(), 0);

    // A program ID that another template has is refused.
    const QString taken = interfaceFile("9C4B7205140A0401");
    // The helper has put a good .XFB back, so only the ID can be at fault. It is the .XFB's ID
    // that counts: the .xif beside it still ends in 00, not 01.
    EXPECT_LNS_ERROR(sorvik.Import(taken), ErrorCode::NameInUse);
}

TEST_F(Templates, AddAndRemoveTemplates)
{
    const auto templates = system.TemplateLibrary().DeviceTemplates();
    templates.Add("Spare");
    // Names are compared without regard to case.
    EXPECT_LNS_ERROR(templates.Add("spare"), ErrorCode::NameInUse);
    // One template was there before the test, and the refused "spare" added none: 1 + 1 = 2.
    EXPECT_EQ(templates.Count(), 2);
    templates.Remove("Spare");
    EXPECT_EQ(templates.Count(), 1);
    EXPECT_LNS_ERROR(templates.Remove("Spare"), ErrorCode::ObjectNotFound);
}

TEST_F(Templates, ComponentAppsAtEveryScope)
{
    const auto deviceTemplate = device.DeviceTemplate();
    // All four collections are fetched before the first application is added, and each is then
    // used through the handle kept here.
    const std::vector<std::pair<const char*, lns::ComponentAppCollection>> scopes = {
        {"server", server->ComponentApps()},
        {"system", system.ComponentApps()},
        {"template", deviceTemplate.ComponentApps()},
        {"lonmark object", deviceTemplate.Interface().LonMarkObjects().Item("Temp[0]").ComponentApps()},
    };
    for (const auto& [scope, apps] : scopes) {
        SCOPED_TRACE(scope);
        // Also shows that the scopes are separate. Every pass leaves one application behind, so a
        // list shared with an earlier scope would start at 1.
        EXPECT_EQ(apps.Count(), 0);
        auto app = apps.Add("TALV Linwave GmbH Configure", "KT_Sorvik.LNSPlugInAPI", 7);
        app.SetCommandId(13);
        app.SetDescription("Configure KT-Sorvik device");
        app.SetVersion("2.0");
        app.SetManufacturerId("805746");
        app.SetIsDefault(true);
        // A different program does not help: the name alone decides, whatever its case. The "(1)"
        // in the next name is enough to make it distinct.
        EXPECT_LNS_ERROR(apps.Add("talv linwave gmbh configure", "Other.Id", 7), ErrorCode::NameInUse);
        apps.Add("TALV Linwave GmbH Configure (1)", "Other.LNSPlugInAPI", 7);

        ASSERT_EQ(apps.Count(), 2);
        // Reads through a handle of its own, so the values checked are those the setters stored
        // and not just what app holds.
        const auto first = apps.Item(1);
        EXPECT_EQ(first.Name(), "TALV Linwave GmbH Configure");
        EXPECT_EQ(first.ProgId(), "KT_Sorvik.LNSPlugInAPI");
        EXPECT_EQ(first.CommandId(), 13);
        EXPECT_EQ(first.ObjectType(), 7);
        EXPECT_EQ(first.Description(), "Configure KT-Sorvik device");
        EXPECT_EQ(first.Version(), "2.0");
        EXPECT_EQ(first.ManufacturerId(), "805746");
        EXPECT_TRUE(first.IsDefault());
        EXPECT_EQ(apps.Item("TALV Linwave GmbH Configure (1)").ProgId(), "Other.LNSPlugInAPI");

        // The later items move up: with two applications, removing number 1 makes the second one
        // number 1, and number 2 no longer exists.
        apps.Remove(1);
        ASSERT_EQ(apps.Count(), 1);
        EXPECT_EQ(apps.Item(1).ProgId(), "Other.LNSPlugInAPI");
        EXPECT_LNS_ERROR(apps.Remove(2), ErrorCode::ObjectNotFound);
    }
    // A device's LonMark object shows the applications of its template's object.
    EXPECT_EQ(device.Interface().LonMarkObjects().Item("Temp[0]").ComponentApps().Count(), 1);
    // The application belongs to one LonMark object, not to all objects of the template.
    EXPECT_EQ(device.Interface().LonMarkObjects().Item("Temp[1]").ComponentApps().Count(), 0);
}

TEST_F(Templates, RemovingATemplateRemovesItsApplications)
{
    const auto templates = system.TemplateLibrary().DeviceTemplates();
    auto spare = templates.Add("Spare");
    spare.Import(interfaceFile("9C4B7205140A0403"));
    spare.ComponentApps().Add("Configure", "KT_Sorvik.LNSPlugInAPI", 7);
    templates.Remove("Spare");
    // The same name is used again on purpose: applications left behind under the old name would
    // show up here.
    auto again = templates.Add("Spare");
    EXPECT_EQ(again.ComponentApps().Count(), 0);
}

// An interface whose NVs and CPs carry no value (an .XFB leaves out empty
// values, so they come back missing) is stored with empty values: as a
// device, as an imported template, and when a value is put as a missing text.
TEST_F(Templates, MissingValuesAreStoredAsTheEmptyText)
{
    lns::DeviceDescription bare = lnstest::smallDevice("9C4B7205140A0402");
    bare.templateName = QStringLiteral("Bare");
    // QString() is a null string in Qt, which differs from an empty one although both compare
    // equal to "". Storing it must neither fail nor change how it reads back.
    for (lns::NvDefinition& nv : bare.definition.networkVariables)
        nv.value = QString();
    for (lns::CpDefinition& cp : bare.definition.configProperties)
        cp.value = QString();
    // Entry 0 is nviRequest, whose type name is read back below.
    bare.definition.networkVariables[0].typeName = QString();

    const lns::AppDevice added = lns::addAppDevice(system, QStringLiteral("Floor1/Bare"), bare);
    const auto nv = added.Interface().NetworkVariables().Item("nvoTemp");
    EXPECT_EQ(nv.Value(), "");
    EXPECT_EQ(added.Interface().NetworkVariables().Item("nviRequest").TypeName(), "");
    EXPECT_EQ(added.Interface().ConfigProperties().Item("SCPTlocation").Value(), "");
    // A write takes the same path for a null text as the device's creation did: accepted, and read
    // back as empty.
    nv.SetValue(QString());
    EXPECT_EQ(nv.Value(), "");
    added.Interface().ConfigProperties().Item("SCPTlocation").SetValue(QString());
    EXPECT_EQ(added.Interface().ConfigProperties().Item("SCPTlocation").Value(), "");

    const QString folder = root.file(QStringLiteral("Import"));
    QDir().mkpath(folder);
    QFile xif(folder + QStringLiteral("/bare.xif"));
    ASSERT_TRUE(xif.open(QIODevice::WriteOnly));
    xif.write("File: bare.xif\n\n\n9C:4B:72:05:14:0A:04:03\n");
    xif.close();
    lns::InterfaceDefinition def = bare.definition;
    // The import needs an ID of its own, because 0402 came in with the device added above and an
    // ID that another template has is refused.
    def.programId = QStringLiteral("9C4B7205140A0403");
    QString error;
    ASSERT_TRUE(lns::XfbFile::write(folder + QStringLiteral("/bare.XFB"), def, &error, "bare.xif")) << error.toStdString();
    const auto imported = system.TemplateLibrary().DeviceTemplates().Add("Bare Import", 1);
    imported.Import(xif.fileName());
    EXPECT_EQ(imported.ProgramId(), "9C4B7205140A0403");
    // The template's NV is checked as well as the device's, since its values arrive by way of the
    // file.
    EXPECT_EQ(imported.Interface().NetworkVariables().Item("nvoTemp").Value(), "");
}

TEST_F(Templates, AnInterfaceCollectionKeepsTheDirectoryItFetchedFirst)
{
    const auto sorvik = system.TemplateLibrary().DeviceTemplates().Add("KT-Sorvik", 1);
    const auto nvs = sorvik.Interface().NetworkVariables();
    const auto lmos = sorvik.Interface().LonMarkObjects();
    // These counts do more than check: they make both collections fetch their directory while the
    // template is still empty.
    EXPECT_EQ(nvs.Count(), 0);
    EXPECT_EQ(lmos.Count(), 0);
    sorvik.Import(interfaceFile("9C4B7205140A0400"));
    EXPECT_EQ(nvs.Count(), 0);
    // Look-up by name goes by the kept directory too, so the old handle does not find an object
    // the template now has.
    EXPECT_LNS_ERROR(lmos.Item("Temp[0]"), ErrorCode::ObjectNotFound);
    EXPECT_EQ(sorvik.Interface().NetworkVariables().Count(), 3);  // a new handle fetches anew
    EXPECT_EQ(sorvik.Interface().LonMarkObjects().Item("Temp[0]").Index(), 1);
}
