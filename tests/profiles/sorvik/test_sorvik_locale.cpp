// KT-Sorvik under a "." and a "," locale: the demo device's values reach the
// window at their size, an edit typed in the locale's form reaches the
// device as the same number, and a configuration file reads back under the
// locale that wrote it.
#include "SorvikFixture.h"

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
