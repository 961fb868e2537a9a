// A save replaces its file whole and clears the temporary files that killed
// saves left beside it, and nothing else.
#include "store/ConfigFile.h"
#include "store/SaveFile.h"
#include "support/TempRoot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cstdint>
#include <gtest/gtest.h>

using namespace pelmark;

namespace {

QByteArray bytesOf(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << file.toStdString();
    f.write(bytes);
}

// The id of a process that has ended.
qint64 endedProcess()
{
    QProcess p;
    p.start(QStringLiteral("true"), {});
    EXPECT_TRUE(p.waitForStarted());
    const qint64 pid = p.processId();
    EXPECT_TRUE(p.waitForFinished());
    return pid;
}

// The temporary file of a save of `target` by process `pid` of `host`
// (this host when empty).
QString saveFileOf(const QString& target, qint64 pid, const QString& host = {})
{
    QString name = QFileInfo(saveFilePath(target)).fileName();
    const qsizetype tilde = name.lastIndexOf(u'~');
    const qsizetype at = name.indexOf(u'@', tilde);
    const qsizetype suffix = name.lastIndexOf(QLatin1String(".pelmark-save"));
    if (!host.isEmpty())
        name.replace(at + 1, suffix - at - 1, host);
    name.replace(tilde + 1, at - tilde - 1, QString::number(pid));
    return QFileInfo(target).dir().filePath(name);
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

TEST(SaveFile, TheTemporaryFileSaysWhoseItIs)
{
    const QString path = saveFilePath(QStringLiteral("/some/folder/device.cfg"));
    EXPECT_TRUE(path.startsWith(QStringLiteral("/some/folder/.device.cfg~")));
    EXPECT_TRUE(path.contains(QStringLiteral("~%1@").arg(QCoreApplication::applicationPid())));
    EXPECT_TRUE(path.endsWith(QStringLiteral(".pelmark-save")));
}

// Planted files: those of a killed save on this host go, whatever file of
// the folder they were saving; everything else stays.
TEST(SaveFile, ASaveRemovesOnlyStaleTemporaryFilesOfItsOwnKind)
{
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("device.cfg"));
    writeBytes(target, "old");
    const qint64 ended = endedProcess();

    struct Planted {
        const char* what;
        QString path;
        bool removed;
    };
    const Planted planted[] = {
        {"a killed save of this file", saveFileOf(target, ended), true},
        {"a killed save of another file of the folder", saveFileOf(folder.filePath("other.cfg"), ended), true},
        {"a save of a process still running", saveFileOf(target, 1), false},
        {"a save on another host", saveFileOf(target, ended, QStringLiteral("elsewhere.example")), false},
        {"a user's backup", folder.filePath("device.cfg.backup"), false},
        {"what another program's save leaves", folder.filePath("device.cfg.AbCdEf"), false},
        {"an editor's swap file", folder.filePath(".device.cfg.swp"), false},
        {"a name that only ends like ours", folder.filePath("notes.pelmark-save"), false},
        {"a pid that is no number", folder.filePath(".device.cfg~12x@host.pelmark-save"), false},
    };
    for (const Planted& p : planted)
        writeBytes(p.path, "stale");
    // A folder and a link under a stale file's name are no files of ours.
    const QString folderNamed = saveFileOf(folder.filePath("dir.cfg"), ended);
    ASSERT_TRUE(QDir().mkdir(folderNamed));
    const QString linkNamed = saveFileOf(folder.filePath("link.cfg"), ended);
    ASSERT_TRUE(QFile::link(folder.filePath("device.cfg.backup"), linkNamed));

    ASSERT_TRUE(writeConfigFile(target, "new"));
    EXPECT_EQ(bytesOf(target), "new");
    for (const Planted& p : planted)
        EXPECT_EQ(QFileInfo::exists(p.path), !p.removed) << p.what;
    EXPECT_TRUE(QFileInfo(folderNamed).isDir());
    EXPECT_TRUE(QFileInfo(linkNamed).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(saveFilePath(target))) << "the save's own temporary file is renamed";
}

TEST(SaveFile, ALinkKeepsPointingAtTheFileItNames)
{
    QTemporaryDir folder;
    const QString real = folder.filePath("real.cfg");
    const QString link = folder.filePath("link.cfg");
    writeBytes(real, "old");
    ASSERT_TRUE(QFile::link(real, link));
    ASSERT_TRUE(writeConfigFile(link, "new"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(bytesOf(real), "new");
}

TEST(SaveFile, TheReplacedFileKeepsItsPermissions)
{
    QTemporaryDir folder;
    const QString target = folder.filePath("device.cfg");
    writeBytes(target, "old");
    const auto perms = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(target, perms));
    ASSERT_TRUE(writeConfigFile(target, "new"));
    EXPECT_EQ(QFile::permissions(target) & 0xF0FF, perms & 0xF0FF);  // owner, group, others
}

// Kill trials: a program saving a large file again and again is killed at
// spread-out moments. The file is whole each time, and the next save leaves
// nothing of the killed one beside it.
TEST(SaveFile, AfterASaveIsKilledTheNextSaveLeavesOnlyTheFile)
{
    QTemporaryDir folder;
    const QString target = folder.filePath("large.cfg");
    constexpr int Size = 900 * 1024;
    constexpr int Kills = 30;
    int leftBehind = 0;
    for (int round = 0; round < Kills; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round));
        QProcess saver;
        saver.start(lnstest::builtProgram(QStringLiteral("store_save_loop")), {target, QString::number(Size)});
        ASSERT_TRUE(saver.waitForReadyRead(30000)) << saver.readAllStandardError().toStdString();
        // From at once to some dozen saves later.
        QThread::usleep(std::uint64_t(round % 10) * 1500 + std::uint64_t(round / 10) * 300);
        saver.kill();
        ASSERT_TRUE(saver.waitForFinished(30000));

        EXPECT_EQ(bytesOf(target), QByteArray(Size, 'x')) << "the file is whole";
        QStringList files = filesIn(folder.path());
        files.removeOne(QStringLiteral("large.cfg"));
        EXPECT_LE(files.size(), 1) << files.join(' ').toStdString();
        leftBehind += int(files.size());

        ASSERT_TRUE(writeConfigFile(target, "after"));
        EXPECT_EQ(filesIn(folder.path()), QStringList{QStringLiteral("large.cfg")});
        EXPECT_EQ(bytesOf(target), "after");
    }
    RecordProperty("KilledSavesThatLeftATemporaryFile", leftBehind);
}
