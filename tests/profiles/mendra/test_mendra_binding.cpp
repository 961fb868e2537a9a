// KT-Mendra's binding: editors, keys, registrations, display mode, Apply.
#include "MendraFixture.h"

#include "controls/composite/OptionSelector.h"
#include "framework/window/TextBox.h"
#include "platform/controls/EchLog.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

using namespace mendratest;

namespace {

// Adds ways to see the result from outside the editors: the bytes of a written file, XPrinter1's
// count, and the device value as a separate program reads it.
class MendraBinding : public MendraFixture {
protected:
    // Write File through the dialog seam into a fresh file; its bytes.
    QByteArray writeFile(const QString& name = QStringLiteral("mendra.cfg"))
    {
        const QString path = folder.filePath(name);
        // The answer must be in place before the click, because the click opens the file dialog.
        dialogs.choose(path);
        window().Command1()->click();
        QFile f(path);
        const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        // An unopened file counts as empty here. The texts of the message boxes go into the
        // failure, as they may tell why nothing was written.
        EXPECT_FALSE(bytes.isEmpty()) << device.process.boxes.texts().join('\n').toStdString();
        return bytes;
    }
    // The names and values of a configuration file's entries, in file order.
    static QStringList entries(const QByteArray& file, const char* marker)
    {
        QStringList found;
        const QString m = QString::fromLatin1(marker);
        // The match is lazy so that it stops at the next marker: "%2%A%2% %2%B%2%" gives A and B,
        // where a greedy match would take everything between the outer markers as one.
        auto it = QRegularExpression(m + QStringLiteral("(.*?)") + m).globalMatch(QString::fromLatin1(file));
        while (it.hasNext())
            found << it.next().captured(1);
        return found;
    }
    static QStringList entryNames(const QByteArray& file) { return entries(file, "%2%"); }
    int xprinter1Count()
    {
        // Remains -1 when the call cannot be made, which no real count equals.
        int n = -1;
        QMetaObject::invokeMethod(window().XPrinter1(), "registeredCount", Q_RETURN_ARG(int, n));
        return n;
    }
    // Reads the value through the separate lns program, so a value that exists only in this window
    // would not pass. The trimming removes the line end of the output. The wait is limited to 30
    // seconds.
    QString lnsCpGet(const QString& path)
    {
        QProcess lns;
        lns.start(lnstest::builtProgram("lns"), {"cp", "get", "Demo", "Floor1/Mendra", path});
        lns.waitForFinished(30000);
        return QString::fromUtf8(lns.readAllStandardOutput()).trimmed();
    }

    // The directory is removed together with the fixture, so file names can repeat from test to
    // test.
    QTemporaryDir folder;
    lnstest::ScriptedFileDialogs dialogs;
};

// The 51 entries of a configuration file, in the order XPrinter1 keeps them.
QStringList expectedKeys()
{
    // 1 send time, ten groups of 4, two single keys and two more groups of 4 make 51.
    QStringList keys{"NodeObject:SCPTmaxSendTime"};
    // Expands one pattern for channels 1 to 4. {n} counts from 1 and {n-1} from 0, so input 1 is
    // UI[0] in one key and nvoTemp_1 in another.
    auto perInput = [&keys](const char* pattern) {
        for (int n = 1; n <= 4; ++n)
            keys << fw::expandChannelText(pattern, n);
    };
    perInput("UI[{n-1}]:UCPTHyst");
    perInput("nvoTemp_{n}:UCPTTempMax");
    perInput("nvoTemp_{n}:UCPTTempMin");
    perInput("nvoHigh_{n}:UCPTHighT");
    perInput("nvoLow_{n}:UCPTLowT");
    perInput("nvoHigh_{n}:SCPTinvrtOut");
    perInput("nvoLow_{n}:SCPTinvrtOut");
    perInput("UI[{n-1}]:UCPTTemp_Offset");
    perInput("UI[{n-1}]:SCPTminSendTime");
    perInput("UI[{n-1}]:SCPTminDeltaTemp");
    // One key each instead of four: of the output NV editors, only those of output 1 go into a
    // file.
    keys << "UCPTSwitch4x" << "UCPTLevPercent_";
    perInput("nviPercent_{n}:SCPTdriveTime");
    perInput("UCPTSensor_tab_{n}");
    return keys;
}

} // namespace

