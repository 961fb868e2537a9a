// Import Tab and Export Tab of KT-Mendra's four sensor tables.
#include "MendraFixture.h"

#include "support/LocaleMarks.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QFile>
#include <QPushButton>

using namespace mendratest;

namespace {

// Clicks the import and export buttons with scripted file dialogs and reads the tables back as
// text. The dialog's answer has to be set before the click, because each test checks the outcome
// straight after it.
class MendraSensorFiles : public MendraFixture {
protected:
    // The cast result is used unchecked, so array and index must name an existing push button.
    void click(const char* array, int index) { qobject_cast<QPushButton*>(control(array, index))->click(); }
    // Tabs count from 1 but the button arrays from 0, so importOn(3) clicks Command3(2).
    void importOn(int tab) { click("Command3", tab - 1); }
    void exportFrom(int tab) { click("Command4", tab - 1); }
    // UCPTSensorTabX is itself indexed from 1, so no shift is made here.
    QString table(int n) { return text("UCPTSensorTabX", n); }
    // Asks the window's XPrinter2 object through the meta-object system. If the call cannot be
    // made, n stays -1, and a comparison with 0 fails instead of passing by accident.
    int tableFileRegistrations()
    {
        int n = -1;
        QMetaObject::invokeMethod(window().XPrinter2(), "registeredCount", Q_RETURN_ARG(int, n));
        return n;
    }

    QTemporaryDir folder;
    lnstest::ScriptedFileDialogs dialogs;
};

const QString MetricOnly = QStringLiteral(
    "You have to select: \r\n|Device|->|Display mode|->|METRIC|(\u00B0C)\r\nfor proceeding file I/O!");

} // namespace

TEST_F(MendraSensorFiles, ATableExportedFromTabOneImportsOnTabThreeOnly)
{
    configure();
    const QStringList before{table(1), table(2), table(3), table(4)};
    // If tables 1 and 3 were equal, an import that did nothing would pass the checks below.
    ASSERT_NE(before[2], before[0]) << "the demo gives input 3 another sensor";
    const QString file = folder.filePath("table.cfg");
    dialogs.choose(file);
    exportFrom(1);
    ASSERT_TRUE(QFile::exists(file)) << device.process.boxes.texts().join('\n').toStdString();
    EXPECT_EQ(tableFileRegistrations(), 0);

    dialogs.choose(file);
    importOn(3);
    EXPECT_EQ(table(3), before[0]);
    EXPECT_EQ(table(1), before[0]);
    EXPECT_EQ(table(2), before[1]);
    EXPECT_EQ(table(4), before[3]);
    // The file was written from tab 1, yet the control on tab 3 must keep its own name.
    EXPECT_EQ(lns::member(control("UCPTSensorTabX", 3), "UCPT_Name").toString(), "UCPTSensor_tab_3");
    EXPECT_EQ(lns::member(control("UCPTSensorTabX", 3), "ForeColor").toUInt(), 255u);
    EXPECT_EQ(tableFileRegistrations(), 0);

    // The imported table reaches input 3's property on Apply, and no other.
    ASSERT_TRUE(window().cmdApply()->isEnabled());
    window().cmdApply()->click();
    EXPECT_EQ(device.cpValue("F:3/C:3:10"), before[0]);
    // This also relies on input 4 starting with a table that differs from input 1's.
    EXPECT_NE(device.cpValue("F:4/C:3:10"), before[0]);
}

TEST_F(MendraSensorFiles, AnExportedFileHoldsTheOneTableUnderItsName)
{
    configure();
    const QString file = folder.filePath("table4.cfg");
    dialogs.choose(file);
    exportFrom(4);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.contains("KT-Mendra"));
    // One table name stands between two marks. A second name marked the same way would raise the
    // count to 4.
    EXPECT_EQ(bytes.count("%2%"), 2);
    EXPECT_TRUE(bytes.contains("%2%UCPTSensor_tab_4%2%"));
}

TEST_F(MendraSensorFiles, ACancelledDialogLeavesTheTableAndTheStoreAsTheyWere)
{
    configure();
    const QString table2 = table(2);
    dialogs.cancel();
    importOn(2);
    EXPECT_EQ(table(2), table2);
    EXPECT_EQ(tableFileRegistrations(), 0);
    // A disabled Apply shows that the cancelled import left no pending change.
    EXPECT_FALSE(window().cmdApply()->isEnabled());
    // The next click works as the first.
    dialogs.choose(folder.filePath("t.cfg"));
    exportFrom(2);
    EXPECT_TRUE(QFile::exists(folder.filePath("t.cfg")));
}

