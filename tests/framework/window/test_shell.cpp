// The window's shell: menu, Exit, close box, the end of the process, the
// store controls with Import Tab / Export Tab and the SetDevice answer.
#include "WindowFixture.h"

#include "common/FileDialog.h"
#include "common/Twips.h"
#include "framework/window/Binding.h"
#include "store/XPrinter.h"
#include "support/FakeTable.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

using lns::Answer;
using lnstest::testProfileHooks;

// Nothing is configured in advance: the tests about menus and closing work on a window without a
// device, and the others call configure() themselves.
class ShellTest : public lnstest::WindowFixture {
protected:
    // 1 gives the first store and any other number the second. The result is null if the window
    // has no such store.
    pelmark::XPrinter* store(int n)
    {
        return qobject_cast<pelmark::XPrinter*>(n == 1 ? window().XPrinter1() : window().XPrinter2());
    }
};

TEST_F(ShellTest, TheMenuHasItsCaptionsAndShortcuts)
{
    const QList<QAction*> top = window().menuBar()->actions();
    ASSERT_EQ(top.size(), 1);
    EXPECT_EQ(top[0]->text(), QStringLiteral("&Device"));
    QStringList entries;
    // Flattens the menu to one string for each entry: a separator becomes "-", and the texts of a
    // submenu follow their parent after a blank, as in "&Monitor &Enabled &Disabled".
    for (QAction* a : top[0]->menu()->actions()) {
        QString entry = a->isSeparator() ? QStringLiteral("-") : a->text();
        if (a->menu())
            for (QAction* sub : a->menu()->actions())
                entry += QLatin1Char(' ') + sub->text();
        entries << entry;
    }
    EXPECT_EQ(entries, (QStringList{"Clear Log", "&Save Log", "Save Log &As...", "-", "&Monitor &Enabled &Disabled",
                                    "-", "D&isplay mode &Metric &US", "-", "E&xit"}));
    EXPECT_EQ(window().mnuSaveLog()->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(window().Command1()->text(), QStringLiteral("Write File"));
    EXPECT_EQ(window().Command2()->text(), QStringLiteral("Read File"));
    EXPECT_EQ(window().cmdApply()->text(), QStringLiteral("&Apply"));
    EXPECT_EQ(window().cmdCancel()->text(), QStringLiteral("&Cancel"));
    EXPECT_EQ(window().tabData()->TabCaption(1), QStringLiteral("Channel"));
}

TEST_F(ShellTest, PagesArePlacedInTwipsFromTheTabControlsCorner)
{
    QWidget* box = qobject_cast<QWidget*>(window().control(QStringLiteral("txtCp"), 1));
    ASSERT_NE(box, nullptr);
    // The box is a child of its page, so its geometry is relative to that page and not to the
    // window.
    EXPECT_EQ(box->parentWidget(), window().tabData()->page(1));
    EXPECT_EQ(box->geometry(), lns::twipsRect(2200, 1200, 2000, 285));
    auto* import = qobject_cast<QPushButton*>(window().control(QStringLiteral("Command3"), 0));
    ASSERT_NE(import, nullptr);
    EXPECT_EQ(import->text(), QStringLiteral("Import Tab"));
    EXPECT_EQ(import->toolTip(), QStringLiteral("Tabellenwerte aus einem File importieren"));
}

TEST_F(ShellTest, ExitAsksWhenDirectorsRemain)
{
    struct Case {
        int directors;
        const char* question;
    };
    const Case cases[] = {
        {1, "A director is using this plug-in.  Exiting may cause the director to experience errors.  Are you sure "
            "that you want to exit?"},
        {2, "There are 2 directors using this plug-in.  Exiting may cause the directors to experience errors.  Are "
            "you sure that you want to exit?"},
    };
    for (const Case& c : cases) {
        // The count is set by hand, which tests the singular and plural wording without creating
        // further directors.
        fw::processState().DirectorCount = std::int16_t(c.directors);
        process.boxes.answer(Answer::No);
        window().mnuExit()->trigger();
        // The shown boxes add up over the cases, so the one just raised is the last.
        const lns::MessageBoxRequest& b = process.boxes.shown.last();
        EXPECT_EQ(b.text, QString::fromLatin1(c.question));
        EXPECT_EQ(b.buttons, lns::Buttons::YesNo);
        EXPECT_EQ(b.defaultButton, 1);
        EXPECT_EQ(b.icon, lns::Icon::None);
        EXPECT_EQ(b.title, QStringLiteral("KT-Test PlugIn"));
        EXPECT_EQ(process.ended(), 0);
    }
    // The count is still 2 from the last case, so Exit asks once more, and this time Yes lets it
    // end the process.
    process.boxes.answer(Answer::Yes);
    window().mnuExit()->trigger();
    EXPECT_EQ(process.ended(), 1);
    EXPECT_EQ(testProfileHooks().endDevices, 1);
    EXPECT_EQ(fw::fMain::loaded(), nullptr);
    // Matches the one director that really exists, the fixture's api, before the fixture releases
    // it.
    fw::processState().DirectorCount = 1;
}

TEST_F(ShellTest, ExitWithNoDirectorEndsWithoutAQuestion)
{
    // A visible window outlives the release of the last director. Were it hidden, api.reset()
    // would already end the process, as the close box test shows.
    api->setVisible(true);
    api.reset();
    ASSERT_NE(fw::fMain::loaded(), nullptr);
    window().mnuExit()->trigger();
    EXPECT_TRUE(process.boxes.shown.isEmpty());
    EXPECT_EQ(process.ended(), 1);
    EXPECT_FALSE(fw::processState().NetworkOpen);
}

TEST_F(ShellTest, TheCloseBoxHidesWhileADirectorRemainsAndTheLastReleaseEnds)
{
    api->setVisible(true);
    // False means the close was refused: the window is only hidden and stays loaded for the
    // director that still uses it.
    EXPECT_FALSE(window().closeRequest(true));
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(process.ended(), 0);
    api.reset();
    EXPECT_EQ(process.ended(), 1);
    EXPECT_EQ(testProfileHooks().endDevices, 1);
}

TEST_F(ShellTest, UsUnitsBlockImportAndExport)
{
    configure();
    // Entry 1 is US; import and export go ahead only in the metric mode.
    window().smnuMeasurement(1)->trigger();
    EXPECT_EQ(testProfileHooks().displayModes, QList<int>{1});
    for (const char* button : {"Command3", "Command4"}) {
        qobject_cast<QPushButton*>(window().control(QString::fromLatin1(button), 0))->click();
        ASSERT_FALSE(process.boxes.shown.isEmpty());
        const lns::MessageBoxRequest& b = process.boxes.shown.last();
        EXPECT_EQ(b.text, QStringLiteral("You have to select: \r\n|Device|->|Display mode|->|METRIC|(\u00B0C)\r\n"
                                         "for proceeding file I/O!"));
        EXPECT_EQ(b.buttons, lns::Buttons::Ok);
        EXPECT_EQ(b.icon, lns::Icon::None);
        // An empty registration shows that the refusal comes before the table is handed to the
        // store.
        EXPECT_EQ(store(2)->registeredCount(), 0);
    }
    EXPECT_EQ(process.boxes.shown.size(), 2);
}

TEST_F(ShellTest, ExportTabSavesTheOneTableAndDeregistersIt)
{
    configure();
    lnstest::ScriptedFileDialogs dialogs;
    const QString file = process.root.file(QStringLiteral("table.cfg"));
    // Queued before the command, because the file dialog is answered from this script while the
    // handler runs.
    dialogs.choose(file);
    window().Command4_Click(0);
    ASSERT_EQ(dialogs.asked.size(), 1);
    EXPECT_EQ(dialogs.asked[0].initialFolder, lns::documentsFolder());
    // The table is registered with the second store for the length of the save only; left there,
    // it would be part of the next file operation too.
    EXPECT_EQ(store(2)->registeredCount(), 0);
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    EXPECT_TRUE(text.contains("KT-Test")) << text.constData();
    EXPECT_TRUE(text.contains("PT1000;0;100")) << text.constData();
}

TEST_F(ShellTest, ReadFileLoadsIntoTheRegisteredEditorsAndApplyWritesWhatItLoaded)
{
    // The same table is made the editor of row 5 and registered with the first store. The first
    // lets Apply write it, the second lets Write File and Read File reach it.
    testProfileHooks().bind = [](fw::fMain& w, const lns::AppDevice&) {
        QObject* table = w.control(QStringLiteral("UCPTSensorTab"), 1);
        fw::moveRowToEditor(w.table()[5], table);
        fw::registerWithStore(w.XPrinter1(), table);
    };
    configure();
    auto* table = qobject_cast<lnstest::FakeTable*>(window().control(QStringLiteral("UCPTSensorTab"), 1));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->text, QStringLiteral("+1.5"));
    lnstest::ScriptedFileDialogs dialogs;
    const QString file = process.root.file(QStringLiteral("device.cfg"));
    table->text = QStringLiteral("+7.5");
    // Two answers for two dialogs: the first for Write File, the second for Read File.
    dialogs.choose(file).choose(file);
    window().Command1()->click();
    // Set back to the old value, so that +7.5 can only have come from the file.
    table->text = QStringLiteral("+1.5");
    window().Command2()->click();
    EXPECT_EQ(table->text, QStringLiteral("+7.5"));
    // A load counts as an edit; without that mark Apply would have nothing to write.
    EXPECT_TRUE(window().Modified);
    window().cmdApply_Click();
    EXPECT_EQ(cpValue(QStringLiteral("N:3/C:3:6")), QStringLiteral("+7.5"));
    // The store's own report of the load, naming the window's device.
    ASSERT_EQ(process.boxes.shown.size(), 1);
    EXPECT_TRUE(process.boxes.shown[0].text.contains(QStringLiteral("Device :KT-Test")));
}

TEST_F(ShellTest, SetDeviceAnswersTheProgramsNameAndTheDocumentsFolder)
{
    // Both are passed empty and filled in by the call.
    QString device;
    QString folder;
    window().XPrinter_SetDevice(device, folder);
    EXPECT_EQ(device, QStringLiteral("KT-Test"));
    EXPECT_EQ(folder, lns::documentsFolder());
    EXPECT_EQ(store(1)->objectName(), QStringLiteral("XPrinter1"));
}

TEST_F(ShellTest, TheLogCommandsReachTheLog)
{
    // Puts a line in first, so that the empty log afterwards is the work of Clear Log.
    window().EchLog()->setLogCommand(QStringLiteral("a = 1"));
    window().mnuClearLog()->trigger();
    EXPECT_TRUE(logLines().isEmpty());
}

} // namespace
