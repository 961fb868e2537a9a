// KT-Sorvik's binding: editors, registrations, display mode, files.
#include "SorvikFixture.h"

#include "common/LateBinding.h"
#include "framework/window/Binding.h"
#include "framework/window/TextBox.h"
#include "profiles/sorvik/SorvikTable.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace sorviktest;

namespace {

class SorvikBinding : public SorvikFixture {
protected:
    // Write File through the dialog seam into a fresh file; its bytes.
    QByteArray writeFile(const QString& name = QStringLiteral("sorvik.cfg"))
    {
        // The path is queued before the click because the click is what asks for a file name. A
        // file that can't be opened gives an empty array, the same as an empty file, so a caller
        // that goes on to use the bytes should check them first.
        const QString path = folder.filePath(name);
        dialogs.choose(path);
        window().Command1()->click();
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The names of a configuration file's entries, in file order.
    static QStringList entryNames(const QByteArray& file)
    {
        QStringList names;
        const QString text = QString::fromLatin1(file);
        // The lazy group stops at the nearest closing mark, so "%2%UCPTSensor_tab_1%2%" yields
        // "UCPTSensor_tab_1". The dot doesn't match a line break, so a name has to stand on one
        // line.
        auto it = QRegularExpression(QStringLiteral("%2%(.*?)%2%")).globalMatch(text);
        while (it.hasNext())
            names << it.next().captured(1);
        return names;
    }
    QString cpValue(const QString& path)
    {
        QProcess lns;
        // A separate process reads the property from the network database, so the answer doesn't
        // depend on what the window currently shows.
        lns.start(lnstest::builtProgram("lns"), {"cp", "get", "Demo", "Floor1/Sorvik", path});
        lns.waitForFinished(30000);
        return QString::fromUtf8(lns.readAllStandardOutput()).trimmed();
    }

    QTemporaryDir folder;
    lnstest::ScriptedFileDialogs dialogs;
};

// Builds the expected entry order from the row table: two single rows, then nine properties for
// eight channels each, then eight sensor tables, which makes 2 + 72 + 8 = 82 keys.
QStringList expectedKeys()
{
    const auto& rows = sorvik::tableRows();
    auto key = [&](int row) {
        fw::NvCpEntry e;
        e.Owner = rows[row].Owner;
        e.Name = rows[row].Name;
        e.Address = rows[row].Address;
        return fw::ucptNameKey(e);
    };
    QStringList keys{key(3), key(4)};
    // The property is the outer loop and the channel the inner one, so all eight channels of one
    // property come before the next property. Channel blocks are 16 rows long and start at row 7:
    // offset 1 gives rows 8, 24, up to 120. Offset 11 stands before 9 on purpose, as this is
    // binding order and not row order.
    for (int offset : {1, 2, 8, 11, 9, 12, 13, 14, 15})
        for (int i = 0; i < 8; ++i)
            keys << key(7 + 16 * i + offset);
    // Sensor tables are registered under a numbered name without owner or address, so ucptNameKey
    // can't supply these keys.
    for (int n = 1; n <= 8; ++n)
        keys << QStringLiteral("UCPTSensor_tab_%1").arg(n);
    return keys;
}

} // namespace

TEST_F(SorvikBinding, EightyTwoRegistrationsInBindingOrderAndNoNvDisplay)
{
    configure();
    const QStringList keys = expectedKeys();
    ASSERT_EQ(keys.size(), 82);
    EXPECT_EQ(keys[2], "nvoTemp_1:UCPTTempMax|N:3/C:3:6");
    EXPECT_EQ(keys[0], "NodeObject:SCPTmaxSendTime|F:0/C:0:49");
    EXPECT_EQ(entryNames(writeFile()), keys);
    EXPECT_EQ(lns::member(window().XPrinter1(), "Trace").toBool(), false);

    // A second command binds the same editors again: still the same 82.
    configure();
    // Comparing the whole list catches both duplicated registrations and a changed order after
    // rebinding.
    EXPECT_EQ(entryNames(writeFile("second.cfg")), keys);
}

TEST_F(SorvikBinding, RowsEndOnTheirEditorsWithKeysAndFormats)
{
    configure();
    const auto& table = window().table();
    int onEditors = 0;
    // Counts the rows whose control is anything but a plain TextBox; a null control would count
    // too, because the cast also gives null for it. The 98 exceeds the table's 82 CP rows, so some
    // NV rows sit on editors as well.
    for (const auto& row : table)
        onEditors += qobject_cast<fw::TextBox*>(row.Control.data()) == nullptr;
    EXPECT_EQ(onEditors, 98);
    EXPECT_EQ(table[8].Control, control("TEMP_UNI1", 0));
    // Row 131 is 7 + 16 * 7 + 12, the inverted output of nvoLow_8 in the last channel block.
    EXPECT_EQ(table[131].Control, control("SHAPE_LEVDISC_ON_OFF1", 15));
    EXPECT_EQ(table[134].Control, control("TEMPP_DELTA1", 8));
    EXPECT_EQ(table[142].Control, control("UCPTSensorTab", 8));
    EXPECT_EQ(lns::member(control("TEMP_UNI1", 0), "UCPT_Name").toString(), "nvoTemp_1:UCPTTempMax|N:3/C:3:6");
    EXPECT_EQ(lns::member(control("TEMPP_DELTA1", 8), "UCPT_Name").toString(), "Temp[7]:SCPTminDeltaTemp|F:8/C:0:64");
    // The difference editors keep the row's metric type name whatever the display.
    EXPECT_EQ(lns::member(control("TEMPP_DELTA1", 1), "UCPT_Format").toString(), "SCPTminDeltaTemp#SI");
    // Element 0 carries another property; the channels' difference editors start at element 1,
    // which is why channel 8 is element 8 above.
    EXPECT_EQ(lns::member(control("TEMPP_DELTA1", 0), "UCPT_Format").toString(), "UCPTHyst");
    EXPECT_EQ(lns::member(control("UCPTSensorTab", 6), "UCPT_Name").toString(), "UCPTSensor_tab_6");
    EXPECT_EQ(lns::member(control("NVO_T_UNI1", 0), "Sys_Format").toString(), "#SI");
    EXPECT_EQ(lns::member(control("TEMP_UNI1", 0), "Tag").toString(), "8");
    EXPECT_TRUE(window().lblCopyright()->text().startsWith("KT-Sorvik PlugIn\n\rProgramm-Id: 9C4B7205140A0400\n\r"));
}

TEST_F(SorvikBinding, DisplayModeFollowsTheLocaleAndTheMenu)
{
    struct Case {
        QLocale::MeasurementSystem locale;
        QList<int> menu;   // display-mode entries chosen after the command
        const char* caption;
        const char* format;
    };
    // The caption is a fixed text followed by the format, so in metric display it ends in a blank
    // that the comparison needs. In the fourth case the menu goes to US and back, and the last
    // choice wins.
    const Case cases[] = {
        {QLocale::MetricSystem, {}, "KT-Sorvik PlugIn ", ""},
        {QLocale::ImperialUSSystem, {}, "KT-Sorvik PlugIn #US", "#US"},
        {QLocale::MetricSystem, {1}, "KT-Sorvik PlugIn #US", "#US"},
        {QLocale::MetricSystem, {1, 0}, "KT-Sorvik PlugIn ", ""},
        {QLocale::ImperialUSSystem, {0}, "KT-Sorvik PlugIn ", ""},
    };
    for (const Case& c : cases) {
        // The override has to be in place before configure(), since the case expects the command
        // to take its display mode from the locale; menu entries are triggered afterwards and
        // override that.
        lns::setLocaleOverride(locale(c.locale));
        configure();
        for (int entry : c.menu)
            window().smnuMeasurement(entry)->trigger();
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(window().windowTitle(), c.caption);
        EXPECT_EQ(window().MeasureFormat, c.format);
        const bool us = QString(c.format) == "#US";
        EXPECT_EQ(window().smnuMeasurement(0)->isChecked(), !us);
        EXPECT_EQ(window().smnuMeasurement(1)->isChecked(), us);
        // Samples one element from each of several editor arrays, to show that the mode reaches
        // the editors and not just the window.
        for (auto [array, index] : {std::pair{"TEMP_UNI1", 31}, {"TEMPP_DELTA1", 0}, {"UCPTSensorTab", 1},
                                    {"NVO_T_UNI2", 7}, {"TEMP_DELTA1", 7}})
            EXPECT_EQ(lns::member(control(array, index), "Vis_Format").toString(), c.format) << array << index;
    }
}

TEST_F(SorvikBinding, AnEditedPropertyReachesTheDevice)
{
    configure();
    QObject* maxTemp = control("TEMP_UNI1", 0);   // UCPTTempMax of channel 1
    // The result is an optional flag, so comparing it with true fails both for an empty result and
    // for a refused edit.
    ASSERT_EQ(lns::modifyByExtern(maxTemp, "85.5"), true);
    window().cmdApply()->click();
    EXPECT_EQ(cpValue("N:3/C:3:6"), lns::member(maxTemp, "Text").toString());
    // The comparison above would also hold if neither side had changed; this one proves that the
    // new number arrived.
    EXPECT_TRUE(cpValue("N:3/C:3:6").contains("85.5"));
}

TEST_F(SorvikBinding, WriteFileThenReadFileRestoresTheValues)
{
    configure();
    QObject* maxTemp = control("TEMP_UNI1", 0);
    const QString original = lns::member(maxTemp, "Text").toString();
    const QByteArray saved = writeFile();
    ASSERT_FALSE(saved.isEmpty());
    // The edit is made once and cancelled, then made again, so the editor holds 99.5 and not the
    // saved value when the file is read. Without the second edit the final comparison could pass
    // with no file read at all.
    ASSERT_EQ(lns::modifyByExtern(maxTemp, "99.5"), true);
    window().cmdCancel()->click();
    ASSERT_EQ(lns::modifyByExtern(maxTemp, "99.5"), true);
    dialogs.choose(folder.filePath("sorvik.cfg"));
    window().Command2()->click();
    EXPECT_EQ(lns::member(maxTemp, "Text").toString(), original);
}

TEST_F(SorvikBinding, ASensorTableExportedFromOneTabImportsOnAnother)
{
    configure();
    QObject* first = control("UCPTSensorTab", 1);
    QObject* third = control("UCPTSensorTab", 3);
    const QString table = lns::member(first, "Text").toString();
    ASSERT_FALSE(table.isEmpty());
    ASSERT_NE(lns::member(third, "Text").toString(), table) << "the demo gives channel 3 another sensor";
    dialogs.choose(folder.filePath("table.cfg"));
    // The button arrays count from 0 while UCPTSensorTab counts from 1, so Command4 element 0
    // belongs to sensor table 1 and Command3 element 2 to sensor table 3.
    qobject_cast<QPushButton*>(control("Command4", 0))->click();   // Export Tab of "Sensor 1"
    ASSERT_TRUE(QFile::exists(folder.filePath("table.cfg"))) << process.boxes.texts().join('\n').toStdString();
    // Another table, then Import Tab of "Sensor 3" (element 2) loads the first one's table.
    dialogs.choose(folder.filePath("table.cfg"));
    qobject_cast<QPushButton*>(control("Command3", 2))->click();
    EXPECT_EQ(lns::member(third, "Text").toString(), table);
    EXPECT_EQ(lns::member(third, "ForeColor").toUInt(), 255u);
    EXPECT_TRUE(window().cmdApply()->isEnabled());
}

TEST_F(SorvikBinding, UsDisplayBlocksTableFiles)
{
    configure();
    window().smnuMeasurement(1)->trigger();
    // configure() may already have shown boxes, so the test checks for exactly one more instead of
    // a total.
    const int before = process.boxes.shown.size();
    qobject_cast<QPushButton*>(control("Command3", 0))->click();
    ASSERT_EQ(process.boxes.shown.size(), before + 1);
    EXPECT_EQ(process.boxes.shown.last().text,
              "You have to select: \r\n|Device|->|Display mode|->|METRIC|(\u00B0C)\r\nfor proceeding file I/O!");
    // The refusal has to come before the file dialog: no file name may have been asked for.
    EXPECT_TRUE(dialogs.asked.isEmpty());
}

TEST_F(SorvikBinding, FilesFromBeforeTheMetricFormatLineStillLoad)
{
    configure();
    QByteArray file = writeFile();
    ASSERT_TRUE(file.contains("%3%SCPTminDeltaTemp#SI%3%"));
    // An older file names these editors' format without the unit system.
    file.replace("%3%SCPTminDeltaTemp#SI%3%", "%3%SCPTminDeltaTemp%3%");
    // This pattern contains the shortened format name, so it matches only after the replacement
    // above. Both replacements touch every matching entry. If no +0.20 followed the name nothing
    // would change here, and the +0.50 expected below would fail.
    file.replace("%3%SCPTminDeltaTemp%3%\r\n%4%+0.20%4%", "%3%SCPTminDeltaTemp%3%\r\n%4%+0.50%4%");
    QFile old(folder.filePath("old.cfg"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(file);
    old.close();
    dialogs.choose(old.fileName());
    window().Command2()->click();
    EXPECT_FALSE(process.boxes.texts().join('\n').contains("passen nicht")) << process.boxes.texts().join('\n').toStdString();
    EXPECT_EQ(lns::member(control("TEMPP_DELTA1", 1), "Text").toString(), "+0.50");
    EXPECT_EQ(lns::member(control("TEMPP_DELTA1", 1), "ForeColor").toUInt(), 255u);
}

// The file the demo device gives, byte for byte: entry names, formats, values
// and their order are the configuration-file format of this plug-in.
TEST_F(SorvikBinding, WriteFileOfTheDemoDeviceIsTheGoldenFile)
{
    configure();
    // The bytes depend on the display mode and on the decimal mark, which SetUp fixes to metric
    // and a point. Both files are read without text translation, so line endings count too.
    const QByteArray saved = writeFile();
    QFile golden(QStringLiteral(SORVIK_GOLDEN "/demo-device.cfg"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved, golden.readAll());
}