TEST_F(MendraBinding, FiftyOneRegistrationsInBindingOrder)
{
    configure();
    const QStringList keys = expectedKeys();
    // Guards the expected list itself, so that a slip in it is not taken for a fault of the
    // binding.
    ASSERT_EQ(keys.size(), 51);
    EXPECT_EQ(xprinter1Count(), 51);
    // Right after the command: output 1's NVs as the device holds them.
    const QByteArray file = writeFile();
    EXPECT_EQ(entryNames(file), keys);
    // An entry is three lines ended by "\r\n": the name between %2% marks, the format between %3%
    // and the value between %4%.
    EXPECT_TRUE(file.contains("%2%UCPTSwitch4x%2%\r\n%3%UCPTSwitch4x%3%\r\n%4%+100.0 1%4%")) << file.toStdString();
    // The keys of this device are plain names, with no "|" and address after them.
    for (const QString& key : entryNames(file))
        EXPECT_FALSE(key.contains('|')) << key.toStdString();
    EXPECT_FALSE(file.contains("SCPTdirection"));
    EXPECT_FALSE(lns::member(window().XPrinter1(), "Trace").toBool());
    EXPECT_FALSE(lns::member(window().XPrinter2(), "Trace").toBool());
}

// Three commands run on one window, twice for the same device and once for another. The count must
// stay at 51 each time, so registrations must not pile up.
TEST_F(MendraBinding, ASecondDeviceCommandLeavesTheFiftyOne)
{
    configure();
    const QStringList first = entryNames(writeFile());
    configure();
    EXPECT_EQ(xprinter1Count(), 51);
    EXPECT_EQ(entryNames(writeFile("second.cfg")), first);
    // Another device of the same model: the same editors, the same keys.
    device.addDevice(QStringLiteral("Floor2/Mendra"));
    configure(QStringLiteral("Floor2/Mendra"));
    EXPECT_EQ(xprinter1Count(), 51);
    EXPECT_EQ(entryNames(writeFile("third.cfg")), first);
}

