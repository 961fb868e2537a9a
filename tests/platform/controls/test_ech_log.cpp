/*
 * Tests the log control, which collects command and error lines, shows them in a read-only text
 * view and saves them to a file. Lines arrive through named properties or through the setters, and
 * both ways feed the same list. A save asks for a file name only when there is none yet, and
 * scripted dialogs and message boxes stand in for the user. A batch delays the view but not the
 * list or the lineAdded signal.
 */
#include "platform/controls/EchLog.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lns;

namespace {

// The marker text tells a file that can't be opened from one that is merely empty.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

TEST(EchLog, CommandAndErrorLinesAppendInOrder)
{
    EchLog log;
    // setProperty returns true only for a declared property, so the assertion also proves that the
    // name exists.
    ASSERT_TRUE(log.setProperty("LogCommand", QStringLiteral("SCPTmaxSendTime = +60.0")));
    ASSERT_TRUE(log.setProperty("LogError", QStringLiteral("Nv update error: nvoTemp_1")));
    // The line break splits this message into two log lines, which is why five lines are expected
    // from four calls.
    log.setLogError(QStringLiteral("Error updating UCPTHyst\r\nThe device does not answer"));
    log.setLogCommand(QStringLiteral("<b>UCPTHyst</b> = +0.5"));

    EXPECT_EQ(log.texts(), (QStringList{QStringLiteral("SCPTmaxSendTime = +60.0"), QStringLiteral("Nv update error: nvoTemp_1"),
                                        QStringLiteral("Error updating UCPTHyst"), QStringLiteral("The device does not answer"),
                                        QStringLiteral("<b>UCPTHyst</b> = +0.5")}));
    EXPECT_EQ(log.lines()[1].kind, EchLog::LineKind::Error);
    EXPECT_EQ(log.lines()[4].kind, EchLog::LineKind::Command);
    EXPECT_EQ(log.property("LogCommand").toString(), QStringLiteral("<b>UCPTHyst</b> = +0.5"));
    // Shown as plain text, markup included.
    const auto* view = log.findChild<QPlainTextEdit*>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isReadOnly());
    EXPECT_EQ(view->toPlainText(), log.texts().join(QLatin1Char('\n')));

    ASSERT_TRUE(QMetaObject::invokeMethod(&log, "Clear"));
    EXPECT_TRUE(log.texts().isEmpty());
    EXPECT_TRUE(view->toPlainText().isEmpty());
}

