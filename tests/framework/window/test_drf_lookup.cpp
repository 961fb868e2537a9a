// The LonMark objects' modes from the resource catalog: the highest scope
// whose functional-profile file knows an object's type index.
#include "WindowFixture.h"

#include "platform/catalog/ResourceCatalog.h"
#include "platform/catalog/ResourceFile.h"

namespace {

// Writes functional-profile files into a resource catalog and checks which mode a Configure
// command gives the device's LonMark objects from them. addProfiles() has to run before
// configure(), with a folder of its own for each call, because the file name is the same every
// time. The result is read back from the objects with mode(), from the SetMode entries of the call
// log and from the boxes shown.
class DrfLookUpTest : public lnstest::WindowFixture {
protected:
    // A functional-profile file of a scope in its own folder, known to the catalog.
    void addProfiles(const QString& folder, int scope, const QString& programIdTemplate, QList<int> typeIndexes)
    {
        lns::ResourceFile file;
        file.kind = lns::ResourceFileKind::FunctionalProfile;
        file.programIdTemplate = programIdTemplate;
        file.scope = scope;
        for (int index : typeIndexes)
            file.entries << lns::ResourceEntry{index, QStringLiteral("FPT%1").arg(index), QString()};
        const QString dir = process.root.file(QStringLiteral("Types/") + folder);
        // ASSERT_ macros return from the function they stand in, so this helper has to be void.
        ASSERT_TRUE(QDir().mkpath(dir));
        QString error;
        ASSERT_TRUE(file.save(dir + QStringLiteral("/set.fpt"), &error)) << error.toStdString();
        lns::ResourceCatalog catalog;
        long handle = 0;
        // These catalog calls report success as 0. open() supplies the handle for the others,
        // refresh() follows addFolder() so that the new file is taken in, and close() ends this
        // access before the command makes its own.
        ASSERT_EQ(catalog.open(process.root.file(QStringLiteral("Types")), lns::ResourceCatalog::ReadWrite, &handle), 0);
        ASSERT_EQ(catalog.addFolder(handle, dir), 0);
        ASSERT_EQ(catalog.refresh(handle), 0);
        ASSERT_EQ(catalog.close(handle), 0);
    }
    int mode(const char* object) { return device().Interface().LonMarkObjects().Item(QString::fromLatin1(object)).Mode(); }
};

TEST_F(DrfLookUpTest, EachObjectTakesTheHighestScopeThatKnowsItsType)
{
    // The templates share less of the device's program ID as the scope falls. Type 1234 belongs to
    // neither object, so scope 6 is passed over for both. Type 20000 is in scopes 5 and 3, which
    // gives Chan[0] 5; type 0 is in scope 3 alone, which gives NodeObject 3.
    addProfiles(QStringLiteral("Six"), 6, QStringLiteral("9C4B7205990A0400"), {1234});
    addProfiles(QStringLiteral("Five"), 5, QStringLiteral("9C4B7205990A0000"), {20000});
    addProfiles(QStringLiteral("Three"), 3, QStringLiteral("9C4B720000000000"), {0, 20000});
    lns::ObjectServer& server = os();
    configure();
    EXPECT_EQ(mode("NodeObject"), 3);
    EXPECT_EQ(mode("Chan[0]"), 5);
    EXPECT_TRUE(process.boxes.shown.isEmpty()) << process.boxes.texts().join('|').toStdString();
    QStringList sets;
    for (const QString& call : server.callLog())
        if (call.contains(QLatin1String("SetMode")))
            sets << call;
    // The exact list shows that each object is set once, with its final scope, and not tried scope
    // by scope.
    EXPECT_EQ(sets, (QStringList{"LonMarkObject[NodeObject].SetMode(3)", "LonMarkObject[Chan[0]].SetMode(5)"}));
}

TEST_F(DrfLookUpTest, AFileTheReaderCannotOpenCountsAsNotFoundInItsScope)
{
    addProfiles(QStringLiteral("Five"), 5, QStringLiteral("9C4B7205990A0000"), {20000});
    addProfiles(QStringLiteral("Three"), 3, QStringLiteral("9C4B720000000000"), {0, 20000});
    // The file is overwritten after the catalog has taken it in, so the look-up still finds its
    // entry but cannot read it.
    QFile broken(process.root.file(QStringLiteral("Types/Five/set.fpt")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("not a resource file\n");
    broken.close();
    configure();
    // Scope 3 lists type 20000 as well, so the search goes on there instead of ending at the
    // unreadable file, and no box appears.
    EXPECT_EQ(mode("Chan[0]"), 3);
    EXPECT_TRUE(process.boxes.shown.isEmpty()) << process.boxes.texts().join('|').toStdString();
}

TEST_F(DrfLookUpTest, AnErrorOfTheObjectServerShowsTheProceduresBoxAndAbortAsks)
{
    os().injectFault({"LonMarkObject.SetMode", QString(), 1, 4711, "mode refused"});
    // Only type 0 is known, so NodeObject is the object whose mode is set, and the fault meets
    // that call.
    addProfiles(QStringLiteral("Three"), 3, QStringLiteral("9C4B720000000000"), {0});
    // Abort answers the refused SetMode and ends the look-up; Yes answers the question that
    // follows from it.
    process.boxes.answer(lns::Answer::Abort).answer(lns::Answer::Yes);
    configure();
    ASSERT_EQ(process.boxes.shown.size(), 2);
    EXPECT_EQ(process.boxes.shown[0].title, QStringLiteral("fMain DrfLookUp"));
    EXPECT_EQ(process.boxes.shown[0].text, QStringLiteral("mode refused"));
    EXPECT_EQ(process.boxes.shown[1].text,
              QStringLiteral("Unable to set the Mode for the LonMark Objects, do you want to proceed?"));
    // Yes lets the command continue to the binding although the modes were not set.
    EXPECT_EQ(lnstest::testProfileHooks().binds, 1);
}

} // namespace
