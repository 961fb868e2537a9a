/*
 * Checks the log widget from the outside: lines go in through its setters and come back from its
 * line list, from the plain-text view found as its child, and from the files it saves. The line
 * list takes a line at once, while a Batch holds the view back until the outermost Batch ends or
 * an error line comes. File dialogs and message boxes are answered by scripted objects, which are
 * set up before the save call and record what was asked. The view tests compare text, blocks,
 * colour and layout with the logged lines.
 */
#include "platform/controls/EchLog.h"
#include "support/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

using namespace lns;

namespace {

// Gives a marker text for a file that cannot be opened, so a missing file and an empty one compare
// differently.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// One Apply's lines: `count` settings written, numbered from `from`.
void addBatch(EchLog& log, int from, int count)
{
    // The batch needs a name: it then lives until the function returns, and the view takes the
    // whole run of lines at that point. An unnamed temporary would end before the first line is
    // logged.
    const EchLog::Batch batch(&log);
    for (int i = from; i < from + count; ++i)
        log.setLogCommand(QStringLiteral("UCPTTempSetpoint[%1] = +21.5").arg(i));
}

TEST(EchLog, CommandAndErrorLinesAppendInOrder)
{
    EchLog log;
    // setProperty returns true just for a property the class declares. For an unknown name it
    // stores a dynamic property and returns false, so a renamed property stops the test here.
    ASSERT_TRUE(log.setProperty("LogCommand", QStringLiteral("SCPTmaxSendTime = +60.0")));
    ASSERT_TRUE(log.setProperty("LogError", QStringLiteral("Nv update error: nvoTemp_1")));
    // The CR LF splits this text into two error lines, so the four calls give five lines and the
    // last command stands at index 4.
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

    // Called by name through the meta-object, which works only while Clear is a slot or otherwise
    // invokable; a direct call would not notice if that were lost.
    ASSERT_TRUE(QMetaObject::invokeMethod(&log, "Clear"));
    EXPECT_TRUE(log.texts().isEmpty());
    EXPECT_TRUE(view->toPlainText().isEmpty());
}

TEST(EchLog, SaveAsAsksOnceThenSaveWritesTheSameFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("device.log"));
    lnstest::ScriptedFileDialogs dialogs;
    dialogs.choose(path);
    EchLog log;
    log.setLogCommand(QStringLiteral("UCPTTempMax = +100.0"));

    bool saved = false;
    // The type in Q_RETURN_ARG has to match the method's declared return type, or the call fails
    // and saved stays false.
    ASSERT_TRUE(QMetaObject::invokeMethod(&log, "SaveAsLog", Q_RETURN_ARG(bool, saved)));
    EXPECT_TRUE(saved);
    EXPECT_EQ(contents(path), QByteArray("UCPTTempMax = +100.0\n"));
    ASSERT_EQ(dialogs.asked.size(), 1);
    EXPECT_EQ(dialogs.asked[0].mode, FileDialogRequest::Mode::SaveAs);
    EXPECT_TRUE(dialogs.asked[0].flags & FileDialogFlags::OverwritePrompt);
    EXPECT_EQ(dialogs.asked[0].initialFolder, documentsFolder());

    // The path chosen before is kept, so this save asks nothing and the count of requests stays at
    // 1.
    log.setLogError(QStringLiteral("Nv update error: nvoLow_8"));
    EXPECT_TRUE(log.SaveLog());
    EXPECT_EQ(dialogs.asked.size(), 1);
    EXPECT_EQ(contents(path), QByteArray("UCPTTempMax = +100.0\nNv update error: nvoLow_8\n"));
    // A shorter log replaces the file whole, and no temporary file stays behind.
    log.Clear();
    // Two bytes now replace two longer lines, so any tail of the old content would show. Clear
    // drops the lines but not the file name: the save still goes to the same path.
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
    EXPECT_FALSE(log.SaveLog());
    EXPECT_EQ(dialogs.asked.size(), 1);
    // Cancelling is the user's choice, not a failure: SaveLog returns false, but no message box
    // comes up and the log stays without a file name.
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_TRUE(log.fileName().isEmpty());
}

