// Reading, Apply and Cancel on KT-Varnel's text boxes: the engine's
// procedures with the meter's read-failure setting.
#include "VarnelFixture.h"

#include "common/Locale.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace varneltest;

namespace {

// The demo description without the configuration properties at the given
// paths ("F:2/C:0:292"), in a folder that lives as long as the test program.
QString descriptionWithout(const QStringList& cpPaths)
{
    // Static, so the folder is removed only when the program ends. The device reads the file long
    // after this function has returned.
    static QTemporaryDir folder;
    QFile in(DemoDescription);
    if (!in.open(QIODevice::ReadOnly))
        return QString();
    QJsonObject device = QJsonDocument::fromJson(in.readAll()).object();
    QJsonArray kept;
    for (const QJsonValue& v : device.value("configProperties").toArray()) {
        const QJsonObject cp = v.toObject();
        // Builds the address in the form the table uses: owner F:2, scope 0 and index 292 give
        // "F:2/C:0:292".
        const QString path = QStringLiteral("%1/C:%2:%3")
                                 .arg(cp.value("owner").toString())
                                 .arg(cp.value("scope").toInt())
                                 .arg(cp.value("index").toInt());
        if (!cpPaths.contains(path))
            kept << cp;
    }
    device.insert("configProperties", kept);
    // The name is made from the paths left out, so each selection has its own file: "F:0/C:0:49"
    // becomes "F-0-C-0-49.json". A slash would otherwise point into a folder that does not exist,
    // and Windows takes no colon in file names.
    const QString path = folder.filePath(cpPaths.join('_').replace(':', '-').replace('/', '-') + ".json");
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(QJsonDocument(device).toJson()) < 0)
        return QString();
    return path;
}

// Fixed marks, so that "+900.0" and "+5.000E-02" read the same whatever the settings of the
// machine.
lns::LocaleSettings pointLocale()
{
    lns::LocaleSettings s;
    s.decimalMark = QLatin1Char('.');
    s.groupMark = QLatin1Char(',');
    return s;
}

class VarnelValues : public VarnelFixture {
protected:
    explicit VarnelValues(const QString& description = DemoDescription) : VarnelFixture(description) {}
    void SetUp() override
    {
        // Set before the demo device is built, so no value is formatted with the machine's own
        // marks.
        lns::setLocaleOverride(pointLocale());
        VarnelFixture::SetUp();
    }
    // The override is global and would reach the tests that follow. The base fixture has no
    // TearDown of its own to call.
    void TearDown() override { lns::setLocaleOverride(std::nullopt); }

    // Sends key events as a user would, so the box notices the edit and marks itself; the
    // selection makes the first key replace the old text.
    void type(int row, const QString& text)
    {
        box(row)->selectAll();
        QTest::keyClicks(box(row), text);
    }
    lns::ObjectServer& os() { return *fw::processState().ObjectServer; }
};

constexpr int MaxSendTime = 5;   // the first CP row
// Row 7 + 10 = 17; the same property of channel 2 is on row 20 + 10 = 30.
const int PulseValue1 = varnel::channelFirstRow(1) + 10;
const int PulseValue2 = varnel::channelFirstRow(2) + 10;
// Row 7 + 6 = 13, a text value.
const int Location1 = varnel::channelFirstRow(1) + 6;

// A device without its first CP and without channel 2's pulse value.
class VarnelMissingCps : public VarnelValues {
protected:
    // These two paths are the rows MaxSendTime and PulseValue2.
    VarnelMissingCps() : VarnelValues(descriptionWithout({"F:0/C:0:49", "F:2/C:0:292"})) {}
};

} // namespace

// Configuration properties are read for all pages at once, network variables only for the page in
// front. Row 8 on "Kanal 1" therefore stays empty until its tab is selected.
TEST_F(VarnelValues, ReadingFillsEveryCpBoxAndTheNvsOfTheStartTab)
{
    configure();
    EXPECT_EQ(box(MaxSendTime)->text(), "+900.0");
    EXPECT_EQ(box(Location1)->text(), "Keller Strom");
    // Row 46 + 12 = 58, the last of the table: reading went through to the end.
    EXPECT_EQ(box(varnel::channelFirstRow(4) + 12)->text(), "0");
    EXPECT_EQ(box(2)->text(), "0 0");                                   // nvoStatus, on "Information"
    EXPECT_EQ(box(varnel::channelFirstRow(1) + 1)->text(), "");         // nvoMeterVal_1: another tab
    EXPECT_TRUE(logLines().isEmpty());
    EXPECT_TRUE(demo.process.boxes.shown.isEmpty());
}

TEST_F(VarnelMissingCps, AMissingCpShowsAQuestionMarkAndOneLogLineWithoutABox)
{
    configure();
    EXPECT_EQ(box(MaxSendTime)->text(), "?");
    EXPECT_EQ(box(PulseValue2)->text(), "?");
    // One line for each of the two missing properties.
    EXPECT_EQ(logLines().size(), 2) << logLines().join('|').toStdString();
    EXPECT_TRUE(demo.process.boxes.shown.isEmpty()) << demo.process.boxes.texts().join('|').toStdString();
    // The rows around them are read as usual and the window is shown.
    EXPECT_EQ(box(6)->text(), "+10.0");
    // Channel 1 has the same property under another owner, F:1, and is not affected by the gap in
    // channel 2.
    EXPECT_EQ(box(PulseValue1)->text(), "+1.000E-02");
    EXPECT_EQ(window().lblCopyright()->text().left(16), "KT-Varnel PlugIn");
}

