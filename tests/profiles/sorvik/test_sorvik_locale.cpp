// KT-Sorvik under a "." and a "," locale: the demo device's values reach the
// window at their size, an edit typed in the locale's form reaches the
// device as the same number, and a configuration file reads back under the
// locale that wrote it; a file edited by hand loads only with values its
// editors read.
#include "SorvikFixture.h"

#include "shared/ProfileFiles.h"

#include "common/LateBinding.h"
#include "controls/editors/EditorFrame.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace sorviktest;

namespace {

lns::LocaleSettings withMarks(QChar decimal, QChar group)
{
    lns::LocaleSettings s = locale(QLocale::MetricSystem);
    s.decimalMark = decimal;
    s.groupMark = group;
    return s;
}

class SorvikLocale : public SorvikFixture {
protected:
    // The value as the network database stores it (the lns tool's plain get).
    QString storedValue(const QString& path)
    {
        QProcess lns;
        lns.start(lnstest::builtProgram("lns"), {"cp", "get", "Demo", "Floor1/Sorvik", path});
        lns.waitForFinished(30000);
        return QString::fromUtf8(lns.readAllStandardOutput()).trimmed();
    }
    // Sets a value as the field would, through an Object Server of its own.
    void setStoredValue(const QString& path, const QString& value)
    {
        QProcess lns;
        lns.start(lnstest::builtProgram("lns"), {"cp", "set", "Demo", "Floor1/Sorvik", path, value});
        lns.waitForFinished(30000);
        ASSERT_EQ(lns.exitCode(), 0) << lns.readAllStandardError().toStdString();
    }
    QByteArray writeFile(const QString& name)
    {
        const QString path = folder.filePath(name);
        dialogs.choose(path);
        window().Command1()->click();
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    orvalis::EditorFrame* maxTemp() { return qobject_cast<orvalis::EditorFrame*>(control("TEMP_UNI1", 0)); }

    QTemporaryDir folder;
    lnstest::ScriptedFileDialogs dialogs;
};

struct LocaleCase {
    const char* what;
    lns::LocaleSettings settings;
    const char* shown;     // channel 1's maximum temperature (80 °C on the device) as the field shows it
    const char* typed;     // what the user types: 75.5 in the locale's form
    const char* tableHead; // the first temperatures of channel 1's sensor table
};

const LocaleCase Locales[] = {
    {"decimal point", withMarks(QLatin1Char('.'), QLatin1Char(',')), "+80.00", "75.5", "-50.0 -25.0 +0.0 +25.0 "},
    {"decimal comma", withMarks(QLatin1Char(','), QLatin1Char('.')), "+80,00", "75,5", "-50,0 -25,0 +0,0 +25,0 "},
};

TEST_F(SorvikLocale, DeviceToWindowToApplyToDeviceKeepsEveryValue)
{
    for (const LocaleCase& c : Locales) {
        SCOPED_TRACE(c.what);
        setStoredValue(QStringLiteral("N:3/C:3:6"), QStringLiteral("+80.0"));
        lns::setLocaleOverride(c.settings);
        configure();

        orvalis::EditorFrame* editor = maxTemp();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->field()->fieldText(), c.shown);
        const QString table = lns::member(control("UCPTSensorTab", 1), "Text").toString();
        EXPECT_TRUE(table.startsWith(c.tableHead)) << table.toStdString();

        window().show();
        QApplication::setActiveWindow(&window());
        editor->field()->setFocus();
        editor->field()->selectAll();
        QTest::keyClicks(editor->field(), c.typed);
        window().cmdApply_Click();
        EXPECT_EQ(storedValue(QStringLiteral("N:3/C:3:6")), QStringLiteral("+75.5"));
        window().hide();
    }
    // A "." session on the database the "," session wrote reads 75.5.
    lns::setLocaleOverride(Locales[0].settings);
    configure();
    EXPECT_EQ(maxTemp()->field()->fieldText(), QStringLiteral("+75.50"));
}

TEST_F(SorvikLocale, AFileWrittenUnderALocaleReadsBackUnderIt)
{
    for (const LocaleCase& c : Locales) {
        SCOPED_TRACE(c.what);
        lns::setLocaleOverride(c.settings);
        configure();
        QObject* table = control("UCPTSensorTab", 1);
        const QString original = lns::member(table, "Text").toString();
        const QString maxOriginal = lns::member(maxTemp(), "Text").toString();
        ASSERT_FALSE(writeFile(QStringLiteral("sorvik.cfg")).isEmpty()) << process.boxes.texts().join('\n').toStdString();
        ASSERT_TRUE(lns::modifyByExtern(maxTemp(), c.typed).value_or(false));
        window().cmdCancel()->click();
        ASSERT_TRUE(lns::modifyByExtern(maxTemp(), c.typed).value_or(false));
        dialogs.choose(folder.filePath(QStringLiteral("sorvik.cfg")));
        window().Command2()->click();
        EXPECT_EQ(lns::member(maxTemp(), "Text").toString(), maxOriginal);
        EXPECT_EQ(lns::member(table, "Text").toString(), original);
    }
}

} // namespace