TEST(EchLog, FailedSaveIsReportedAndKeepsTheOldFileName)
{
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.log"));
    // A regular file stands where the bad path needs a folder, so opening that path fails whatever
    // rights the test runs with.
    QFile blocker(dir.filePath(QStringLiteral("not-a-folder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString bad = dir.filePath(QStringLiteral("not-a-folder/device.log"));

    lnstest::ScriptedFileDialogs dialogs;
    // The answers are used in this order: the first SaveAsLog gets the good path, the second the
    // bad one.
    dialogs.choose(good).choose(bad);
    lnstest::ScriptedMessageBoxes boxes;
    EchLog log;
    log.setLogCommand(QStringLiteral("line"));
    ASSERT_TRUE(log.SaveAsLog());
    EXPECT_FALSE(log.SaveAsLog());
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].icon, Icon::Critical);
    EXPECT_TRUE(boxes.shown[0].text.contains(bad));
    // The name changes only with a save that succeeds, so a later SaveLog would still go to the
    // good file.
    EXPECT_EQ(log.fileName(), good);
    EXPECT_EQ(contents(good), QByteArray("line\n"));
}

} // namespace

TEST(EchLog, ABatchShowsItsLinesAtItsEndAndAnErrorAtOnce)
{
    EchLog log;
    const auto* view = log.findChild<QPlainTextEdit*>();
    ASSERT_NE(view, nullptr);
    QStringList added;
    // The signal comes once per line, not once per call: the two-line error below adds two
    // entries, which is why this list equals texts() at the end.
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
        // The inner batch has ended here, but the outer one still holds the view back; batches
        // nest, and the end of an inner one shows nothing.
        EXPECT_EQ(view->toPlainText(), QStringLiteral("before"));
        // An error shows at once, with the lines before it.
        log.setLogError(QStringLiteral("Error updating UCPTHyst\r\nThe device does not answer"));
        EXPECT_EQ(view->toPlainText(), log.texts().join(QLatin1Char('\n')));
        log.setLogCommand(QStringLiteral("UCPTHyst = +0.5"));
        // The error brought the view up to date without ending the batch, so the command after it
        // is held back again.
        EXPECT_NE(view->toPlainText(), log.texts().join(QLatin1Char('\n')));
    }
    EXPECT_EQ(view->toPlainText(), log.texts().join(QLatin1Char('\n')));
    EXPECT_EQ(log.texts(), added);
    // Three commands take indexes 0 to 2, the split error 3 and 4, and the last command 5.
    EXPECT_EQ(log.lines()[3].kind, EchLog::LineKind::Error);
    EXPECT_EQ(log.lines()[5].kind, EchLog::LineKind::Command);
    // Cleared in a batch, the view shows only what came after.
    {
        const EchLog::Batch batch(&log);
        log.Clear();
        log.setLogCommand(QStringLiteral("after"));
    }
    EXPECT_EQ(view->toPlainText(), QStringLiteral("after"));
}

