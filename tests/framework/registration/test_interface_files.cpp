/*
 * Exercises the search for an interface file by program ID, from reading the ID out of a file's
 * header to producing the matching XFB file. The fixture gives the tests a temporary installation
 * folder and fresh process state, and the tests write small files there. Reading comes first, then
 * the walk through folders, then the automatic and the dialog way of locating a file. Dialogs and
 * the converter are scripted, so they must be set up before the call that uses them.
 */
#include "XifFixtures.h"

#include "framework/ActiveProfile.h"
#include "framework/ProcessState.h"
#include "framework/registration/InterfaceFiles.h"
#include "support/ScriptedDialogs.h"
#include "support/TempRoot.h"
#include "support/TestProfile.h"

#include <QFile>
#include <gtest/gtest.h>
#include <optional>

#include <sys/stat.h>

using namespace fw;
using regtest::writeXif;
using regtest::writeXifFor;

namespace {

class InterfaceFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        setProfileConstants(&constants);
        // The reset drops a remote mode or search folder that an earlier test set in the
        // process-wide state.
        resetProcessState();
        ASSERT_TRUE(regtest::setLonWorksPath(root.path()));
    }
    QString at(const QString& relative) const { return root.file(relative); }

    lnstest::TempRoot root;
    ProfileConstants constants = lnstest::testProfileConstants();
};

} // namespace

TEST_F(InterfaceFiles, ProgramIdLineCases)
{
    const struct {
        const char* name;
        const char* line;
        bool blankLine4;
        QString id;
    } cases[] = {
        {"line4.xif", "9C:4B:72:05:14:0A:04:00", false, "9C4B7205140A0400"},
        {"line5.xif", "9C:4B:72:05:14:0A:04:00", true, "9C4B7205140A0400"},
        {"dashes.XIF", "9C-4B-72-05-14-0A-04-07", false, "9C4B7205140A0407"},
        {"lower.xif", "9c:4b:72:05:14:0a:04:0a", false, "9c4b7205140a040a"},   // as written
        {"text.xif", "31:32:33:00:41:42:43:44", false, QStringLiteral("123 ABCD") + QString(8, QLatin1Char(' '))},
        {"short.xif", "9C:4B:72:05", false, ""},
        {"garbled.xif", "9C:4B:72:05:1G:0A:04:00", false, ""},
        {"trailing.xif", "9C:4B:72:05:14:0A:04:00:11", false, ""},
        {"wrong.txt", "9C:4B:72:05:14:0A:04:00", false, ""},   // never read: not an interface file name
    };
    for (const auto& c : cases) {
        const QString path = writeXif(at(QStringLiteral("ids/") + c.name), c.line, c.blankLine4);
        ASSERT_FALSE(path.isEmpty());
        EXPECT_EQ(ReadXifProgramId(path), c.id) << c.name;
    }
    EXPECT_EQ(ReadXifProgramId(at("ids/missing.xif")), "");

    QFile few(at("ids/few.xif"));   // ends before line 4
    ASSERT_TRUE(few.open(QIODevice::WriteOnly));
    few.write("a\nb\nc\n");
    few.close();
    EXPECT_EQ(ReadXifProgramId(few.fileName()), "");
    EXPECT_TRUE(IsDirectory(at("ids")));
    EXPECT_FALSE(IsDirectory(at("ids/line4.xif")));
    EXPECT_FALSE(IsDirectory(at("nothing")));
}

