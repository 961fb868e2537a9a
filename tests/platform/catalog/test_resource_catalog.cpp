/*
 * Tests the catalog that finds a device's resource files by program ID, scope and kind, and the
 * readers that open what it finds. The fixture writes small resource sets below a Types folder. A
 * test opens a catalog on that folder, records set folders with addFolder, calls refresh, and only
 * then expects findFile to answer with a path and version. The recorded folders live in an index
 * file on disk, so a second catalog sees them without repeating those steps. Failures come back as
 * status codes, and a closed handle is refused.
 */
#include "CatalogFixture.h"

#include "platform/catalog/ResourceCatalog.h"
#include "platform/catalog/ResourceFileReader.h"

#include <QFile>

using namespace lns;
using catalogtest::resourceFile;

namespace {

// Kinds are passed to the catalog and the reader as plain ints, so the tests can also pass 0 or 9,
// which both are refused. The number 4 is also what stands on the "kind 4" line of the
// hand-written file further down.
constexpr int FunctionalProfiles = 4;
constexpr int Types = 3;
constexpr int Formats = 1;

// One row of the matching rule. The scope sets how many leading digits of programId and
// setTemplate must agree, and matches is the expected answer.
struct ScopeCase {
    const char* programId;
    const char* setTemplate;
    int scope;
    bool matches;
};

class ScopeRule : public ::testing::TestWithParam<ScopeCase> {};

// Digits past the compared length don't count. At scope 4, 9C4B7205140A0400 and 9C4B720514FFFFFF
// both begin with 9C4B720514, so they match despite different tails. Letter case is ignored. The
// program ID must still be 16 hex digits as a whole: the 14-digit row and the one ending in XY
// fail although their first 6 digits agree.
TEST_P(ScopeRule, LeadingDigitsOfTheScopeDecide)
{
    const ScopeCase& c = GetParam();
    EXPECT_EQ(programIdMatches(QString::fromLatin1(c.programId), QString::fromLatin1(c.setTemplate), c.scope), c.matches)
        << c.programId << " / " << c.setTemplate << " at scope " << c.scope;
}

INSTANTIATE_TEST_SUITE_P(Cases, ScopeRule, ::testing::Values(
    // scope 3: the first 6 digits (manufacturer)
    ScopeCase{"9C4B7205140A0400", "9C4B720000000000", 3, true},
    ScopeCase{"9C4B7305140A0400", "9C4B720000000000", 3, false},
    ScopeCase{"9c4b7205140a0400", "9C4B720000000000", 3, true},
    // scope 4: the first 10 (device class)
    ScopeCase{"9C4B7205140A0400", "9C4B720000000000", 4, false},
    ScopeCase{"9C4B7205140A0400", "9C4B720514FFFFFF", 4, true},
    ScopeCase{"9C4B7205150A0400", "9C4B720514000000", 4, false},
    // scope 5: the first 12 (usage)
    ScopeCase{"9C4B7205140A0400", "9C4B7205140A0000", 5, true},
    ScopeCase{"9C4B7205140B0400", "9C4B7205140A0000", 5, false},
    // scope 6: all 16
    ScopeCase{"9C4B7205140A0400", "9C4B7205140A0400", 6, true},
    ScopeCase{"9C4B7205140A0401", "9C4B7205140A0400", 6, false},
    // outside the rule, or no program ID
    ScopeCase{"9C4B7205140A0400", "9C4B7205140A0400", 2, false},
    ScopeCase{"9C4B7205140A0400", "9C4B7205140A0400", 7, false},
    ScopeCase{"9C4B7205140A04", "9C4B720000000000", 3, false},
    ScopeCase{"9C4B7205140A04XY", "9C4B720000000000", 3, false}));

// googletest builds a new fixture object for each test, so each one starts with its own catalog
// and with the sets written again by SetUp.
class Catalog : public catalogtest::CatalogFixture {
protected:
    void SetUp() override
    {
        // Overriding SetUp replaces the base version, so it has to be called here or it would not
        // run at all.
        CatalogFixture::SetUp();
        // The family set: at scope 3 only 9C4B72 counts, so it serves each program ID that starts
        // with these digits. It holds the profile indexes 0 and 20000.
        write(QStringLiteral("User/Zev/zev.fpt"),
              resourceFile(ResourceFileKind::FunctionalProfile, QStringLiteral("9C4B720000000000"), 3,
                           {{0, QStringLiteral("SFPTnodeObject"), {}}, {20000, QStringLiteral("UFPTtempInput"), {}}}));
        write(QStringLiteral("User/Zev/zev.typ"),
              resourceFile(ResourceFileKind::Type, QStringLiteral("9C4B720000000000"), 3,
                           {{6, QStringLiteral("UCPTTempMax"), {}}}));
        // A set of one model only, with a profile the family set lacks.
        write(QStringLiteral("User/Zev/Model04/zev04.fpt"),
              resourceFile(ResourceFileKind::FunctionalProfile, QStringLiteral("9C4B7205140A0400"), 5,
                           {{20001, QStringLiteral("UFPTmodel04"), {}}}));
    }

