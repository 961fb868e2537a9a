// lns setup installs the demo family's resource-file set and records it in
// the catalog, so every LonMark object of the demo device gets a mode.
#include "platform/catalog/ResourceCatalog.h"
#include "platform/catalog/ResourceFileReader.h"
#include "support/TempRoot.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

using namespace lns;

namespace {

int runLns(const QStringList& args, QString* errors = nullptr)
{
    QProcess p;
    p.start(lnstest::builtProgram(QStringLiteral("lns")), args);
    if (!p.waitForFinished(60000))
        return -1;
    if (errors)
        *errors = QString::fromLocal8Bit(p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// The mode the window's look-up gives a LonMark object: the highest scope,
// from 6 down to 3, whose functional-profile file knows its type index.
int modeOf(ResourceCatalog& catalog, long handle, const QString& programId, int typeIndex)
{
    for (int scope = 6; scope > 2; --scope) {
        FoundResourceFile found;
        if (catalog.findFile(handle, programId, scope, 4, 0, &found) != CatalogStatus::Ok)
            continue;
        ResourceFileReader files;
        long file = 0;
        if (files.open(found.path, 4, found.version, 0, &file) != CatalogStatus::Ok)
            return -1;
        FunctionalProfile profile;
        const bool known = FunctionalProfileReader().lookUp(file, typeIndex, &profile) == CatalogStatus::Ok;
        files.close(file);
        if (known)
            return scope;
    }
    return 0;
}

TEST(DemoResources, SetupInstallsTheFamilySetInTheCatalog)
{
    lnstest::TempRoot root;
    QString errors;
    ASSERT_EQ(runLns({QStringLiteral("setup")}, &errors), 0) << errors.toStdString();
    ASSERT_EQ(runLns({QStringLiteral("setup")}, &errors), 0) << "setup runs twice: " << errors.toStdString();

    EXPECT_TRUE(QFileInfo(root.file(QStringLiteral("Types/User/Zev/zev.fpt"))).isFile());
    EXPECT_TRUE(QFileInfo(root.file(QStringLiteral("Types/User/Zev/zev.typ"))).isFile());

    ResourceCatalog catalog;
    long h = 0;
    ASSERT_EQ(catalog.open(root.path() + QStringLiteral("\\Types"), ResourceCatalog::ReadOnly, &h), CatalogStatus::Ok);
    FoundResourceFile found;
    // What the framework's resource check asks for: the set by its template.
    EXPECT_EQ(catalog.findFile(h, QStringLiteral("9C4B720000000000"), 3, 3, 0, &found), CatalogStatus::Ok);

    // Every model of the family: the node object and the temperature blocks.
    for (const char* id : {"9C4B7205140A0400", "9C4B7205140A040A"}) {
        EXPECT_EQ(modeOf(catalog, h, QString::fromLatin1(id), 0), 3) << id;
        EXPECT_EQ(modeOf(catalog, h, QString::fromLatin1(id), 20000), 3) << id;
    }
    EXPECT_EQ(modeOf(catalog, h, QStringLiteral("9D4B7205140A0400"), 0), 0);
    catalog.close(h);
}

} // namespace