// Only the lines before the interface are read, each of bounded length: a
// candidate whose first lines are longer than any real header is no
// interface file, and a FIFO (which would block) is not opened.
TEST_F(InterfaceFiles, OnlyShortHeaderLinesOfPlainFilesAreRead)
{
    const QByteArray id = "9C:4B:72:05:14:0A:04:00";
    const struct {
        const char* name;
        QByteArray text;
        QString id;
    } cases[] = {
        {"long-enough.xif", QByteArray(1024, 'h') + "\r\nb\r\nc\r\n" + id + "\r\n", "9C4B7205140A0400"},
        {"long-header.xif", QByteArray(1025, 'h') + "\r\nb\r\nc\r\n" + id + "\r\n", ""},
        {"no-line-ends.xif", QByteArray(100000, 'h'), ""},
        {"long-line-5.xif", "a\nb\nc\n" + id + "\n" + QByteArray(5000, 'x'), "9C4B7205140A0400"},
        {"last-line.xif", "a\nb\nc\n  \n" + id, "9C4B7205140A0400"},
    };
    for (const auto& c : cases) {
        QDir().mkpath(at("ids"));
        QFile f(at(QStringLiteral("ids/") + c.name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.text);
        f.close();
        EXPECT_EQ(ReadXifProgramId(f.fileName()), c.id) << c.name;
    }
    const QString fifo = at("ids/fifo.xif");
    // A FIFO without a writer blocks a plain open for reading, so opening it would hang this test
    // instead of failing it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(ReadXifProgramId(fifo), "");
}

namespace {

// Bytes this process has read so far, through any file; nothing where the
// kernel does not count them.
std::optional<qint64> bytesReadByThisProcess()
{
    // On Linux, rchar counts the bytes returned by read calls, page cache included, so reads of a
    // file just written are counted as well.
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return std::nullopt;
}

} // namespace

// A garbled candidate of many megabytes without a line end, met before the
// right file, costs the search a bounded read (a sparse file: made at once).
TEST_F(InterfaceFiles, SearchReadsALargeGarbledCandidateOnlyAsFarAsItsHeader)
{
    const qint64 size = 64 * 1024 * 1024;
    QDir().mkpath(at("Import"));
    QFile garbled(at("Import/0-garbled.xif"));
    ASSERT_TRUE(garbled.open(QIODevice::WriteOnly));
    // Resizing the new file extends it with zero bytes, which contain no line end, and takes next
    // to no disk space where the file system supports sparse files.
    ASSERT_TRUE(garbled.resize(size));
    garbled.close();
    const QString right = writeXifFor(at("Import/1-right.xif"), "9C4B7205990A0400");

    const std::optional<qint64> before = bytesReadByThisProcess();
    if (!before)
        GTEST_SKIP() << "/proc/self/io is not readable here";
    // A named variable is needed because the search writes the upper-cased ID back into it.
    QString wanted = "9C4B7205990A0400";
    EXPECT_EQ(FindXifFile(at("Import"), wanted), right);
    const qint64 read = *bytesReadByThisProcess() - *before;
    // 1 MiB is a sixty-fourth of the garbled file, so reading it whole fails the test while
    // ordinary overhead does not.
    EXPECT_LT(read, 1024 * 1024) << read << " bytes read for a search over a file of " << size;
}

TEST_F(InterfaceFiles, SearchIsDepthFirstTopBeforeDeeper)
{
    const QString other = "9C4B7205150A0400";
    writeXifFor(at("Import/a.xif"), other);
    writeXifFor(at("Import/b/c/deep.xif"), "9C4B7205990A0403");
    QString wanted = "9c4b7205990a040a";
    EXPECT_EQ(FindXifFile(at("Import"), wanted), at("Import/b/c/deep.xif"));
    EXPECT_EQ(wanted, "9C4B7205990A040A");   // upper-cased in place

    // A match in the top folder now wins over the deeper one, although b sorts before z-top.XIF:
    // the files of a folder are tried before its subfolders.
    writeXifFor(at("Import/z-top.XIF"), "9C4B7205990A0401");
    EXPECT_EQ(FindXifFile(at("Import"), wanted), at("Import/z-top.XIF"));
}

TEST_F(InterfaceFiles, SearchChecksTheModelAndSkipsWhatItCannotUse)
{
    // Four things are passed over: an unreadable ID, model 0B just above the range, a folder that
    // bears an interface file's name, and a matching file in a hidden folder.
    writeXif(at("Import/1-garbled.xif"), "not an id");
    writeXifFor(at("Import/2-above.xif"), "9C4B7205990A040B");
    QDir().mkpath(at("Import/3-folder.xif"));            // a folder, not a file
    writeXifFor(at("Import/.hidden/h.xif"), "9C4B7205990A0400");
    QString wanted = "9C4B7205990A040A";
    EXPECT_EQ(FindXifFile(at("Import"), wanted), "");

    writeXifFor(at("Import/4-in-range.xif"), "9C4B7205990A0407");
    EXPECT_EQ(FindXifFile(at("Import"), wanted), at("Import/4-in-range.xif"));
    // Only folders are skipped for a leading "."; such a file is read.
    writeXifFor(at("Import/.0-dotted.xif"), "9C4B7205990A0402");
    EXPECT_EQ(FindXifFile(at("Import"), wanted), at("Import/.0-dotted.xif"));
    EXPECT_EQ(FindXifFile(at("no such folder"), wanted), "");
    QDir().mkpath(at("Empty"));
    EXPECT_EQ(FindXifFile(at("Empty"), wanted), "");
}

TEST_F(InterfaceFiles, SearchDoesNotFollowSymbolicLinks)
{
    // The three links are a loop back to Import, a folder outside that holds a matching file, and
    // a direct link to that file. Following the first could recurse without end; following either
    // of the others would return a file from outside Import.
    QDir().mkpath(at("Import/sub"));
    ASSERT_TRUE(QFile::link(at("Import"), at("Import/sub/loop")));
    writeXifFor(at("Elsewhere/e.xif"), "9C4B7205990A0400");
    ASSERT_TRUE(QFile::link(at("Elsewhere"), at("Import/sub/out")));
    ASSERT_TRUE(QFile::link(at("Elsewhere/e.xif"), at("Import/linked.xif")));
    QString wanted = "9C4B7205990A0400";
    EXPECT_EQ(FindXifFile(at("Import"), wanted), "");
}

// Which program-ID line makes a file of the meter family's search: the first
// 14 characters as written, the model read as a hexadecimal number.
TEST_F(InterfaceFiles, SearchMatchesTheFileProgramIdAsWritten)
{
    const struct {
        const char* line;
        bool matches;
    } cases[] = {
        {"9C:4B:72:05:3D:0A:04:85", true},
        {"9C:4B:72:05:3D:0A:04:8A", true},
        {"9C:4B:72:05:3D:0A:04:8a", true},    // the model is a number, whatever its case
        {"9c:4b:72:05:3d:0a:04:81", false},   // lower-case digits in the family part
        {"9C:4B:72:05:3d:0A:04:81", false},
        {"9C:4B:72:05:3D:0A:04:8B", false},
        {"9C:4B:72:05:3D:0A:04:05", false},
        {"9C:4B:72:05:3E:0A:04:85", false},
    };
    for (const auto& c : cases) {
        // A folder of its own for each line keeps a match from an earlier case out of the later
        // searches.
        const QString folder = at(QStringLiteral("Search/") + QString::fromLatin1(c.line).replace(':', '-'));
        const QString file = writeXif(folder + QStringLiteral("/sub/device.xif"), c.line);
        QString wanted = "9c4b72053d0a048a";
        EXPECT_EQ(FindXifFile(folder, wanted, ModelRange{0x80, 0x8A}), c.matches ? file : QString()) << c.line;
    }
}

TEST_F(InterfaceFiles, MeterRangeThroughTheSameSearch)
{
    // Model 05 lies outside 80 to 8A, so the search passes low.xif and goes on to the subfolder.
    writeXifFor(at("Import/low.xif"), "9C4B72053D0A0405");
    writeXifFor(at("Import/sub/meter.xif"), "9C4B72053D0A0485");
    QString wanted = "9C4B72053D0A048A";
    EXPECT_EQ(FindXifFile(at("Import"), wanted, ModelRange{0x80, 0x8A}), at("Import/sub/meter.xif"));
    // Asking for 05 itself makes low.xif match, as the wanted model counts even outside the range.
    QString development = "9C4B72053D0A0405";
    EXPECT_EQ(FindXifFile(at("Import"), development, ModelRange{0x80, 0x8A}), at("Import/low.xif"));
}

TEST_F(InterfaceFiles, AutomaticSearchStartsInTheSystemFolderAndMakesTheXfb)
{
    ASSERT_TRUE(regtest::installConverter(root.path(), regtest::recordingConverter()));
    const QString xif = writeXifFor(at("Import/dev/KT-Test.xif"), "9C4B7205990A0400");
    QString wanted = "9C4B7205990A040A";
    EXPECT_EQ(FindXifForProgramId(wanted, at("Import")), xif);
    EXPECT_EQ(processState().XifSearchDirectory, at("Import"));
    EXPECT_TRUE(QFileInfo::exists(at("Import/dev/KT-Test.XFB")));

    // A remote client keeps the folder it had.
    processState().RemoteMode = true;
    // The file is found although it does not lie under the folder passed here: in remote mode the
    // folder remembered from the first call is searched instead.
    EXPECT_EQ(FindXifForProgramId(wanted, at("Other")), xif);
    EXPECT_EQ(processState().XifSearchDirectory, at("Import"));
}

TEST_F(InterfaceFiles, DialogAcceptsOnlyAFileOfTheFamily)
{
    ASSERT_TRUE(regtest::installConverter(root.path(), regtest::recordingConverter()));
    const QString good = writeXifFor(at("Picked/good.xif"), "9C4B7205990A0405");
    const QString above = writeXifFor(at("Picked/above.xif"), "9C4B7205990A040C");
    const QString foreign = writeXifFor(at("Picked/foreign.xif"), "9C4B7205150A0400");
    const QString lower = writeXifFor(at("Picked/lower.xif"), "9c4b7205990a0405");
    const QString notXif = writeXifFor(at("Picked/good.txt"), "9C4B7205990A0405");
    processState().XifSearchDirectory = at("Import");

    lnstest::ScriptedMessageBoxes boxes;
    lnstest::ScriptedFileDialogs dialogs;
    // Five answers that must be refused, then a good one: cancelled, another family, model 0C
    // above the range, a wrong extension and lower-case family digits.
    dialogs.cancel().choose(foreign).choose(above).choose(notXif).choose(lower).choose(good);
    for (int i = 0; i < 5; ++i) {
        // The stale text shows that a refused choice clears the caller's path instead of leaving
        // it.
        QString path = "stale";
        LocateXifFile(path, "9C4B7205990A040A");
        EXPECT_EQ(path, "") << i;
    }
    QString path;
    LocateXifFile(path, "9C4B7205990A040A");
    EXPECT_EQ(path, good);
    EXPECT_TRUE(QFileInfo::exists(at("Picked/good.XFB")));
    EXPECT_TRUE(boxes.shown.isEmpty());

    // Six calls, six dialogs: a refused choice ends the call and does not open the dialog again.
    ASSERT_EQ(dialogs.asked.size(), 6);
    const lns::FileDialogRequest& r = dialogs.asked[0];
    EXPECT_EQ(r.mode, lns::FileDialogRequest::Mode::Open);
    EXPECT_EQ(r.title, "Locate the XIF file with Program ID 9C4B7205990A040A");
    EXPECT_EQ(r.filter, "External Interface Files (*.XIF)|*.XIF");
    EXPECT_EQ(r.filterIndex, 1);
    EXPECT_EQ(r.flags, 4100);
    EXPECT_EQ(r.initialFolder, at("Import"));
    EXPECT_TRUE(lns::matchesFileFilter("device.xif", lns::parseFileFilter(r.filter).value(0).patterns));
}

TEST_F(InterfaceFiles, ExistingXfbInAnyCaseIsKeptAndTheConverterNotStarted)
{
    ASSERT_TRUE(regtest::installConverter(root.path(), regtest::recordingConverter()));
    QString xif = writeXifFor(at("Import/dev.xif"), "9C4B7205990A0400");
    // The base name differs from dev.xif in case alone, and a file of no bytes is enough to count
    // as present.
    QFile xfb(at("Import/DEV.xfb"));
    ASSERT_TRUE(xfb.open(QIODevice::WriteOnly));
    xfb.close();
    EXPECT_EQ(EnsureXfbFile(xif), at("Import/dev.xif"));
    EXPECT_TRUE(regtest::converterCalls(root.path()).isEmpty());
}

TEST_F(InterfaceFiles, ConverterGetsPathsWithBlanksAndQuotesAsTheyAre)
{
    ASSERT_TRUE(regtest::installConverter(root.path(), regtest::recordingConverter()));
    // Quotes, a dollar sign, an ampersand and an apostrophe would be altered by a shell, so the
    // recorded arguments prove that each path arrives as one piece.
    const QString folder = at("My \"Devices\" $HOME & co");
    QString xif = writeXifFor(folder + "/it's a.xif", "9C4B7205990A0400");
    lnstest::ScriptedMessageBoxes boxes;
    EXPECT_EQ(EnsureXfbFile(xif), folder + "/it's a.xif");
    EXPECT_EQ(regtest::converterCalls(root.path()), QStringList({folder + "/it's a.xif", folder + "/it's a.XFB"}));
    EXPECT_TRUE(QFileInfo::exists(folder + "/it's a.XFB"));
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(InterfaceFiles, FailuresOfTheConverterGiveNoFile)
{
    // The reason has to appear in the message box: the exit status with the converter's error
    // output, a converter that ends with 0 yet writes nothing, and one that cannot be started.
    const struct {
        const char* what;
        QByteArray script;   // empty: no converter installed
        const char* reason;
    } cases[] = {
        {"exit status", "echo 'line 4: not a program ID' >&2; exit 1", "status 1: line 4: not a program ID"},
        {"no output", "exit 0", "wrote no file"},
        {"missing", "", "could not be started"},
    };
    for (const auto& c : cases) {
        // A fresh root for each case keeps the scripts apart; the last case depends on it, since
        // it needs a folder without a converter.
        lnstest::TempRoot own;
        ASSERT_TRUE(regtest::setLonWorksPath(own.path()));
        if (!c.script.isEmpty()) {
            ASSERT_TRUE(regtest::installConverter(own.path(), c.script));
        }
        QString xif = writeXifFor(own.file("Import/dev.xif"), "9C4B7205990A0400");
        lnstest::ScriptedMessageBoxes boxes;
        EXPECT_EQ(EnsureXfbFile(xif), "") << c.what;
        // The path is cleared through the reference as well as in the return value, so a caller
        // that reads either one sees the failure.
        EXPECT_EQ(xif, "") << c.what;
        ASSERT_EQ(boxes.shown.size(), 1) << c.what;
        EXPECT_TRUE(boxes.shown[0].text.startsWith("The file " + own.file("Import/dev.XFB") + " could not be found.\r\n"))
            << boxes.shown[0].text.toStdString();
        EXPECT_TRUE(boxes.shown[0].text.contains(c.reason)) << boxes.shown[0].text.toStdString();
        EXPECT_EQ(boxes.shown[0].title, "Cannot Export Database");
        EXPECT_EQ(boxes.shown[0].icon, lns::Icon::Critical);
    }
}

TEST_F(InterfaceFiles, MissingInterfaceFileOrInstallationFolder)
{
    lnstest::ScriptedMessageBoxes boxes;
    QString missing = at("Import/none.xif");
    EXPECT_EQ(EnsureXfbFile(missing), "");
    EXPECT_EQ(missing, "");
    EXPECT_TRUE(boxes.shown.isEmpty());

    ASSERT_TRUE(regtest::setLonWorksPath(""));
    // With the interface file present, the empty installation path is what makes the call fail,
    // and the box names the setting.
    QString xif = writeXifFor(at("Import/dev.xif"), "9C4B7205990A0400");
    EXPECT_EQ(EnsureXfbFile(xif), "");
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_TRUE(boxes.shown[0].text.contains("\"LonWorks Path\"")) << boxes.shown[0].text.toStdString();
}