    // Opens read/write and records both folders.
    long openWithSets()
    {
        long h = 0;
        // EXPECT is used because the ASSERT macros return without a value, which does not compile
        // in a function that returns long.
        EXPECT_EQ(catalog.open(types(), ResourceCatalog::ReadWrite, &h), CatalogStatus::Ok);
        EXPECT_EQ(catalog.addFolder(h, types() + QStringLiteral("/User/Zev")), CatalogStatus::Ok);
        EXPECT_EQ(catalog.addFolder(h, types() + QStringLiteral("/User/Zev/Model04")), CatalogStatus::Ok);
        // One refresh after both additions is enough to make the files of both folders findable.
        EXPECT_EQ(catalog.refresh(h), CatalogStatus::Ok);
        return h;
    }

    ResourceCatalog catalog;
};

// One lookup with its expected status. A null file marks a lookup that should find nothing, so its
// result is not examined.
struct FindCase {
    const char* programId;
    int scope;
    int kind;
    long status;
    const char* file;   // the file found, below Types
};

// The scope asked for must be the scope of the set itself; a matching program ID is not enough.
// The scope 5 file carries exactly 9C4B7205140A0400, yet asking for that ID at scope 6 finds
// nothing. With 9C4B7205140B0400 at scope 5 the twelfth digit differs, B against A, so that is
// NotFound too. A kind that is known but has no file, such as Formats, is NotFound, while kind 9,
// scope 2 or a malformed ID is InvalidArgument.
TEST_F(Catalog, FindAnswersFoundMissingOrInvalid)
{
    const FindCase cases[] = {
        {"9C4B7205140A0400", 3, FunctionalProfiles, CatalogStatus::Ok, "User/Zev/zev.fpt"},
        {"9C4B720000000000", 3, Types, CatalogStatus::Ok, "User/Zev/zev.typ"},
        {"9C4B7205140A0400", 5, FunctionalProfiles, CatalogStatus::Ok, "User/Zev/Model04/zev04.fpt"},
        {"9C4B7205140B0400", 5, FunctionalProfiles, CatalogStatus::NotFound, nullptr},
        {"9C4B7205140A0400", 6, FunctionalProfiles, CatalogStatus::NotFound, nullptr},
        {"9C4B7205140A0400", 4, FunctionalProfiles, CatalogStatus::NotFound, nullptr},
        {"9C4B7205140A0400", 3, Formats, CatalogStatus::NotFound, nullptr},
        {"9C4B7305140A0400", 3, FunctionalProfiles, CatalogStatus::NotFound, nullptr},
        {"9C4B7205140A0400", 2, FunctionalProfiles, CatalogStatus::InvalidArgument, nullptr},
        {"9C4B7205140A0400", 3, 9, CatalogStatus::InvalidArgument, nullptr},
        {"not a program id", 3, FunctionalProfiles, CatalogStatus::InvalidArgument, nullptr},
    };
    const long h = openWithSets();
    for (const FindCase& c : cases) {
        // Declared inside the loop, so a row can't pass on a path left by the row before it.
        FoundResourceFile found;
        EXPECT_EQ(catalog.findFile(h, QString::fromLatin1(c.programId), c.scope, c.kind, 0, &found), c.status)
            << c.programId << " scope " << c.scope << " kind " << c.kind;
        if (c.file) {
            EXPECT_EQ(found.path, QDir(types()).filePath(QString::fromLatin1(c.file)));
            EXPECT_EQ(found.version, ResourceFile::CurrentVersion);
            EXPECT_EQ(found.scope, c.scope);
        }
    }
    EXPECT_EQ(catalog.close(h), CatalogStatus::Ok);
}

TEST_F(Catalog, HandlesAreCheckedAndClosedOnce)
{
    long h = 0;
    ASSERT_EQ(catalog.open(types(), ResourceCatalog::ReadOnly, &h), CatalogStatus::Ok);
    FoundResourceFile found;
    // One above the only handle this test was given, so it stands for a number that open did not
    // hand out.
    EXPECT_EQ(catalog.findFile(h + 1, QStringLiteral("9C4B7205140A0400"), 3, FunctionalProfiles, 0, &found),
              CatalogStatus::InvalidHandle);
    EXPECT_EQ(catalog.close(h), CatalogStatus::Ok);
    EXPECT_EQ(catalog.close(h), CatalogStatus::InvalidHandle);
    // The catalog was opened read-only, yet the answer is InvalidHandle and not ReadOnly: once a
    // handle is closed, its former mode no longer matters.
    EXPECT_EQ(catalog.addFolder(h, types()), CatalogStatus::InvalidHandle);
    EXPECT_EQ(catalog.refresh(h), CatalogStatus::InvalidHandle);
}

TEST_F(Catalog, OpenNeedsAnExistingFolderAndAKnownMode)
{
    // Starts at a value other than 0, so the check after the failed open proves that open itself
    // resets the handle.
    long h = 99;
    EXPECT_EQ(catalog.open(root.file(QStringLiteral("NoTypes")), ResourceCatalog::ReadOnly, &h), CatalogStatus::CannotOpen);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(catalog.open(types(), 2, &h), CatalogStatus::InvalidArgument);
    // A folder without an index is an empty catalog.
    ASSERT_EQ(catalog.open(types(), ResourceCatalog::ReadOnly, &h), CatalogStatus::Ok);
    FoundResourceFile found;
    EXPECT_EQ(catalog.findFile(h, QStringLiteral("9C4B7205140A0400"), 3, FunctionalProfiles, 0, &found),
              CatalogStatus::NotFound);
}

TEST_F(Catalog, AddedFolderIsFoundOnlyAfterTheFollowUpStep)
{
    long h = 0;
    ASSERT_EQ(catalog.open(types(), ResourceCatalog::ReadWrite, &h), CatalogStatus::Ok);
    ASSERT_EQ(catalog.addFolder(h, types() + QStringLiteral("/User/Zev")), CatalogStatus::Ok);
    FoundResourceFile found;
    // addFolder only records the folder. Its files stay unknown until refresh has run, which the
    // same lookup after it confirms.
    EXPECT_EQ(catalog.findFile(h, QStringLiteral("9C4B720000000000"), 3, FunctionalProfiles, 0, &found),
              CatalogStatus::NotFound);
    ASSERT_EQ(catalog.refresh(h), CatalogStatus::Ok);
    EXPECT_EQ(catalog.findFile(h, QStringLiteral("9C4B720000000000"), 3, FunctionalProfiles, 0, &found),
              CatalogStatus::Ok);
    // Adding the same folder again records it once.
    ASSERT_EQ(catalog.addFolder(h, types() + QStringLiteral("/User/Zev/")), CatalogStatus::Ok);
    // Reads the index as raw text. The folder was added once without and once with a trailing
    // slash, and both must end up as the one line "folder User/Zev", relative to Types. The
    // newline in the search text keeps a deeper folder such as User/Zev/Model04 from being
    // counted.
    QFile index(QDir(types()).filePath(ResourceCatalog::indexFileName()));
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    EXPECT_EQ(index.readAll().count("folder User/Zev\n"), 1);
}

TEST_F(Catalog, ChangesNeedAReadWriteCatalogAndAnExistingFolder)
{
    long h = 0;
    ASSERT_EQ(catalog.open(types(), ResourceCatalog::ReadOnly, &h), CatalogStatus::Ok);
    EXPECT_EQ(catalog.addFolder(h, types() + QStringLiteral("/User/Zev")), CatalogStatus::ReadOnly);
    EXPECT_EQ(catalog.refresh(h), CatalogStatus::ReadOnly);
    // Neither opening read-only nor the two refused changes may leave an index file on disk.
    EXPECT_FALSE(QFile::exists(QDir(types()).filePath(ResourceCatalog::indexFileName())));
    // A second handle on the same folder, opened while the read-only one is still in use. Each
    // handle keeps its own mode.
    long rw = 0;
    ASSERT_EQ(catalog.open(types(), ResourceCatalog::ReadWrite, &rw), CatalogStatus::Ok);
    EXPECT_EQ(catalog.addFolder(rw, types() + QStringLiteral("/User/Nobody")), CatalogStatus::CannotOpen);
}

TEST_F(Catalog, WindowsPathsMatchWithoutRegardToCase)
{
    // As the framework builds them: "LonWorks Path" followed by "\Types", and
    // the set's folder written in another letter case.
    long h = 0;
    ASSERT_EQ(catalog.open(root.path() + QStringLiteral("\\TYPES"), ResourceCatalog::ReadWrite, &h), CatalogStatus::Ok);
    ASSERT_EQ(catalog.addFolder(h, root.path() + QStringLiteral("\\types\\USER\\zEV")), CatalogStatus::Ok);
    ASSERT_EQ(catalog.refresh(h), CatalogStatus::Ok);
    FoundResourceFile found;
    ASSERT_EQ(catalog.findFile(h, QStringLiteral("9C4B7205140A0400"), 3, FunctionalProfiles, 0, &found), CatalogStatus::Ok);
    // The path comes back in the spelling on disk, User/Zev, and not in the USER\zEV given to
    // addFolder.
    EXPECT_EQ(found.path, QDir(types()).filePath(QStringLiteral("User/Zev/zev.fpt")));

    ResourceFileReader files;
    long file = 0;
    // The reader resolves separators and letter case by itself, since this path does not come from
    // the catalog.
    EXPECT_EQ(files.open(root.path() + QStringLiteral("\\Types\\user\\zev\\ZEV.FPT"), FunctionalProfiles,
                         found.version, 0, &file), CatalogStatus::Ok);
}

TEST_F(Catalog, IndexIsSharedAndSurvivesAMovedRoot)
{
    const long h = openWithSets();
    catalog.close(h);

    // A second catalog, as another process would open it, on a renamed root.
    const QString moved = root.file(QStringLiteral("Moved"));
    // The rename makes each absolute path below the old root stale. The lookup can succeed only
    // because the index holds paths relative to the Types folder.
    ASSERT_TRUE(QDir().rename(types(), moved));
    ResourceCatalog other;
    long h2 = 0;
    // This catalog calls neither addFolder nor refresh, so all it knows comes from the index on
    // disk.
    ASSERT_EQ(other.open(moved, ResourceCatalog::ReadOnly, &h2), CatalogStatus::Ok);
    FoundResourceFile found;
    ASSERT_EQ(other.findFile(h2, QStringLiteral("9C4B7205140A0400"), 3, FunctionalProfiles, 0, &found), CatalogStatus::Ok);
    EXPECT_EQ(found.path, moved + QStringLiteral("/User/Zev/zev.fpt"));
}

TEST_F(Catalog, RemovedFileIsMissingAndDamagedIndexDoesNotOpen)
{
    const long h = openWithSets();
    catalog.close(h);
    // No refresh follows, so the index written earlier still dates from when the file existed. The
    // lookup must nevertheless not return a path to a file that is gone.
    ASSERT_TRUE(QFile::remove(QDir(types()).filePath(QStringLiteral("User/Zev/zev.fpt"))));
    long h2 = 0;
    ASSERT_EQ(catalog.open(types(), ResourceCatalog::ReadOnly, &h2), CatalogStatus::Ok);
    FoundResourceFile found;
    EXPECT_EQ(catalog.findFile(h2, QStringLiteral("9C4B7205140A0400"), 3, FunctionalProfiles, 0, &found),
              CatalogStatus::NotFound);

    QFile index(QDir(types()).filePath(ResourceCatalog::indexFileName()));
    ASSERT_TRUE(index.open(QIODevice::Append));
    // The appended line has a program ID of 6 digits where the others have 16. This one line is
    // enough to make open fail for the whole index.
    index.write("file 4 9C4B72 3 1 User/Zev/zev.fpt\n");
    // Closing flushes the buffered line to disk; without it the next open might still read the
    // undamaged index.
    index.close();
    long h3 = 0;
    EXPECT_EQ(catalog.open(types(), ResourceCatalog::ReadOnly, &h3), CatalogStatus::CannotOpen);
    EXPECT_FALSE(catalog.lastError().isEmpty());
}

TEST_F(Catalog, FollowUpStepLeavesOutFilesThatAreNoResourceFiles)
{
    const QString broken = QDir(types()).filePath(QStringLiteral("User/Broken/broken.fpt"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(broken).absolutePath()));
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Only the scope is wrong here: 9 lies outside the range 3 to 6. Kind and template equal those
    // of good.fpt, so this file would compete for the same lookup if refresh took it in. One bad
    // file must not make refresh fail either.
    f.write("RESOURCE-FILE 1\nkind 4\nprogram-id 9C4B720000000000\nscope 9\n");
    f.close();
    write(QStringLiteral("User/Broken/good.fpt"),
          resourceFile(ResourceFileKind::FunctionalProfile, QStringLiteral("9C4B720000000000"), 3));

    long h = 0;
    ASSERT_EQ(catalog.open(types(), ResourceCatalog::ReadWrite, &h), CatalogStatus::Ok);
    ASSERT_EQ(catalog.addFolder(h, QFileInfo(broken).absolutePath()), CatalogStatus::Ok);
    ASSERT_EQ(catalog.refresh(h), CatalogStatus::Ok);
    FoundResourceFile found;
    ASSERT_EQ(catalog.findFile(h, QStringLiteral("9C4B720000000000"), 3, FunctionalProfiles, 0, &found), CatalogStatus::Ok);
    EXPECT_TRUE(found.path.endsWith(QStringLiteral("good.fpt")));
}

TEST_F(Catalog, FunctionalProfileIsLookedUpByTypeIndex)
{
    const long h = openWithSets();
    FoundResourceFile found;
    ASSERT_EQ(catalog.findFile(h, QStringLiteral("9C4B7205140A0400"), 3, FunctionalProfiles, 0, &found), CatalogStatus::Ok);

    ResourceFileReader files;
    // This reader is not connected to files in any way, yet it accepts the handle that files
    // returned. Open files are therefore known beyond the object that opened them.
    FunctionalProfileReader profiles;
    long file = 0;
    ASSERT_EQ(files.open(found.path, FunctionalProfiles, found.version, 0, &file), CatalogStatus::Ok);
    FunctionalProfile profile;
    EXPECT_EQ(profiles.lookUp(file, 20000, &profile), CatalogStatus::Ok);
    EXPECT_EQ(profile.name, QStringLiteral("UFPTtempInput"));
    // Index 0 is an ordinary entry and does not mean "none".
    EXPECT_EQ(profiles.lookUp(file, 0, &profile), CatalogStatus::Ok);
    EXPECT_EQ(profiles.lookUp(file, 20001, &profile), CatalogStatus::NotFound);   // only in the model's set
    EXPECT_EQ(files.close(file), CatalogStatus::Ok);
    EXPECT_EQ(profiles.lookUp(file, 20000, &profile), CatalogStatus::InvalidHandle);
    EXPECT_EQ(files.close(file), CatalogStatus::InvalidHandle);
}

TEST_F(Catalog, FileReaderChecksKindAndVersion)
{
    const QString fpt = QDir(types()).filePath(QStringLiteral("User/Zev/zev.fpt"));
    const QString typ = QDir(types()).filePath(QStringLiteral("User/Zev/zev.typ"));
    ResourceFileReader files;
    FunctionalProfileReader profiles;
    long file = 0;
    // The file itself is good; it is refused because its kind or version is not the one asked for.
    // A kind number that does not exist, as in the third call, is InvalidArgument instead.
    EXPECT_EQ(files.open(fpt, Types, 1, 0, &file), CatalogStatus::BadFile);
    EXPECT_EQ(files.open(fpt, FunctionalProfiles, 2, 0, &file), CatalogStatus::BadFile);
    EXPECT_EQ(files.open(fpt, 0, 1, 0, &file), CatalogStatus::InvalidArgument);
    EXPECT_EQ(files.open(fpt + QStringLiteral(".gone"), FunctionalProfiles, 1, 0, &file), CatalogStatus::CannotOpen);
    ASSERT_EQ(files.open(typ, Types, 0, 0, &file), CatalogStatus::Ok);   // 0 takes any version
    FunctionalProfile profile;
    // The handle is valid and the file does have an entry 6, but it is a type file, so a profile
    // lookup reports BadFile and not NotFound.
    EXPECT_EQ(profiles.lookUp(file, 6, &profile), CatalogStatus::BadFile);
}

TEST_F(Catalog, ReaderClosesItsFilesWhenReleased)
{
    // Declared outside the block so that the handle number outlives the reader whose destructor
    // should close it.
    long file = 0;
    {
        ResourceFileReader files;
        ASSERT_EQ(files.open(QDir(types()).filePath(QStringLiteral("User/Zev/zev.fpt")), FunctionalProfiles, 1, 0, &file),
                  CatalogStatus::Ok);
    }
    FunctionalProfile profile;
    EXPECT_EQ(FunctionalProfileReader().lookUp(file, 0, &profile), CatalogStatus::InvalidHandle);
}

} // namespace