TEST_F(MendraSensorFiles, AWholeConfigurationFileChangesNoTable)
{
    configure();
    const QString whole = folder.filePath("whole.cfg");
    dialogs.choose(whole);
    window().Command1()->click();
    ASSERT_TRUE(QFile::exists(whole)) << device.process.boxes.texts().join('\n').toStdString();
    const QString table1 = table(1);
    // Counted after the export, so that only boxes raised by the import are compared.
    const int boxes = device.process.boxes.shown.size();
    dialogs.choose(whole);
    importOn(1);
    EXPECT_EQ(table(1), table1);
    EXPECT_GT(device.process.boxes.shown.size(), boxes);   // the store's mismatch message
    EXPECT_FALSE(window().cmdApply()->isEnabled());
    EXPECT_EQ(tableFileRegistrations(), 0);
}

TEST_F(MendraSensorFiles, UsUnitsBlockEveryTableFileUntilMetricIsChosen)
{
    configure();
    window().smnuMeasurement(1)->trigger();
    for (int tab = 1; tab <= 4; ++tab) {
        for (const char* button : {"Command3", "Command4"}) {
            SCOPED_TRACE(testing::Message() << button << " " << tab);
            // The boxes pile up over the eight clicks, so each click is measured against the count
            // just before it.
            const int before = device.process.boxes.shown.size();
            click(button, tab - 1);
            ASSERT_EQ(device.process.boxes.shown.size(), before + 1);
            EXPECT_EQ(device.process.boxes.shown.last().text, MetricOnly);
            EXPECT_EQ(device.process.boxes.shown.last().buttons, lns::Buttons::Ok);
            // The refusal must come before the file dialog opens, not after a file has been
            // chosen.
            EXPECT_TRUE(dialogs.asked.isEmpty());
            EXPECT_EQ(tableFileRegistrations(), 0);
        }
    }
    window().smnuMeasurement(0)->trigger();
    dialogs.choose(folder.filePath("metric.cfg"));
    exportFrom(1);
    // The list covers the whole test, so 1 means that this export alone asked for a file.
    EXPECT_EQ(dialogs.asked.size(), 1);
    EXPECT_TRUE(QFile::exists(folder.filePath("metric.cfg")));
}

// A table exported on a machine of one decimal mark imports on one of the
// other as the same table, and Apply puts that table on the device.
TEST_F(MendraSensorFiles, ATableExportedUnderOneDecimalMarkImportsUnderTheOther)
{
    const lns::LocaleSettings point = lnstest::pointLocale();
    const lns::LocaleSettings comma = lnstest::commaLocale();
    struct Case {
        const char* what;
        lns::LocaleSettings exporting, importing;
    };
    for (const Case& c : {Case{"\".\" to \",\"", point, comma}, Case{"\",\" to \".\"", comma, point}}) {
        SCOPED_TRACE(c.what);
        // The override is set before configure(), so that the window is filled under that locale.
        lns::setLocaleOverride(c.exporting);
        configure();
        const QString file = folder.filePath("table.cfg");
        // Both cases use the same file name. Without the removal, the file of the first case would
        // satisfy the exists check of the second.
        QFile::remove(file);
        dialogs.choose(file);
        exportFrom(1);
        ASSERT_TRUE(QFile::exists(file)) << device.process.boxes.texts().join('\n').toStdString();

        lns::setLocaleOverride(c.importing);
        configure();
        const QString first = table(1);  // the same table, as this locale shows it
        // Input 3 must differ before the import, or the later comparison proves nothing. The
        // second case depends on the reset at the end of the loop, as the first has put table 1 on
        // input 3.
        ASSERT_NE(table(3), first);
        // Makes sure that the table really is shown with the importing locale's mark; otherwise
        // the case would not test a change of mark.
        ASSERT_TRUE(first.contains(c.importing.decimalMark)) << first.toStdString();
        const qsizetype boxes = device.process.boxes.texts().size();
        dialogs.choose(file);
        importOn(3);
        // Takes just the boxes raised since the import began: with 2 boxes before and 3 after,
        // mid(2) yields the new one.
        const QStringList shown = device.process.boxes.texts().mid(boxes);
        ASSERT_EQ(shown.size(), 1) << shown.join('\n').toStdString();
        EXPECT_TRUE(shown[0].startsWith("Info: ")) << shown[0].toStdString();
        EXPECT_EQ(table(3), first);
        window().cmdApply()->click();
        EXPECT_EQ(device.cpValue("F:3/C:3:10"), first);
        // Back to the demo's own table on input 3 for the next case.
        device.setCpValue("F:3/C:3:10", device.cpValue("F:4/C:3:10"));
    }
}