TEST_F(VarnelValues, AValueThatCannotBeReadShowsAQuestionMarkAndOneLogLine)
{
    // The first CP of the table: the one whose failure the box would stand for.
    os().injectFault({"ConfigProperty.Value", "SCPTmaxSendTime", 1, 4711, "device busy"});
    // The fault is in place before this call, because the reading takes place inside it.
    configure();
    EXPECT_EQ(box(MaxSendTime)->text(), "?");
    EXPECT_EQ(logLines().size(), 1) << logLines().join('|').toStdString();
    EXPECT_TRUE(logLines().value(0).contains("device busy")) << logLines().join('|').toStdString();
    EXPECT_TRUE(demo.process.boxes.shown.isEmpty()) << demo.process.boxes.texts().join('|').toStdString();
    EXPECT_EQ(box(6)->text(), "+10.0");
}

TEST_F(VarnelValues, AnEditedCpIsAppliedWithOneLogLineAndReadBack)
{
    configure();
    type(PulseValue1, "+5.000E-02");
    EXPECT_EQ(box(PulseValue1)->foreColor(), lns::Colors::Edited);
    ASSERT_TRUE(window().cmdApply()->isEnabled());
    window().cmdApply()->click();
    EXPECT_EQ(demo.cpValue("F:1/C:0:292"), "+5.000E-02");
    // Same scope and index, but owner F:2: the write must go by the full address.
    EXPECT_EQ(demo.cpValue("F:2/C:0:292"), "+1.000E-02");   // the same CP of another block is not written
    EXPECT_EQ(logLines(), QStringList{"SCPTpulseValue = +5.000E-02"});
    EXPECT_EQ(box(PulseValue1)->foreColor(), lns::Colors::ButtonText);
    EXPECT_FALSE(window().Modified);

    // Configuring again reads the device anew, so the text below comes from there and not from
    // what was typed.
    configure();
    EXPECT_EQ(box(PulseValue1)->text(), "+5.000E-02");
    // LastValue is what Cancel goes back to, so it has to move along with a successful write.
    EXPECT_EQ(window().table()[PulseValue1].LastValue, "+5.000E-02");
}

TEST_F(VarnelValues, AFailedWriteStaysRedAndModified)
{
    configure();
    // Injected after configure(), so the reading succeeds and only the write fails.
    os().injectFault({"ConfigProperty.SetValue", "SCPTlocation", 1, 4711, "device busy"});
    type(Location1, "Dachboden");
    // The answer must be ready beforehand: the question comes up inside the click, which does not
    // return until it is answered.
    demo.process.boxes.answer(lns::Answer::Ignore);
    window().cmdApply_Click();
    EXPECT_EQ(box(Location1)->foreColor(), lns::Colors::Edited);
    EXPECT_EQ(box(Location1)->text(), "Dachboden");
    EXPECT_TRUE(window().Modified);
    EXPECT_TRUE(window().cmdApply()->isEnabled());
    EXPECT_TRUE(window().cmdCancel()->isEnabled());
    // Still the old value. Had a failed write moved it, Cancel would restore a text that the
    // device never took.
    EXPECT_EQ(window().table()[Location1].LastValue, "Keller Strom");
    EXPECT_EQ(demo.cpValue("F:1/C:0:17"), "Keller Strom");
    EXPECT_EQ(logLines(), QStringList{"device busy"});

    // Cancel then gives back what the device holds.
    window().cmdCancel_Click();
    EXPECT_EQ(box(Location1)->text(), "Keller Strom");
    EXPECT_FALSE(window().Modified);
}

TEST_F(VarnelValues, CancelRestoresTheValueThatWasRead)
{
    configure();
    // One configuration property and one network variable, as Cancel has to restore both kinds.
    type(Location1, "Dachboden");
    type(0, "0 RQ_DISABLED");
    EXPECT_TRUE(window().Modified);
    window().cmdCancel()->click();
    EXPECT_EQ(box(Location1)->text(), "Keller Strom");
    EXPECT_EQ(box(0)->text(), "0 RQ_NORMAL");
    for (int row : {0, Location1})
        EXPECT_EQ(box(row)->foreColor(), lns::Colors::ButtonText) << row;
    EXPECT_FALSE(window().Modified);
    EXPECT_FALSE(window().cmdApply()->isEnabled());
    // After Cancel the variable of row 0 must no longer be held, or the box would stop following
    // it.
    EXPECT_FALSE(window().DeviceNetworkVariables.Item(0).UpdateHold());
    EXPECT_EQ(demo.cpValue("F:1/C:0:17"), "Keller Strom");
    EXPECT_TRUE(logLines().isEmpty());
}