TEST_F(MendraBinding, OnlyOutputOnesSwitchAndPercentAreInAFile)
{
    configure();
    // Output 1 off at 25 %, output 2 on at 75 %.
    auto option = [this](int output, int n) {
        qobject_cast<orvalis::OptionSelector*>(control("SHAPE_SWITCH_4x1", output))->optionButton(n)->click();
    };
    option(0, 1);
    option(1, 0);
    ASSERT_EQ(lns::modifyByExtern(control("LEVPERCENT1", 0), "25"), true);
    ASSERT_EQ(lns::modifyByExtern(control("LEVPERCENT1", 1), "75"), true);
    const QByteArray file = writeFile();
    const QStringList names = entryNames(file);
    const QStringList values = entries(file, "%4%");
    // Names and values are separate lists matched by position, which only works when they are
    // equally long.
    ASSERT_EQ(names.size(), values.size());
    // All four outputs share this key, so a second registered output would appear as a second
    // entry with the same name.
    EXPECT_EQ(names.count("UCPTSwitch4x"), 1);
    EXPECT_EQ(names.count("UCPTLevPercent_"), 1);
    EXPECT_EQ(values[names.indexOf("UCPTSwitch4x")].toStdString(), "+0.0 0");
    EXPECT_EQ(values[names.indexOf("UCPTLevPercent_")], text("LEVPERCENT1", 0));
    EXPECT_TRUE(text("LEVPERCENT1", 0).contains("25"));

    // Reading the file back with another switch value: output 1 takes it,
    // outputs 2 to 4 keep theirs.
    QByteArray changed = file;
    // "-1" is a state that none of the clicks above produced, so finding it in the editor later
    // proves that it came from the file.
    changed.replace("%4%+0.0 0%4%", "%4%+0.0 -1%4%");
    // replace() changes nothing when the text is not found, and the test would then read back the
    // old file.
    ASSERT_NE(changed, file);
    QFile other(folder.filePath("other.cfg"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write(changed);
    // Closing writes out what is still buffered, before the window opens the file.
    other.close();
    // Taken before the file is read, as the value output 3 must keep.
    const QString output3 = text("SHAPE_SWITCH_4x1", 2);
    dialogs.choose(other.fileName());
    window().Command2()->click();
    EXPECT_EQ(text("SHAPE_SWITCH_4x1", 0).toStdString(), "+0.0 -1");
    EXPECT_EQ(text("SHAPE_SWITCH_4x1", 1).toStdString(), "+100.0 1");
    EXPECT_EQ(text("SHAPE_SWITCH_4x1", 2), output3);
}

TEST_F(MendraBinding, RowsEndOnTheirEditorsWithTheirKeysAndFormats)
{
    configure();
    const auto& table = window().table();
    // Counts the rows whose control is something other than a plain text box; rows without an
    // editor of their own stay on their box.
    int onEditors = 0;
    for (const auto& row : table)
        onEditors += qobject_cast<fw::TextBox*>(row.Control.data()) == nullptr;
    EXPECT_EQ(onEditors, 65);
    // Every property the table addresses was read (a failed read asks) and
    // every binding step found its member (a failed one is logged).
    EXPECT_EQ(device.process.boxes.shown.size(), 1) << device.process.boxes.texts().join('\n').toStdString();
    EXPECT_EQ(window().EchLog()->lastError().toStdString(), "");
    struct Bound {
        int row;
        const char* editor;
        int index;
        const char* key;   // nullptr: the editor's own
    };
    // Some arrays hold several properties in groups of four. TEMP_UNI1(5) lies in the second
    // group, the minimum temperatures, and 5 - 4 = 1 is input 2. TEMPP_DELTA1(6) is likewise 6 - 4
    // = 2, so UI[2]. UCPTSensorTabX is different: its index 3 is sensor table 3, with no shift.
    const Bound cases[] = {
        {3, "TIMESEC1", 0, "NodeObject:SCPTmaxSendTime"},
        {24, "TEMP_UNI1", 5, "nvoTemp_2:UCPTTempMin"},
        {51, "SHAPE_LEVDISC_ON_OFF1", 6, "nvoLow_3:SCPTinvrtOut"},
        {72, "TEMPP_DELTA1", 3, "UI[3]:UCPTHyst"},
        {54, "TEMPP_DELTA1", 6, "UI[2]:SCPTminDeltaTemp"},
        {35, "TEMP_DELTA1", 1, "UI[1]:UCPTTemp_Offset"},
        {87, "TIMESEC2", 3, "nviPercent_4:SCPTdriveTime"},
        {91, "UCPTSensorTabX", 3, "UCPTSensor_tab_3"},
        {81, "SHAPE_SWITCH_4x1", 2, "UCPTSwitch4x"},
        {86, "LEVPERCENT1", 3, "UCPTLevPercent_"},
        {39, "NVO_T_UNI1", 2, nullptr},
        {42, "NVO_T_UNI2", 2, nullptr},
    };
    for (const Bound& b : cases) {
        SCOPED_TRACE(b.row);
        // Row to editor, then by Tag from the editor back to the row.
        EXPECT_EQ(table[b.row].Control, control(b.editor, b.index));
        EXPECT_EQ(lns::member(control(b.editor, b.index), "Tag").toString(), QString::number(b.row));
        if (b.key) {
            EXPECT_EQ(lns::member(control(b.editor, b.index), "UCPT_Name").toString(), b.key);
        }
    }
    // A sensor table shows its key as its frame's caption.
    EXPECT_EQ(widget("UCPTSensorTabX", 3)->findChild<QGroupBox*>()->title(), "UCPTSensor_tab_3");
    // One array, two formats: its second group of four asks for SI values by "#SI", its first
    // group does not.
    EXPECT_EQ(lns::member(control("TEMPP_DELTA1", 4), "UCPT_Format").toString(), "SCPTminDeltaTemp#SI");
    EXPECT_EQ(lns::member(control("TEMPP_DELTA1", 0), "UCPT_Format").toString(), "UCPTHyst");
    EXPECT_EQ(lns::member(control("SHAPE_LEVDISC_ON_OFF1", 0), "UCPT_Format").toString(), "SCPTinvrtOut");
    // The output NV editors are NV editors: editing one holds its NV's monitoring.
    EXPECT_FALSE(lns::member(control("SHAPE_SWITCH_4x1", 0), "UCPT_Option").toBool());
    EXPECT_FALSE(lns::member(control("LEVPERCENT1", 0), "UCPT_Option").toBool());
    EXPECT_TRUE(lns::member(control("TIMESEC2", 0), "UCPT_Option").toBool());
    EXPECT_EQ(lns::member(control("NVO_T_UNI1", 0), "Sys_Format").toString(), "#SI");
    EXPECT_EQ(lns::member(control("NVO_T_UNI2", 3), "Sys_Format").toString(), "#SI");
    EXPECT_TRUE(window().lblCopyright()->text().startsWith(
        "KT-Mendra-IP PlugIn\n\rProgramm-Id: 9C4B7205010A0400\n\r"));
}

TEST_F(MendraBinding, DisplayModeFollowsTheSystemAndTheMenu)
{
    struct Case {
        QLocale::MeasurementSystem system;
        QList<int> menu;   // display-mode entries chosen after the command
        const char* caption;
        const char* format;
    };
    // After the command the last menu choice decides: {1, 0} ends metric again, and {0} overrides
    // a US system. The metric caption keeps the blank before the empty format.
    const Case cases[] = {
        {QLocale::MetricSystem, {}, "KT-Mendra-IP PlugIn ", ""},
        {QLocale::MetricSystem, {0}, "KT-Mendra-IP PlugIn ", ""},
        {QLocale::MetricSystem, {1}, "KT-Mendra-IP PlugIn #US", "#US"},
        {QLocale::MetricSystem, {1, 0}, "KT-Mendra-IP PlugIn ", ""},
        {QLocale::ImperialUSSystem, {}, "KT-Mendra-IP PlugIn #US", "#US"},
        {QLocale::ImperialUSSystem, {1}, "KT-Mendra-IP PlugIn #US", "#US"},
        {QLocale::ImperialUSSystem, {0}, "KT-Mendra-IP PlugIn ", ""},
        {QLocale::ImperialUSSystem, {0, 1}, "KT-Mendra-IP PlugIn #US", "#US"},
    };
    for (const Case& c : cases) {
        // The override must come before the command, which takes the system's setting from it.
        lns::setLocaleOverride(locale(c.system));
        configure();   // each command goes back to the system's setting
        for (int entry : c.menu)
            window().smnuMeasurement(entry)->trigger();
        SCOPED_TRACE(testing::Message() << int(c.system) << " menu " << c.menu.size() << " " << c.caption);
        EXPECT_EQ(window().windowTitle(), c.caption);
        EXPECT_EQ(window().MeasureFormat, c.format);
        const bool us = QString(c.format) == "#US";
        // The two menu entries exclude each other, so one is checked exactly when the other is
        // not.
        EXPECT_EQ(window().smnuMeasurement(0)->isChecked(), !us);
        EXPECT_EQ(window().smnuMeasurement(1)->isChecked(), us);
        // One editor from each array whose display depends on the mode; the format has to reach
        // them all, not just the window.
        for (auto [array, index] : {std::pair{"TEMP_UNI1", 15}, {"TEMP_DELTA1", 3}, {"TEMPP_DELTA1", 7},
                                    {"UCPTSensorTabX", 4}, {"NVO_T_UNI1", 0}, {"NVO_T_UNI2", 3}})
            EXPECT_EQ(lns::member(control(array, index), "Vis_Format").toString(), c.format) << array << index;
        // The displays' network values stay metric in both modes.
        EXPECT_EQ(lns::member(control("NVO_T_UNI1", 0), "Sys_Format").toString(), "#SI");
    }
}

// Follows one value all the way: typed into the editor, applied, then read from the device by a
// separate program.
TEST_F(MendraBinding, AnEditedPropertyIsAppliedAndReadBack)
{
    configure();
    QObject* maxTemp = control("TEMP_UNI1", 0);   // UCPTTempMax of input 1
    ASSERT_EQ(lns::modifyByExtern(maxTemp, "85.5"), true);
    // The edit has to enable the button first, since click() does nothing on a disabled one.
    ASSERT_TRUE(window().cmdApply()->isEnabled());
    window().cmdApply()->click();
    const QString applied = lnsCpGet("N:3/C:3:6");
    EXPECT_TRUE(applied.contains("85.5")) << applied.toStdString();
    // After Apply the editor shows exactly the text the device holds, not merely the same number.
    EXPECT_EQ(applied, lns::member(maxTemp, "Text").toString());
    EXPECT_FALSE(window().cmdApply()->isEnabled());
}

TEST_F(MendraBinding, ASwitchOptionOfOutputTwoReachesItsNv)
{
    configure();
    auto* selector = qobject_cast<orvalis::OptionSelector*>(control("SHAPE_SWITCH_4x1", 1));
    ASSERT_NE(selector, nullptr);
    selector->optionButton(0)->click();   // "ON"
    ASSERT_TRUE(window().cmdApply()->isEnabled());
    window().cmdApply()->click();
    // NV 32 belongs to output 2 and NV 31 to output 1, so the pair shows that the value went to
    // the right output.
    EXPECT_EQ(device.nvValue(32), "+100.0 1");
    EXPECT_EQ(device.nvValue(31), "+100.0 1");   // output 1 as it was
}

// Offline no NV is read: output 1's editors show no value of this device, so
// no file is written that would carry one of another.
TEST_F(MendraBinding, OfflineTheOutputEditorsAreLockedAndNoFileIsWritten)
{
    device.setDeviceState(6);   // "Cnfg Offline"
    configure();
    EXPECT_FALSE(lns::member(control("SHAPE_SWITCH_4x1", 0), "Enabled").toBool());
    EXPECT_FALSE(lns::member(control("LEVPERCENT1", 0), "Enabled").toBool());
    // A property editor stays usable; only the editors that depend on NV values are locked.
    EXPECT_TRUE(lns::member(control("TEMP_UNI1", 0), "Enabled").toBool());
    const QString path = folder.filePath("offline.cfg");
    // Taken before the click, because the command has already shown a box of its own; only the
    // increase counts.
    const int boxes = device.process.boxes.shown.size();
    window().Command1()->click();
    EXPECT_FALSE(QFile::exists(path));
    // Exactly one box for both lacking values. As an ASSERT it also ensures that last() has an
    // element.
    ASSERT_EQ(device.process.boxes.shown.size(), boxes + 1);
    // The box lists every editor without a value, one line each, so the user learns of both at
    // once.
    EXPECT_EQ(device.process.boxes.shown.last().text,
              "Datei nicht gespeichert - Abbruch!\r\n" + QString(63, '_')
                  + "\r\nControl-Name  : UCPTSwitch4x - no value read from the device"
                    "\r\nControl-Name  : UCPTLevPercent_ - no value read from the device");
}
