// XIF32BIN over fixture files: what it writes is what template import reads.
#include "platform/objectserver/XfbFile.h"
#include "platform/xif/XifFile.h"
#include "support/TempRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

using namespace lns;

namespace {

// XIF_FIXTURES has to expand to a string literal, since it is joined with the "/" at compile time.
QString fixture(const char* name)
{
    return QStringLiteral(XIF_FIXTURES "/") + QString::fromLatin1(name);
}

// A status of -1 means that there is no exit code to speak of: the program did not start, did not
// end in time, or crashed. The tests expect 0, 1 or 2 from a converter that ran to its end.
struct ConverterRun {
    int status = -1;
    QString errors;
};

// Started from an argument list, as the framework starts it: no shell.
ConverterRun convert(const QString& xif, const QString& xfb, const QString& program = lnstest::builtProgram(QStringLiteral("XIF32BIN")))
{
    QProcess p;
    p.start(program, {xif, xfb});
    ConverterRun run;
    // This is false after a timeout and also when the program could not be started. The run then
    // goes back with -1 and no error text.
    if (!p.waitForFinished(60000))
        return run;
    run.errors = QString::fromLocal8Bit(p.readAllStandardError());
    // Qt gives a meaningful exit code only after a normal exit, so a crash is turned into -1 here.
    run.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return run;
}

// ASSERT cannot be used in a function that returns a value. After a failed read the test is marked
// as failed but goes on with whatever d holds, so callers check a list's size before they index
// into it.
InterfaceDefinition readBack(const QString& xfb)
{
    InterfaceDefinition d;
    QString error;
    EXPECT_TRUE(XfbFile::read(xfb, &d, &error)) << error.toStdString();
    return d;
}

TEST(Xif32Bin, WholeDeviceInterfaceIsCompiled)
{
    QTemporaryDir dir;
    const QString xfb = dir.filePath(QStringLiteral("KT-Sorvik.XFB"));
    const ConverterRun run = convert(fixture("KT-Sorvik.XIF"), xfb);
    ASSERT_EQ(run.status, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.isEmpty());

    const InterfaceDefinition d = readBack(xfb);
    EXPECT_EQ(d.programId, QStringLiteral("9C4B7205140A0400"));
    EXPECT_EQ(d.networkVariables.size(), 61);
    EXPECT_EQ(d.configProperties.size(), 82);
    ASSERT_EQ(d.lonMarkObjects.size(), 9);
    EXPECT_EQ(d.lonMarkObjects[1].name, QStringLiteral("Temp[0]"));
    const CpDefinition& hyst = d.configProperties[1];
    // The owner's letter and number say what the property belongs to: F:0 is LonMark object 0, and
    // N:3 further down is network variable 3.
    EXPECT_EQ(hyst.owner.toText(), QStringLiteral("F:0"));
    EXPECT_EQ(hyst.scope, 3);
    EXPECT_EQ(hyst.typeIndex, 4);
    // Values stay text, so the sign and the decimals come through as they were written in the
    // .XIF.
    EXPECT_EQ(hyst.value, QStringLiteral("+0.5"));
    EXPECT_EQ(d.configProperties[2].owner.toText(), QStringLiteral("N:3"));
    EXPECT_EQ(d.networkVariables[0].direction, NvDirection::Input);
}

TEST(Xif32Bin, ProgramIdOnLineFiveWhenLineFourIsBlank)
{
    QTemporaryDir dir;
    const QString xfb = dir.filePath(QStringLiteral("blank-line-4.XFB"));
    const ConverterRun run = convert(fixture("blank-line-4.xif"), xfb);
    ASSERT_EQ(run.status, 0) << run.errors.toStdString();
    const InterfaceDefinition d = readBack(xfb);
    EXPECT_EQ(d.programId, QStringLiteral("9C4B7205140A0407"));
    ASSERT_EQ(d.configProperties.size(), 1);
    // The quotes inside the value arrive as plain characters, without any escaping from the .XIF.
    EXPECT_EQ(d.configProperties[0].value, QStringLiteral("say \"hello\""));
    // The import finds it beside its .XIF.
    QFile::copy(fixture("blank-line-4.xif"), dir.filePath(QStringLiteral("blank-line-4.xif")));
    // The name is matched by its base: blank-line-4.xif leads to blank-line-4.XFB although one
    // extension is in lower case and the other in upper case.
    EXPECT_EQ(XfbFile::besideXif(dir.filePath(QStringLiteral("blank-line-4.xif"))), xfb);
}

TEST(Xif32Bin, PathsWithBlanksAndQuotesAreTakenAsGiven)
{
    QTemporaryDir dir;
    // A shell would split this name at the blanks, take the quotes away, and act on the ampersand
    // and $HOME. Any such step on the way would lead to another path.
    const QString folder = dir.filePath(QStringLiteral("My \"Devices\" & 'More' $HOME"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString xif = folder + QStringLiteral("/KT Sorvik \"v2\".XIF");
    const QString xfb = folder + QStringLiteral("/KT Sorvik \"v2\".XFB");
    ASSERT_TRUE(QFile::copy(fixture("KT-Sorvik.XIF"), xif));
    const ConverterRun run = convert(xif, xfb);
    ASSERT_EQ(run.status, 0) << run.errors.toStdString();
    EXPECT_EQ(readBack(xfb).programId, QStringLiteral("9C4B7205140A0400"));
    // Exactly the .XIF and the .XFB: no temporary file is left, and no output went to a shortened
    // name in this folder.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 2);
}

TEST(Xif32Bin, MalformedOrMissingInputWritesNothing)
{
    QTemporaryDir dir;
    const QString bad = dir.filePath(QStringLiteral("bad.xif"));
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("File: bad.xif\nheader\nheader\n9C:4B:72:05:14:0A:04\nNV 0 nviRequest input\n");
    f.close();
    const QString xfb = dir.filePath(QStringLiteral("bad.XFB"));

    for (const QString& input : {bad, dir.filePath(QStringLiteral("missing.xif"))}) {
        const ConverterRun run = convert(input, xfb);
        EXPECT_NE(run.status, 0) << input.toStdString();
        // The message must contain the full input path, for the missing file as well as for the
        // malformed one.
        EXPECT_TRUE(run.errors.contains(input)) << run.errors.toStdString();
        EXPECT_FALSE(QFileInfo::exists(xfb));
    }
}

TEST(Xif32Bin, UnwritableOutputFailsAndKeepsNoPartialFile)
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // One path lies in a folder that does not exist, the other treats a plain file as a folder.
    // Neither depends on permissions, so both also fail for a user who may write anywhere.
    for (const QString& xfb : {dir.filePath(QStringLiteral("no-folder/KT-Sorvik.XFB")),
                               dir.filePath(QStringLiteral("file/KT-Sorvik.XFB"))}) {
        const ConverterRun run = convert(fixture("KT-Sorvik.XIF"), xfb);
        EXPECT_NE(run.status, 0) << xfb.toStdString();
        EXPECT_FALSE(run.errors.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(xfb));
    }
    // Only the blocker remains: the converter neither created the missing folder nor left a
    // partial file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("file")});
}

// A file that cannot be opened gives an empty array, so an input that has vanished would not
// compare equal to the original content.
QByteArray contentOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The output named as the input, or as the input's file under another name:
// the .XIF would be replaced by its compiled form.
TEST(Xif32Bin, OutputThatIsTheInputIsRefusedAndTheInputKept)
{
    QTemporaryDir dir;
    const QString xif = dir.filePath(QStringLiteral("KT-Sorvik.XIF"));
    ASSERT_TRUE(QFile::copy(fixture("KT-Sorvik.XIF"), xif));
    const QByteArray original = contentOf(xif);
    ASSERT_TRUE(QFile::link(xif, dir.filePath(QStringLiteral("symlink.XFB"))));
    // QFile::link makes symbolic links, so the hard link needs the POSIX call. Resolving paths
    // does not reveal it, because both names are equally real; only the identity of the file
    // behind them shows that they are one.
    ASSERT_EQ(::link(QFile::encodeName(xif).constData(), QFile::encodeName(dir.filePath(QStringLiteral("hardlink.XFB"))).constData()), 0);
    ASSERT_TRUE(QFile::link(xif, dir.filePath(QStringLiteral("symlink.XIF"))));

    const struct {
        QString input;
        QString output;
    } cases[] = {
        {xif, xif},
        {xif, dir.path() + QStringLiteral("/./KT-Sorvik.XIF")},
        {xif, dir.filePath(QStringLiteral("symlink.XFB"))},
        {xif, dir.filePath(QStringLiteral("hardlink.XFB"))},
        {dir.filePath(QStringLiteral("symlink.XIF")), xif},
    };
    for (const auto& c : cases) {
        const ConverterRun run = convert(c.input, c.output);
        // Status 2 is also what a wrong argument count gives. A .XIF refused for its content ends
        // with 1.
        EXPECT_EQ(run.status, 2) << c.output.toStdString() << ": " << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(QLatin1String("same file"))) << run.errors.toStdString();
        EXPECT_EQ(contentOf(xif), original) << c.output.toStdString();
    }
    // The output name must still be a link. Writing a new file and renaming it over the link would
    // have left the input intact and still destroyed the link.
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("symlink.XFB"))).isSymLink());

    // A copy is another file: it is written.
    const QString copy = dir.filePath(QStringLiteral("copy.XFB"));
    ASSERT_TRUE(QFile::copy(xif, copy));
    // The copy already exists, and its content equals the input's. Neither is a reason to refuse,
    // and the old content is replaced by the compiled form.
    EXPECT_EQ(convert(xif, copy).status, 0);
    EXPECT_EQ(readBack(copy).programId, QStringLiteral("9C4B7205140A0400"));
}