// The view's lines as shown, with their colour.
TEST(EchLog, TheViewShowsEveryLineAsLoggedErrorsInRed)
{
    struct Case {
        const char* name;
        QList<EchLog::Line> lines;
    };
    const EchLog::LineKind C = EchLog::LineKind::Command, E = EchLog::LineKind::Error;
    const QList<Case> cases = {
        {"commands and errors in runs", {{C, "a = 1"}, {C, "b = 2"}, {E, "Error updating b"}, {E, "No answer"}, {C, "c = 3"}}},
        {"an error first", {{E, "Error updating a"}, {C, "b = 2"}}},
        {"blank lines first and between", {{C, ""}, {C, ""}, {E, "Error updating a"}, {C, ""}, {C, "b = 2"}}},
        {"markup and a tab", {{C, "<b>UCPTHyst</b> = +0.5"}, {E, "x\t&amp;"}}},
    };
    // In one batch, and each line shown as it comes.
    for (const bool batched : {true, false})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (batched ? ", batched" : ", line by line"));
            EchLog log;
            const auto* view = log.findChild<QPlainTextEdit*>();
            ASSERT_NE(view, nullptr);
            {
                // An optional lets the batch exist for one of the two passes only. It ends with
                // this block, so the view is complete before the checks below.
                std::optional<EchLog::Batch> batch;
                if (batched)
                    batch.emplace(&log);
                for (const EchLog::Line& line : c.lines) {
                    if (line.kind == E)
                        log.setLogError(line.text);
                    else
                        log.setLogCommand(line.text);
                }
            }
            EXPECT_EQ(view->toPlainText(), log.texts().join(QLatin1Char('\n')));
            // One block per line, blank ones included. An empty document already has one block, so
            // a blank first line is easily lost: the third case must give 5 blocks, not 4.
            ASSERT_EQ(view->document()->blockCount(), c.lines.size());
            for (int i = 0; i < c.lines.size(); ++i) {
                const QTextBlock block = view->document()->findBlockByNumber(i);
                EXPECT_EQ(block.text(), c.lines[i].text) << i;
                // An empty block has no fragment, so there is no character format to read a colour
                // from.
                if (block.text().isEmpty())
                    continue;
                const bool red = block.begin().fragment().charFormat().foreground().color() == QColor(Qt::red);
                EXPECT_EQ(red, c.lines[i].kind == E) << i;
            }
        }
}

// A long log on screen: each batch scrolls to its last line and lays out no
// more lines than the view shows, whatever came before.
TEST(EchLog, ABatchScrollsToItsLastLineLayingOutOnlyTheLinesShown)
{
    EchLog log;
    log.resize(400, 160);
    log.show();
    auto* view = log.findChild<QPlainTextEdit*>();
    ASSERT_NE(view, nullptr);
    // The whole lines that fit, plus one for a line cut off at the edge: a viewport 150 high with
    // a spacing of 17 gives 8 + 1 = 9.
    const int shown = view->viewport()->height() / view->fontMetrics().lineSpacing() + 1;
    int added = 0;
    for (int round = 0; round < 3; ++round) {
        addBatch(log, added, 300);
        added += 300;
        // Painting happens here, and with it the layout of the lines on screen that is counted
        // below.
        QCoreApplication::processEvents();

        QTextDocument* document = view->document();
        EXPECT_EQ(document->blockCount(), added);
        int laidOut = 0;
        // Counts this round's 300 blocks; a block that has not been laid out yet has a line count
        // of 0.
        for (int i = added - 300; i < added; ++i)
            laidOut += document->findBlockByNumber(i).layout()->lineCount() > 0;
        EXPECT_LE(laidOut, shown) << "round " << round;
        // The last line is on screen, the cursor after it.
        EXPECT_TRUE(view->viewport()->rect().contains(view->cursorRect())) << "round " << round;
        // characterCount includes the separator that ends the last block, so the last cursor
        // position is one less: a document holding "ab" counts 3 and ends at position 2.
        EXPECT_EQ(view->textCursor().position(), document->characterCount() - 1);
        EXPECT_FALSE(view->textCursor().hasSelection());
    }
    // A selection the user made goes when lines come.
    QTextCursor selection(view->document());
    // A new cursor stands at position 0, so this selects the first line, far from where the next
    // line is added.
    selection.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
    view->setTextCursor(selection);
    addBatch(log, added, 1);
    EXPECT_FALSE(view->textCursor().hasSelection());
    EXPECT_EQ(view->textCursor().position(), view->document()->characterCount() - 1);
    EXPECT_TRUE(view->viewport()->rect().contains(view->cursorRect()));

    // Filled while hidden (behind another tab), it shows its last line once
    // shown.
    EchLog hidden;
    hidden.resize(400, 160);
    addBatch(hidden, 0, 300);
    hidden.show();
    QCoreApplication::processEvents();
    const auto* hiddenView = hidden.findChild<QPlainTextEdit*>();
    EXPECT_TRUE(hiddenView->viewport()->rect().contains(hiddenView->cursorRect()));
    // At the foot of the view, a screenful of lines above it.
    EXPECT_GT(hiddenView->cursorRect().top(), hiddenView->viewport()->height() / 2);
}