namespace {

// Configuration properties of every kind KT-Sorvik saves: the value a file
// brings back (in the stored form, with a decimal point) and another one the
// device holds when the file is read.
struct PropertyCase {
    const char* path;
    const char* fileValue;
    const char* deviceValue;
};

const char* const FileTable = "-50.0 -25.0 +0.0 +25.5 +50.0 +75.0 +100.0 +125.0 +150.0 +200.0 +8.0314E+02 "
                              "+9.0193E+02 +1.0E+03 +1.0973E+03 +1.194E+03 +1.2899E+03 +1.3851E+03 +1.4795E+03 "
                              "+1.5733E+03 +1.7586E+03 PT1000 Kl.B, 2-Leiter           ST_ON";
const char* const DeviceTable = "-50.0 -25.0 +0.0 +25.0 +50.0 +75.0 +100.0 +125.0 +150.0 +200.0 +7.426E+02 "
                                "+8.65E+02 +1.0E+03 +1.1415E+03 +1.2898E+03 +1.449E+03 +1.6178E+03 +1.7976E+03 "
                                "+1.9898E+03 +2.413E+03 NI1000                          ST_ON";

const PropertyCase Properties[] = {
    {"F:0/C:0:49", "+75.5", "+60.0"},    // SCPTmaxSendTime: a time
    {"F:0/C:3:4", "+0.35", "+0.50"},     // UCPTHyst: a two-decimal difference
    {"N:3/C:3:6", "+81.5", "+80.0"},     // UCPTTempMax: a temperature
    {"N:43/C:3:7", "+62.5", "+60.0"},    // UCPTHighT
    {"F:1/C:3:17", "-1.5", "+0.0"},      // UCPTTemp_Offset: a temperature offset
    {"F:1/C:0:52", "+12.5", "+10.0"},    // SCPTminSendTime
    {"F:1/C:0:64", "+0.25", "+0.20"},    // SCPTminDeltaTemp: a two-decimal difference
    {"N:43/C:0:16", "ST_ON", "ST_OFF"},  // SCPTinvrtOut: a level, no number
    {"F:1/C:3:10", FileTable, DeviceTable},  // UCPTSensor_tab
};

} // namespace

// An installer writes a file on a machine of one decimal mark and reads it
// on one of the other; Apply then puts the very values of the file on the
// device.
TEST_F(SorvikLocale, AFileWrittenUnderOneDecimalMarkAppliesTheSameValuesUnderTheOther)
{
    struct Case {
        const char* what;
        const LocaleCase& writing;
        const LocaleCase& reading;
    };
    for (const Case& c : {Case{"\".\" to \",\"", Locales[0], Locales[1]}, Case{"\",\" to \".\"", Locales[1], Locales[0]}}) {
        SCOPED_TRACE(c.what);
        for (const PropertyCase& p : Properties)
            setStoredValue(QString::fromLatin1(p.path), QString::fromLatin1(p.fileValue));
        lns::setLocaleOverride(c.writing.settings);
        configure();
        const QByteArray file = writeFile(QStringLiteral("carried.cfg"));
        ASSERT_FALSE(file.isEmpty()) << process.boxes.texts().join('\n').toStdString();
        const QString written = QString::fromLatin1(file);
        EXPECT_TRUE(written.contains(QStringLiteral("%4%+81") + c.writing.settings.decimalMark + QStringLiteral("5%4%")))
            << "the file holds the writer's form";

        for (const PropertyCase& p : Properties)
            setStoredValue(QString::fromLatin1(p.path), QString::fromLatin1(p.deviceValue));
        lns::setLocaleOverride(c.reading.settings);
        configure();
        const qsizetype boxesBefore = process.boxes.texts().size();
        dialogs.choose(folder.filePath(QStringLiteral("carried.cfg")));
        window().Command2()->click();
        const QStringList shown = process.boxes.texts().mid(boxesBefore);
        ASSERT_EQ(shown.size(), 1) << shown.join('\n').toStdString();
        EXPECT_TRUE(shown[0].startsWith(QStringLiteral("Info: "))) << shown[0].toStdString();
        window().cmdApply_Click();

        for (const PropertyCase& p : Properties)
            EXPECT_EQ(storedValue(QString::fromLatin1(p.path)).toStdString(), std::string(p.fileValue)) << p.path;
        EXPECT_EQ(maxTemp()->field()->fieldText(), QStringLiteral("+81") + c.reading.settings.decimalMark + "50");
    }
}