// Inputs the reader refuses end with status 1 and leave no output; the large
// one is a sparse file, made at once.
TEST(Xif32Bin, RefusedInterfacesEndWithStatusOne)
{
    QFile source(fixture("KT-Sorvik.XIF"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray sorvik = source.readAll();
    const QByteArray head = "File: x.xif\nheader\nheader\n9C:4B:72:05:14:0A:04:00\n";
    const struct {
        const char* what;
        // The oversized case is a valid interface followed by an open comment line, so the zeros
        // added after it fall into that comment and only the size can be the cause of the refusal.
        QByteArray text;
        qint64 size;   // the file is extended to this size (zeros) when larger
        const char* message;
    } cases[] = {
        {"too large", sorvik + "\n# padding:", maxXifFileSize + 1, "larger than"},
        {"one NV name twice", head + "NV 0 nviValue input\nNV 1 nvivalue output\n", 0, "already that of NV 0"},
        {"control character", head + "NV 0 nvi\x02Value input\n", 0, "control character"},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        const QString xif = dir.filePath(QStringLiteral("refused.xif"));
        const QString xfb = dir.filePath(QStringLiteral("refused.XFB"));
        QFile f(xif);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.text);
        // Only the first case is extended, to one byte above the limit. A size of 0 leaves the
        // other texts as they were written.
        if (c.size > f.size()) {
            ASSERT_TRUE(f.resize(c.size));
        }
        f.close();
        const ConverterRun run = convert(xif, xfb);
        EXPECT_EQ(run.status, 1) << c.what << ": " << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(QLatin1String(c.message))) << c.what << ": " << run.errors.toStdString();
        EXPECT_FALSE(QFileInfo::exists(xfb)) << c.what;
    }
}

