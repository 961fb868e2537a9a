#include "common/AppTitle.h"
#include "common/Colors.h"
#include "common/FileDialog.h"
#include "common/Locale.h"
#include "common/MessageBox.h"
#include "common/Twips.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace lns;

TEST(MessageBoxSeam, UntitledBoxTakesTheApplicationTitle)
{
    setApplicationTitle("KT-Test");
    lnstest::ScriptedMessageBoxes boxes;
    // Only the first box gets a queued answer; the second has just an Ok button and is expected to
    // return Ok without one.
    boxes.answer(Answer::Retry);
    EXPECT_EQ(showMessage("Failed", Buttons::AbortRetryIgnore, Icon::Critical), Answer::Retry);
    EXPECT_EQ(showMessage("Done", Buttons::Ok, Icon::None, "Own title"), Answer::Ok);
    ASSERT_EQ(boxes.shown.size(), 2);
    EXPECT_EQ(boxes.shown[0].title, "KT-Test");
    EXPECT_EQ(boxes.shown[0].icon, Icon::Critical);
    EXPECT_EQ(boxes.shown[1].title, "Own title");
    beep();
    EXPECT_EQ(boxes.beeps(), 1);
}

TEST(MessageBoxSeam, SeamIsRestoredWhenTheScriptEnds)
{
    // Setting a seam returns the one it replaces, so the current seam is learned by setting null
    // and putting the result straight back.
    MessageBoxSeam* before = setMessageBoxSeam(nullptr);
    setMessageBoxSeam(before);
    {
        lnstest::ScriptedMessageBoxes boxes;
        // Installing the same object again returns it, which shows that its constructor had
        // already made it the current seam.
        EXPECT_EQ(setMessageBoxSeam(&boxes), &boxes);
    }
    EXPECT_EQ(setMessageBoxSeam(before), before);
}

TEST(FileDialogSeam, FilterListParsesIntoDescriptionsAndPatterns)
{
    const auto f = parseFileFilter("Konfigurations-Dateien (*.cfg)|*.cfg|Konfigurations-Dateien (*.txt)|*.txt|"
                                   "Konfiguartions-Dateien (*.rtf)|*.rtf");
    ASSERT_EQ(f.size(), 3);
    // The spelling matches the store's own filter list; the parser has to hand descriptions on
    // letter for letter.
    EXPECT_EQ(f[2].description, "Konfiguartions-Dateien (*.rtf)");
    EXPECT_EQ(f[1].patterns, QStringList{"*.txt"});
}

TEST(FileDialogSeam, PatternsMatchWithoutRegardToCase)
{
    const QStringList xif{"*.XIF"};
    EXPECT_TRUE(matchesFileFilter("device.xif", xif));
    EXPECT_TRUE(matchesFileFilter("DEVICE.XIF", xif));
    EXPECT_TRUE(matchesFileFilter("Device.Xif", xif));
    EXPECT_FALSE(matchesFileFilter("device.xfb", xif));
    // A pattern has to cover the whole name, so an ending after .xif rules the file out.
    EXPECT_FALSE(matchesFileFilter("device.xif.bak", xif));
}

TEST(FileDialogSeam, ScriptedAnswersAreRecorded)
{
    lnstest::ScriptedFileDialogs dialogs;
    dialogs.choose("/tmp/a.cfg").cancel();
    FileDialogRequest r;
    r.mode = FileDialogRequest::Mode::SaveAs;
    r.flags = FileDialogFlags::OverwritePrompt | FileDialogFlags::PathMustExist;
    EXPECT_EQ(askForFile(r), QString("/tmp/a.cfg"));
    EXPECT_EQ(askForFile(r), std::nullopt);
    ASSERT_EQ(dialogs.asked.size(), 2);
    // The two flags arrive combined in one number, 2048 + 2.
    EXPECT_EQ(dialogs.asked[0].flags, 2050);
}

TEST(LocaleSeam, OverrideReplacesTheSystemSettings)
{
    LocaleSettings us;
    us.measurement = QLocale::ImperialUSSystem;
    // A comma as decimal mark beside US measurement shows that the fields are taken as given, not
    // derived from one another.
    us.decimalMark = QLatin1Char(',');
    us.groupMark = QLatin1Char('.');
    setLocaleOverride(us);
    EXPECT_EQ(systemLocale().measurement, QLocale::ImperialUSSystem);
    EXPECT_EQ(systemLocale().decimalMark, QLatin1Char(','));
    // Clearing the override returns to the system settings, which must then supply a measurement
    // system themselves.
    setLocaleOverride(std::nullopt);
    EXPECT_TRUE(systemLocale().measurement.has_value());
}

TEST(Colors, PlainNumbersAreBgrAndSystemColoursComeFromThePalette)
{
    // In a BGR number red is the lowest byte, so 0x0000FF is pure red and 0x00FFFF is yellow.
    EXPECT_EQ(toQColor(Colors::Edited), QColor(255, 0, 0));
    EXPECT_EQ(toQColor(Colors::Warning), QColor(255, 255, 0));
    // Grey has three equal bytes, so this result is the same in either byte order.
    EXPECT_EQ(rgbNumber(240, 240, 240), 0xF0F0F0u);
    EXPECT_TRUE(isSystemColor(Colors::ButtonText));
    // The actual colour depends on the palette in use, so only its validity can be checked.
    EXPECT_TRUE(toQColor(Colors::ButtonText).isValid());
}