// A file of the window edited by hand with a value its editor cannot read as
// its type is refused whole: the mismatch box names the entry, no editor
// changes, and Apply leaves the device as it was (the time editor would
// otherwise have turned "abc" into its invalid value, +6553.5).
TEST_F(SorvikLocale, AHandEditedValueItsEditorCannotReadRefusesTheWholeFile)
{
    const QString table = QString::fromLatin1(DeviceTable);
    struct Case {
        const char* what;
        const char* entry; // its name, or the part of it that tells it
        const char* path;  // the CP it holds
        QString value;
    };
    const Case cases[] = {
        {"a word for a time", "NodeObject:SCPTmaxSendTime|", "F:0/C:0:49", "abc"},
        {"a time with its unit", "NodeObject:SCPTmaxSendTime|", "F:0/C:0:49", "+60.0 s"},
        {"a level name the selector does not know", "nvoHigh_1:SCPTinvrtOut|", "N:43/C:0:16", "ST_MAYBE"},
        {"a word in a sensor table", "UCPTSensor_tab_1", "F:1/C:3:10", QString(table).replace("+25.0", "abc")},
        {"a word for a temperature", "nvoTemp_1:UCPTTempMax|", "N:3/C:3:6", "abc"},
    };
    for (const PropertyCase& p : Properties)
        setStoredValue(QString::fromLatin1(p.path), QString::fromLatin1(p.deviceValue));
    configure();
    const QByteArray written = writeFile(QStringLiteral("written.cfg"));
    ASSERT_FALSE(written.isEmpty()) << process.boxes.texts().join('\n').toStdString();
    const QStringList editors = profiletest::editorStates(window());
    ASSERT_FALSE(editors.isEmpty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray edited =
            profiletest::withEntryValue(written, QString::fromLatin1(c.entry), c.value.toLatin1());
        ASSERT_FALSE(edited.isEmpty());
        QFile f(folder.filePath(QStringLiteral("edited.cfg")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(edited);
        f.close();
        const QString before = storedValue(QString::fromLatin1(c.path));
        const qsizetype boxesBefore = process.boxes.texts().size();
        dialogs.choose(f.fileName());
        window().Command2()->click();

        const QStringList shown = process.boxes.texts().mid(boxesBefore);
        ASSERT_EQ(shown.size(), 2) << shown.join('\n').toStdString();
        EXPECT_TRUE(shown[0].startsWith(QStringLiteral("Info: ")));
        EXPECT_TRUE(shown[1].startsWith(QStringLiteral("DUMP: UCPT-Objekt und UCPT-Control passen nicht zueinander")));
        EXPECT_TRUE(shown[1].contains(QStringLiteral("\r\nObject-Name   : ") + QString::fromLatin1(c.entry)))
            << shown[1].toStdString();
        EXPECT_TRUE(shown[1].contains(QStringLiteral("\r\nObject-Wert   : ") + c.value + QStringLiteral("\r\n")));
        EXPECT_EQ(profiletest::editorStates(window()), editors);
        EXPECT_FALSE(window().Modified);
        window().cmdApply_Click();
        EXPECT_EQ(storedValue(QString::fromLatin1(c.path)), before);
    }
}
