// The real message box and file dialog, answered from the environment: each
// is shown, then closed through Qt with the next answer of the file, and
// recorded.
#include "common/FileDialog.h"
#include "common/MessageBox.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs lns::showMessage and lns::askForFile against scripted answers, using two files in a
// temporary folder that the fixture names in environment variables. A test writes its answers to
// one file and raises a dialog, which takes the first line from it. The other file receives a
// tab-separated record of what was shown, and the tests compare it along with the returned value.
// Both variables must be set before the first dialog of a test.
class DialogAnswers : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        qputenv("LNS_DIALOG_ANSWERS", answersFile().toLocal8Bit());
        qputenv("LNS_DIALOGS_SHOWN", dir.filePath("shown").toLocal8Bit());
    }
    void TearDown() override
    {
        // The environment belongs to the whole process, so a later test would otherwise inherit
        // paths into a folder that is deleted with the fixture.
        qunsetenv("LNS_DIALOG_ANSWERS");
        qunsetenv("LNS_DIALOGS_SHOWN");
    }

    QString answersFile() const { return dir.filePath("answers"); }
    void answer(const QByteArray& lines)
    {
        // Truncating drops whatever an earlier case left over. The file is closed when f goes out
        // of scope, so the lines are on disk before the dialog looks for them.
        QFile f(answersFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(lines);
    }
    QByteArray read(const QString& name) const
    {
        QFile f(dir.filePath(name));
        // A file that is absent reads like an empty one, so an empty result does not tell the two
        // apart.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

TEST_F(DialogAnswers, AMessageBoxTakesTheNextAnswer)
{
    using lns::Answer;
    using lns::Buttons;
    const struct {
        QByteArray answers;
        Buttons buttons;
        Answer expected;
    } cases[] = {
        {"Ignore\n", Buttons::AbortRetryIgnore, Answer::Ignore},
        {"Retry\n", Buttons::AbortRetryIgnore, Answer::Retry},
        {"No\n", Buttons::YesNo, Answer::No},
        {"Yes\n", Buttons::YesNo, Answer::Yes},
        {"Ok\n", Buttons::Ok, Answer::Ok},
        {"close\n", Buttons::YesNo, Answer::No},               // its close box
        {"close\n", Buttons::OkCancel, Answer::Cancel},
        {"", Buttons::YesNo, Answer::No},                      // no answer left: closed
        {"Retry\n", Buttons::YesNo, Answer::No},               // no such button: closed
    };
    for (const auto& c : cases) {
        answer(c.answers);
        // The record is compared whole, so it must hold this case alone.
        QFile::remove(dir.filePath("shown"));
        EXPECT_EQ(lns::showMessage("Line one\r\nline two", c.buttons, lns::Icon::Critical, "Title"), c.expected)
            << c.answers.constData();
        // The CR LF of the text is recorded as a backslash and n, which keeps a box on one line.
        // The last field is the scripted word, not the result: "Retry" on a Yes/No box is recorded
        // as Retry although No is returned.
        EXPECT_EQ(read("shown"), "box\tTitle\tLine one\\nline two\t" + c.answers.trimmed() + "\n");
    }
}

TEST_F(DialogAnswers, AnswersAreTakenInTurnAndKeptForTheNextDialog)
{
    answer("Abort\nYes\n");
    EXPECT_EQ(lns::showMessage("first", lns::Buttons::AbortRetryIgnore), lns::Answer::Abort);
    EXPECT_EQ(read("answers"), "Yes\n");
    EXPECT_EQ(lns::showMessage("second", lns::Buttons::YesNo), lns::Answer::Yes);
    EXPECT_EQ(read("answers"), "");
}

TEST_F(DialogAnswers, AFileDialogIsChosenInOrCancelled)
{
    QFile existing(dir.filePath("device.xif"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    lns::FileDialogRequest request;
    request.title = "Pick";
    request.filter = "External Interface Files (*.XIF)|*.XIF";
    // This flag is why the missing.xif case below ends without a choice.
    request.flags = lns::FileDialogFlags::FileMustExist;
    request.initialFolder = dir.path();
    const struct {
        QByteArray answer;
        std::optional<QString> chosen;
    } cases[] = {
        {"choose " + existing.fileName().toUtf8(), existing.fileName()},
        {"cancel", std::nullopt},
        {"close", std::nullopt},
        {"choose " + dir.filePath("missing.xif").toUtf8(), std::nullopt},   // not there: closed
    };
    for (const auto& c : cases) {
        answer(c.answer + "\n");
        QFile::remove(dir.filePath("shown"));
        EXPECT_EQ(lns::askForFile(request), c.chosen) << c.answer.constData();
        EXPECT_EQ(read("shown"), "file\tPick\t" + c.answer + "\n");
    }
}

} // namespace