TEST(EchLog, SaveAsAsksOnceThenSaveWritesTheSameFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("device.log"));
    lnstest::ScriptedFileDialogs dialogs;
    // Only one answer is scripted. The later saves must go to the chosen path without asking, so
    // the count of dialogs stays at 1.
    dialogs.choose(path);
    EchLog log;
    log.setLogCommand(QStringLiteral("UCPTTempMax = +100.0"));

    bool saved = false;
    // The return value of invokeMethod tells only that the method was found and called; whether
    // the log was saved arrives in saved.
    ASSERT_TRUE(QMetaObject::invokeMethod(&log, "SaveAsLog", Q_RETURN_ARG(bool, saved)));
    EXPECT_TRUE(saved);
    EXPECT_EQ(contents(path), QByteArray("UCPTTempMax = +100.0\n"));
    ASSERT_EQ(dialogs.asked.size(), 1);
    EXPECT_EQ(dialogs.asked[0].mode, FileDialogRequest::Mode::SaveAs);
    EXPECT_TRUE(dialogs.asked[0].flags & FileDialogFlags::OverwritePrompt);
    EXPECT_EQ(dialogs.asked[0].initialFolder, documentsFolder());

    log.setLogError(QStringLiteral("Nv update error: nvoLow_8"));
    EXPECT_TRUE(log.SaveLog());
    EXPECT_EQ(dialogs.asked.size(), 1);
    EXPECT_EQ(contents(path), QByteArray("UCPTTempMax = +100.0\nNv update error: nvoLow_8\n"));
    // A shorter log replaces the file whole, and no temporary file stays behind.
    log.Clear();
    log.setLogCommand(QStringLiteral("x"));
    EXPECT_TRUE(log.SaveLog());
    EXPECT_EQ(contents(path), QByteArray("x\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("device.log")});
}

TEST(EchLog, SaveWithoutFileAsksAndCancelWritesNothing)
{
    lnstest::ScriptedFileDialogs dialogs;
    dialogs.cancel();
    lnstest::ScriptedMessageBoxes boxes;
    EchLog log;
    log.setLogCommand(QStringLiteral("line"));
    // Cancelling makes the save return false like a failure, but it is the user's choice, so no
    // message box appears and no file name is kept.
    EXPECT_FALSE(log.SaveLog());
    EXPECT_EQ(dialogs.asked.size(), 1);
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_TRUE(log.fileName().isEmpty());
}

TEST(EchLog, FailedSaveIsReportedAndKeepsTheOldFileName)
{
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.log"));
    // A regular file takes the place of a folder, so a path below it can't be created, whatever
    // rights the test runs with.
    QFile blocker(dir.filePath(QStringLiteral("not-a-folder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString bad = dir.filePath(QStringLiteral("not-a-folder/device.log"));

    lnstest::ScriptedFileDialogs dialogs;
    // The answers are used in this order: the first save succeeds with good, the second fails with
    // bad.
    dialogs.choose(good).choose(bad);
    lnstest::ScriptedMessageBoxes boxes;
    EchLog log;
    log.setLogCommand(QStringLiteral("line"));
    ASSERT_TRUE(log.SaveAsLog());
    EXPECT_FALSE(log.SaveAsLog());
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].icon, Icon::Critical);
    EXPECT_TRUE(boxes.shown[0].text.contains(bad));
    // The name changes only after a successful save, so a later SaveLog would still go to the good
    // file.
    EXPECT_EQ(log.fileName(), good);
    EXPECT_EQ(contents(good), QByteArray("line\n"));
}

} // namespace

// Batches nest, and the view catches up when the outermost one ends. An error brings the view up
// to date in between but does not end the batch: the command after it is held back again. The list
// and the signal don't wait for either.
TEST(EchLog, ABatchShowsItsLinesAtItsEndAndAnErrorAtOnce)
{
    EchLog log;
    const auto* view = log.findChild<QPlainTextEdit*>();
    ASSERT_NE(view, nullptr);
    QStringList added;
    // Collects each line as it is signalled, to compare number and order with texts() later.
    QObject::connect(&log, &EchLog::lineAdded, [&added](const QString& line) { added << line; });
    log.setLogCommand(QStringLiteral("before"));
    {
        const EchLog::Batch outer(&log);
        log.setLogCommand(QStringLiteral("UCPTTempMax = +100.0"));
        {
            const EchLog::Batch inner(&log);
            log.setLogCommand(QStringLiteral("UCPTTempMin = -20.0"));
        }
        // The lines are there at once; the view takes them when the last batch ends.
        EXPECT_EQ(log.texts().size(), 3);
        EXPECT_EQ(added.size(), 3);
        EXPECT_EQ(view->toPlainText(), QStringLiteral("before"));
        // An error shows at once, with the lines before it.
        log.setLogError(QStringLiteral("Error updating UCPTHyst\r\nThe device does not answer"));
        EXPECT_EQ(view->toPlainText(), log.texts().join(QLatin1Char('\n')));
        log.setLogCommand(QStringLiteral("UCPTHyst = +0.5"));
        EXPECT_NE(view->toPlainText(), log.texts().join(QLatin1Char('\n')));
    }
    EXPECT_EQ(view->toPlainText(), log.texts().join(QLatin1Char('\n')));
    EXPECT_EQ(log.texts(), added);
    // The positions follow from the calls: 0 is "before", 1 and 2 are the two limits, 3 and 4 come
    // from the two-line error, and 5 is the last command.
    EXPECT_EQ(log.lines()[3].kind, EchLog::LineKind::Error);
    EXPECT_EQ(log.lines()[5].kind, EchLog::LineKind::Command);
    // Cleared in a batch, the view shows only what came after.
    {
        const EchLog::Batch batch(&log);
        // Clearing inside a batch must also drop "before" and the other lines the view still
        // shows, or they would stand above "after" at the end.
        log.Clear();
        log.setLogCommand(QStringLiteral("after"));
    }
    EXPECT_EQ(view->toPlainText(), QStringLiteral("after"));
}
