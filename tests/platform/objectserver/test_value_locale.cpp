// Value texts under the user's locale: handed out and taken in its decimal
// mark, stored in one form whatever the locale of the writer.
#include "ServerFixture.h"

#include "common/Locale.h"
#include "platform/objectserver/CpPath.h"
#include "platform/objectserver/ValueText.h"

#include <QProcess>
#include <QSignalSpy>

using lnstest::ServerFixture;

namespace {

lns::LocaleSettings withMark(QChar decimal, QChar group)
{
    return lns::LocaleSettings{QLocale::MetricSystem, decimal, group};
}
const lns::LocaleSettings Point = withMark(QLatin1Char('.'), QLatin1Char(','));
const lns::LocaleSettings Comma = withMark(QLatin1Char(','), QLatin1Char('.'));

struct TextCase {
    const char* stored;
    const char* local;  // under a "," locale
};

TEST(ValueText, NumbersTakeTheLocalesDecimalMarkAndNothingElseChanges)
{
    const TextCase cases[] = {
        {"+75.0", "+75,0"},
        {"-50.25", "-50,25"},
        {"+1.0830E+03", "+1,0830E+03"},
        {"+1.5e-2", "+1,5e-2"},
        {"+0.0 0", "+0,0 0"},                          // a switch: level and state
        {"-50.0 +8.0314E+02 PT1000                          ST_ON",
         "-50,0 +8,0314E+02 PT1000                          ST_ON"},  // a sensor table, blanks as they are
        {"  +1.5  ", "  +1,5  "},
        {"0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0", "0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0"},  // state flags are no number
        {"ST_OFF", "ST_OFF"},
        {"0 RQ_NORMAL", "0 RQ_NORMAL"},
        {"60", "60"},
        {"1.2.3", "1.2.3"},
        {"V1.5", "V1.5"},
        {".5", ".5"},
        {"5.", "5."},
        {"+1.5E", "+1.5E"},
        {"", ""},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(lns::localValueText(c.stored, QLatin1Char(',')), c.local) << c.stored;
        EXPECT_EQ(lns::storedValueText(c.local, QLatin1Char(',')), c.stored) << c.local;
        EXPECT_EQ(lns::localValueText(c.stored, QLatin1Char('.')), c.stored) << "a \".\" locale keeps the text";
    }
}

TEST(ValueText, AWriteInTheStoredFormIsTakenUnderEveryLocale)
{
    EXPECT_EQ(lns::storedValueText("+75.5", QLatin1Char(',')), "+75.5");
    EXPECT_EQ(lns::storedValueText("+75,5 1", QLatin1Char(',')), "+75.5 1");
    // A text that is no number of the locale is stored as it came.
    EXPECT_EQ(lns::storedValueText("1.234,5", QLatin1Char(',')), "1.234,5");
}

TEST(ValueText, CharacterStringsAreNoNumbers)
{
    EXPECT_FALSE(lns::typeCarriesNumbers("SNVT_str_asc"));
    EXPECT_FALSE(lns::typeCarriesNumbers("SNVT_str_int"));
    EXPECT_TRUE(lns::typeCarriesNumbers("SNVT_temp"));
    EXPECT_TRUE(lns::typeCarriesNumbers("SNVT_switch"));
}

class ValueLocale : public ServerFixture {
protected:
    // What the database holds, whatever the test's locale.
    QString stored(const lns::NetworkVariable& nv)
    {
        lns::setLocaleOverride(Point);
        const QString v = nv.Value();
        lns::setLocaleOverride(Comma);
        return v;
    }
    QString stored(const lns::ConfigProperty& cp)
    {
        lns::setLocaleOverride(Point);
        const QString v = cp.Value();
        lns::setLocaleOverride(Comma);
        return v;
    }
};

TEST_F(ValueLocale, ACommaLocaleReadsAndWritesCommasAndTheDatabaseKeepsPoints)
{
    lns::setLocaleOverride(Comma);
    const auto temp = device.Interface().NetworkVariables().Item(1);
    const auto tempMax = *lns::findConfigProperty(device.Interface(), "N:3/C:3:6");
    EXPECT_EQ(temp.Value(), "+21,5");
    EXPECT_EQ(tempMax.Value(), "+80,0");

    tempMax.SetValue("+75,5");
    temp.SetValue("+19,25");
    EXPECT_EQ(stored(tempMax), "+75.5");
    EXPECT_EQ(stored(temp), "+19.25");
    EXPECT_EQ(tempMax.Value(), "+75,5");

    // A "." session on the same database reads the same values.
    lns::setLocaleOverride(Point);
    EXPECT_EQ(tempMax.Value(), "+75.5");
    EXPECT_EQ(temp.Value(), "+19.25");
}

TEST_F(ValueLocale, TextsThatAreNoNumbersPassUnchanged)
{
    lns::setLocaleOverride(Comma);
    const auto location = *lns::findConfigProperty(device.Interface(), "C:0:17");
    location.SetValue("Room 1.5, west");
    EXPECT_EQ(stored(location), "Room 1.5, west");
    EXPECT_EQ(location.Value(), "Room 1.5, west");
    const auto invert = *lns::findConfigProperty(device.Interface(), "N:3/C:0:16");
    EXPECT_EQ(invert.Value(), "ST_OFF");
}

TEST_F(ValueLocale, MonitoringReportsTheLocalesForm)
{
    lns::setLocaleOverride(Comma);
    const auto temp = device.Interface().NetworkVariables().Item(1);
    temp.SetMonitorTag(2);
    temp.SetMonitorEnable(true);
    QSignalSpy updates(server.get(), &lns::ObjectServer::NvUpdateEvent);
    server->pollMonitorsNow();
    ASSERT_EQ(updates.size(), 1);
    EXPECT_EQ(updates[0][1].toString(), "+21,5");
    // The same value under another locale is no change of the device.
    lns::setLocaleOverride(Point);
    EXPECT_EQ(server->pollMonitorsNow(), 0);
}

// The lns tool in a process of its own under a chosen system locale.
QString lnsUnder(const char* locale, const QStringList& args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("LC_ALL"));
    env.insert(QStringLiteral("LC_NUMERIC"), QString::fromLatin1(locale));
    p.setProcessEnvironment(env);
    p.start(lnstest::builtProgram("lns"), args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("failed: ") + QString::fromUtf8(p.readAllStandardError());
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(ValueLocale, TheToolPrintsTheStoredFormOrWithLocalTheUsersForm)
{
    const QStringList get{"cp", "get", "Demo", "Floor1/Room", "N:3/C:3:6"};
    EXPECT_EQ(lnsUnder("de_DE.UTF-8", get), "+80.0\n");
    EXPECT_EQ(lnsUnder("de_DE.UTF-8", get + QStringList{"--local"}), "+80,0\n");
    EXPECT_EQ(lnsUnder("C.UTF-8", get + QStringList{"--local"}), "+80.0\n");

    // A German installer's "75,5" is stored as 75.5; a "." session reads it so.
    EXPECT_EQ(lnsUnder("de_DE.UTF-8", {"cp", "set", "Demo", "Floor1/Room", "N:3/C:3:6", "+75,5"}), "");
    EXPECT_EQ(lnsUnder("C.UTF-8", get), "+75.5\n");
    EXPECT_EQ(lnsUnder("de_DE.UTF-8", {"nv", "get", "Demo", "Floor1/Room", "1", "--local"}), "+21,5\n");
}

} // namespace