TEST(Twips, FifteenTwipsToThePixel)
{
    EXPECT_EQ(twipsToPixels(1440), 96);
    EXPECT_EQ(twipsToPixels(2910), 194);
    // Results round to the nearest pixel: 7 / 15 is about 0.47 and gives 0, 8 / 15 is about 0.53
    // and gives 1.
    EXPECT_EQ(twipsToPixels(7), 0);
    EXPECT_EQ(twipsToPixels(8), 1);
    EXPECT_EQ(twipsRect(120, 240, 1200, 285), QRect(8, 16, 80, 19));
}

namespace {

// HOME set to a fresh folder for the lifetime of the object.
class FreshHome {
public:
    FreshHome() : m_previous(qgetenv("HOME")) { qputenv("HOME", m_home.path().toLocal8Bit()); }
    // The destructor body runs before the members are destroyed, so HOME is switched back while
    // the temporary folder still exists.
    ~FreshHome() { qputenv("HOME", m_previous); }
    QString path() const { return m_home.path(); }

private:
    QTemporaryDir m_home;
    QByteArray m_previous;
};

QString proposedName(const QFileDialog& dialog)
{
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // The fallback text keeps a dialog without this field from passing the checks for an empty
    // name.
    return edit ? edit->text() : QStringLiteral("<no name field>");
}

} // namespace

TEST(FileDialog, EachFilterShowsItsDescriptionOnce)
{
    struct Case {
        const char* filter;
        QStringList shown;
    };
    // Patterns are added to a description only where it lacks them, as in the last case; "(*.CFG)"
    // already counts as naming *.cfg, whatever its case.
    const Case cases[] = {
        {"Konfigurations-Dateien (*.cfg)|*.cfg|Konfigurations-Dateien (*.txt)|*.txt",
         {"Konfigurations-Dateien (*.cfg)", "Konfigurations-Dateien (*.txt)"}},
        {"External Interface Files (*.XIF)|*.XIF", {"External Interface Files (*.XIF)"}},
        {"Konfigurations-Dateien (*.CFG)|*.cfg", {"Konfigurations-Dateien (*.CFG)"}},
        {"All Files (*.*)|*.*", {"All Files (*.*)"}},
        {"Interface files|*.xif;*.xfb", {"Interface files (*.xif *.xfb)"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dialogNameFilters(QString::fromLatin1(c.filter)).join(" | ").toStdString(),
                  c.shown.join(" | ").toStdString());
}

TEST(FileDialog, WithoutItsFolderTheDialogOpensAtHomeAndProposesNoName)
{
    FreshHome home;
    // The fresh home has no Documents folder yet, so the lookup falls back to the home folder
    // itself.
    EXPECT_EQ(documentsFolder(), QDir::homePath()) << "no documents folder";
    FileDialogRequest r;
    r.mode = FileDialogRequest::Mode::SaveAs;
    r.filter = QStringLiteral("Konfigurations-Dateien (*.cfg)|*.cfg");
    r.defaultExt = QStringLiteral("cfg");
    r.initialFolder = QDir(home.path()).filePath(QStringLiteral("Documents"));
    QFileDialog dialog;
    prepareFileDialog(dialog, r);
    // The requested folder does not exist, so the dialog opens at home, and the folder's name must
    // not end up in the name field as a proposed file.
    EXPECT_EQ(dialog.directory().absolutePath(), QDir(home.path()).absolutePath());
    EXPECT_EQ(proposedName(dialog), QString());

    // Once the folder exists, the same request is honoured; a second dialog is used so that
    // nothing carries over from the first.
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Documents")));
    EXPECT_EQ(QDir(documentsFolder()).absolutePath(), QDir(r.initialFolder).absolutePath());
    QFileDialog inDocuments;
    prepareFileDialog(inDocuments, r);
    EXPECT_EQ(inDocuments.directory().absolutePath(), QDir(r.initialFolder).absolutePath());
    EXPECT_EQ(proposedName(inDocuments), QString());
}

TEST(FileDialog, TheFilterListsFilesWithoutRegardToCase)
{
    QTemporaryDir folder;
    for (const char* name : {"UPPER.CFG", "lower.cfg", "Mixed.Cfg", "other.txt"}) {
        QFile f(QDir(folder.path()).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    FileDialogRequest r;
    r.filter = QStringLiteral("Konfigurations-Dateien (*.cfg)|*.cfg|Konfigurations-Dateien (*.txt)|*.txt");
    r.initialFolder = folder.path();
    QFileDialog dialog;
    prepareFileDialog(dialog, r);
    auto* model = dialog.findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    // The model lists the folder from a thread of its own and takes its
    // findings in through the event loop.
    const auto listed = [&] {
        QStringList names;
        const QModelIndex root = model->index(folder.path());
        for (int row = 0; row < model->rowCount(root); ++row)
            names << model->index(row, 0, root).data().toString();
        // QString sorting goes by character code, which puts capitals before small letters and
        // gives the expected order Mixed, UPPER, lower.
        names.sort();
        return names.join(' ').toStdString();
    };
    QDeadlineTimer deadline(10000);
    // Polls every 20 ms for at most ten seconds and stops as soon as the list is right. other.txt
    // is left out because the first filter is the one in force.
    while (listed() != "Mixed.Cfg UPPER.CFG lower.cfg" && !deadline.hasExpired())
        QTest::qWait(20);
    // Comparing once more after the loop makes a timeout fail with the names that were actually
    // listed.
    EXPECT_EQ(listed(), "Mixed.Cfg UPPER.CFG lower.cfg");
}
