/*
 * Checks that the plug-in's resource set can be looked for in the catalog under the Types folder
 * and added to it. SetUp installs the profile, writes the type file of the set and fills the
 * resource table, from which both the check and the addition work. A successful check is
 * remembered in the process state, which has to be reset before a changed catalog is looked at
 * again.
 */
#include "XifFixtures.h"

#include "framework/ActiveProfile.h"
#include "framework/PluginTables.h"
#include "framework/ProcessState.h"
#include "framework/registration/ResourceFiles.h"
#include "platform/catalog/ResourceCatalog.h"
#include "platform/catalog/ResourceFile.h"
#include "support/ScriptedDialogs.h"
#include "support/TempRoot.h"
#include "support/TestProfile.h"

#include <gtest/gtest.h>

using namespace fw;

namespace {

class ResourceFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        setProfileConstants(&constants);
        resetProcessState();
        ASSERT_TRUE(regtest::setLonWorksPath(root.path()));
        // The test profile's set "\Types\User\Test\test", template 9C4B720000000000, scope 3.
        lns::ResourceFile typ;
        typ.kind = lns::ResourceFileKind::Type;
        typ.programIdTemplate = "9C4B720000000000";
        typ.scope = 3;
        typ.entries = {{1, "UNVT_test", "a type"}};
        QString why;
        QDir().mkpath(root.file("Types/User/Test"));
        ASSERT_TRUE(typ.save(root.file("Types/User/Test/test.typ"), &why)) << why.toStdString();
        // The table is filled last, as it is built from the profile set above.
        FillResourceTable();
    }

    // Reads the catalog's index directly and returns what follows "folder ", seven characters, on
    // each such line. An index that cannot be opened gives an empty list, the same as a catalog
    // without folders.
    QStringList catalogFolders() const
    {
        QFile index(root.file("Types/catalog.index"));
        QStringList folders;
        if (index.open(QIODevice::ReadOnly)) {
            for (const QString& line : QString::fromUtf8(index.readAll()).split('\n'))
                if (line.startsWith("folder "))
                    folders << line.mid(7);
        }
        return folders;
    }

    lnstest::TempRoot root;
    ProfileConstants constants = lnstest::testProfileConstants();
};

} // namespace

TEST_F(ResourceFiles, MissingSetIsAddedThenFoundAndRemembered)
{
    lnstest::ScriptedMessageBoxes boxes;
    EXPECT_FALSE(CheckResourceFiles());
    EXPECT_FALSE(CheckResourceFiles());   // a failure is not remembered: asked again
    EXPECT_FALSE(processState().ResourcesPresent);

    EXPECT_TRUE(AddResourceFilesToCatalog());
    EXPECT_EQ(catalogFolders(), QStringList({"User/Test"}));
    EXPECT_FALSE(processState().ResourcesPresent);   // adding does not change the flag

    EXPECT_TRUE(CheckResourceFiles());
    EXPECT_TRUE(processState().ResourcesPresent);
    // With the folder gone a real check would fail, so the True below comes from the remembered
    // flag.
    QDir(root.file("Types")).removeRecursively();
    EXPECT_TRUE(CheckResourceFiles());   // not consulted again in this process
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(ResourceFiles, SetAlreadyInTheCatalogAddsNothing)
{
    ASSERT_TRUE(AddResourceFilesToCatalog());
    QFile index(root.file("Types/catalog.index"));
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    // Comparing the whole index catches a second entry for the folder as well as reordered lines.
    const QByteArray before = index.readAll();
    index.close();
    EXPECT_TRUE(AddResourceFilesToCatalog());
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    EXPECT_EQ(index.readAll(), before);
}

TEST_F(ResourceFiles, EmptyTableOnlyOpensAndClosesTheCatalog)
{
    constants.resourceSet.reset();
    // SetUp filled the table from the old profile, so it has to be filled again after the set is
    // taken out.
    FillResourceTable();
    ASSERT_TRUE(Resources().isEmpty());
    EXPECT_TRUE(AddResourceFilesToCatalog());
    EXPECT_TRUE(catalogFolders().isEmpty());
    EXPECT_TRUE(CheckResourceFiles());

    // A catalog that cannot be opened: False without a box, asked again next time.
    resetProcessState();
    QDir(root.file("Types")).removeRecursively();
    lnstest::ScriptedMessageBoxes boxes;
    EXPECT_FALSE(CheckResourceFiles());
    EXPECT_FALSE(AddResourceFilesToCatalog());
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(ResourceFiles, EmptyLonWorksPathIsSaidPlainlyAndNeverTrue)
{
    ASSERT_TRUE(regtest::setLonWorksPath(""));
    const lns::Answer answers[] = {lns::Answer::Abort, lns::Answer::Ignore};
    for (const lns::Answer a : answers) {
        lnstest::ScriptedMessageBoxes boxes;
        // Retry asks once more and the second answer ends the call, which makes two boxes for each
        // of the two calls, four in all. Ignore does not turn the failure into a success.
        boxes.answer(lns::Answer::Retry).answer(a).answer(lns::Answer::Retry).answer(a);
        EXPECT_FALSE(CheckResourceFiles());
        EXPECT_FALSE(AddResourceFilesToCatalog());
        ASSERT_EQ(boxes.shown.size(), 4);
        for (const lns::MessageBoxRequest& r : boxes.shown) {
            EXPECT_TRUE(r.text.contains("\"LonWorks Path\"")) << r.text.toStdString();
            EXPECT_EQ(r.buttons, lns::Buttons::AbortRetryIgnore);
            EXPECT_EQ(r.icon, lns::Icon::Critical);
            EXPECT_EQ(r.title, "KT-Test");
        }
    }
    EXPECT_FALSE(processState().ResourcesPresent);
}

TEST_F(ResourceFiles, RemoteServerIsWarnedAfterASuccessfulAddition)
{
    // SetUp resets the process state, so remote mode has to be switched on here, before the
    // addition.
    processState().RemoteMode = true;
    lnstest::ScriptedMessageBoxes boxes;
    EXPECT_TRUE(AddResourceFilesToCatalog());
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_TRUE(boxes.shown[0].text.startsWith("Register this Plug-In on the LNS Server computer"));
    EXPECT_EQ(boxes.shown[0].icon, lns::Icon::Exclamation);
    EXPECT_EQ(boxes.shown[0].title, "KT-Test");

    QDir(root.file("Types")).removeRecursively();   // a failure gives no warning
    EXPECT_FALSE(AddResourceFilesToCatalog());
    EXPECT_EQ(boxes.shown.size(), 1);
}