TEST(Xif32Bin, WrongArgumentCountIsAUsageError)
{
    QProcess p;
    // The input is given without an output, one argument short of the two that are needed.
    p.start(lnstest::builtProgram(QStringLiteral("XIF32BIN")), {fixture("KT-Sorvik.XIF")});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 2);
    EXPECT_TRUE(p.readAllStandardError().contains("usage"));
}

TEST(Xif32Bin, SetupInstallsTheConverterInTheRootsBin)
{
    lnstest::TempRoot root;
    QProcess setup;
    setup.start(lnstest::builtProgram(QStringLiteral("lns")), {QStringLiteral("setup")});
    ASSERT_TRUE(setup.waitForFinished(60000));
    ASSERT_EQ(setup.exitCode(), 0) << setup.readAllStandardError().constData();

    const QString installed = root.file(QStringLiteral("bin/XIF32BIN"));
    ASSERT_TRUE(QFileInfo(installed).isExecutable());
    QTemporaryDir dir;
    const QString xfb = dir.filePath(QStringLiteral("KT-Sorvik.XFB"));
    // The installed program is run here instead of the built one, which shows that it also works
    // from the root's bin folder.
    const ConverterRun run = convert(fixture("KT-Sorvik.XIF"), xfb, installed);
    EXPECT_EQ(run.status, 0) << run.errors.toStdString();
    EXPECT_TRUE(QFileInfo::exists(xfb));
}

} // namespace

TEST(Xif32Bin, TextFormProgramIdBeyondAsciiIsRefusedAndWritesNothing)
{
    // "ß" upper-cases to two letters: an .XFB written with it could never be imported.
    QTemporaryDir dir;
    const QString xif = dir.filePath(QStringLiteral("text.xif"));
    QFile f(xif);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The first field, 41, selects the text form, where each field is a character code and DF
    // stands for "ß". With 9C in front, as in the other tests, the fields would be taken as hex
    // digits.
    f.write("File: text.xif\nheader\nheader\n41:DF:42:43:44:45:46:47\nNV 0 nviRequest input\n");
    f.close();
    const QString xfb = dir.filePath(QStringLiteral("text.XFB"));
    const ConverterRun run = convert(xif, xfb);
    EXPECT_EQ(run.status, 1) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("line 4"))) << run.errors.toStdString();
    EXPECT_FALSE(QFileInfo::exists(xfb));
}
