// A director's Configure command on a device of the test profile: the device
// state, what is read and enabled, the configuration-property paths, the
// template label, and the error boxes with Retry and Abort.
#include "WindowFixture.h"

#include "framework/window/fProgress.h"

#include <QLabel>

namespace {

using lns::Answer;
using lnstest::testProfileHooks;

// Adds to the window fixture a way to tell from the call log which NV values were read. The log
// runs on until it is cleared, so a test calls clearCallLog() before the command it wants to look
// at.
class DeviceCommandTest : public lnstest::WindowFixture {
protected:
    // The NVs whose values the last command read, in order.
    QStringList nvReads()
    {
        QStringList names;
        // Keeps the calls that end in "].Value", which leaves out the tag and enable calls on the
        // same NVs. From "NetworkVariable[nviRequest].Value" the first section gives
        // "nviRequest].Value" and the second "nviRequest".
        for (const QString& call : calls(QStringLiteral("NetworkVariable[")))
            if (call.endsWith(QLatin1String("].Value")))
                names << call.section(QLatin1Char('['), 1).section(QLatin1Char(']'), 0, 0);
        return names;
    }
};

TEST_F(DeviceCommandTest, TheDeviceStateGivesTheStatusTextTheBoxesAndTheReads)
{
    struct Case {
        int mgmtMode;
        bool commissioned;
        int testResult;
        int state;
        const char* text;
        bool online;
    };
    // The last cases show which check wins: with state 4 throughout, a test result of 1 gives "?",
    // a device not commissioned gives its own text, and management mode 1 gives "Offnet". State 4
    // counts as online when none of these stands against it. State 5 has no text of its own and
    // gives "?".
    const Case cases[] = {
        {0, true, 0, 4, "Cnfg Online", true},     {0, true, 0, 6, "Cnfg Offline", false},
        {0, true, 0, 2, "Unconfigured", false},   {0, true, 0, 3, "App'less", false},
        {0, true, 0, 12, "Soft Offline", false},  {0, true, 0, 140, "Cnfg Bypass", false},
        {0, true, 0, 5, "?", false},              {0, true, 1, 4, "?", false},
        {0, false, 0, 4, "Not Commissioned yet", false}, {1, true, 0, 4, "Offnet", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        fw::processState().CurrentSystem.SetMgmtMode(c.mgmtMode);
        device().setCommissioned(c.commissioned);
        device().setTestResult(c.testResult);
        device().setState(c.state);
        // Cleared after the device and system were set up, so that nvReads() sees the reads of
        // this configure() and not those of the case before.
        os().clearCallLog();
        configure();
        EXPECT_EQ(window().EchStsBar()->deviceState(), QString::fromLatin1(c.text));
        EXPECT_EQ(window().ConfiguredOnline, c.online);
        // Only the NVs of the selected tab, and only online; every CP whatever the state.
        EXPECT_EQ(nvReads(), c.online ? QStringList({"nviRequest", "nvoStatus"}) : QStringList());
        // Rows 2 and 5 are the CP rows, on different tabs. Their values are shown in the offline
        // cases too.
        EXPECT_EQ(box(2)->text(), QStringLiteral("+60.0"));
        EXPECT_EQ(box(5)->text(), QStringLiteral("+1.5"));
        // These are the NV rows of both tabs. Their boxes are enabled by the device state alone,
        // although the values of the second tab's NVs have not been read yet.
        for (int row : {0, 1, 3, 4})
            EXPECT_EQ(box(row)->isEnabled(), c.online) << row;
        EXPECT_EQ(box(0)->backColor(), c.online ? lns::Colors::WindowBackground : lns::Colors::ButtonFace);
        EXPECT_EQ(testProfileHooks().binds > 0, true);
    }
}

TEST_F(DeviceCommandTest, ANotCommissionedDeviceIsNotTestedAndAnOffNetSystemIsNotAsked)
{
    device().setCommissioned(false);
    os().clearCallLog();
    configure();
    EXPECT_TRUE(calls(QStringLiteral("AppDevice[Room].Test")).isEmpty());
    // Commissioned again, so that the missing call below is due to the management mode and not to
    // the device.
    device().setCommissioned(true);
    fw::processState().CurrentSystem.SetMgmtMode(1);
    os().clearCallLog();
    configure();
    // The mode is asked first and ends the questioning: with "Offnet" settled, the device's
    // Commissioned is not read at all.
    EXPECT_TRUE(calls(QStringLiteral("AppDevice[Room].Commissioned")).isEmpty());
    EXPECT_EQ(window().EchStsBar()->deviceState(), QStringLiteral("Offnet"));
}

TEST_F(DeviceCommandTest, TheTableTheStatusBarAndTheTemplateLabelFollowTheDevice)
{
    configure();
    const fw::NvCpTable& t = window().table();
    ASSERT_EQ(t.size(), 6);
    // An NV row's monitor tag is its row number plus one, so row 4 has tag 5, and 0 is left for
    // the rows that are no NVs. The tag on the control is the plain row number, so the two must
    // not be mixed up.
    for (int i = 0; i < t.size(); ++i) {
        EXPECT_EQ(t[i].MonitorTag, t[i].isNv() ? i + 1 : 0);
        EXPECT_EQ(fw::controlTag(t[i].Control), i);
    }
    // Row 3 is the second input NV of the table, after row 0, and so has the second box of txtNvi.
    EXPECT_EQ(t[3].Control, window().control(QStringLiteral("txtNvi"), 1));
    EXPECT_EQ(window().lblDeviceTemplate()->text(), QStringLiteral("TALV Linwave GmbH KT-Test (9C4B7205990A0400)"));
    EXPECT_EQ(window().EchStsBar()->commandObjectName(), fw::processState().CommandObjectPath);
    EXPECT_EQ(window().EchStsBar()->deviceName(), QStringLiteral("Room"));
    EXPECT_EQ(testProfileHooks().binds, 1);
    // Each read value is what Cancel restores.
    EXPECT_EQ(t[2].LastValue, QStringLiteral("+60.0"));
    EXPECT_EQ(t[0].LastValue, QStringLiteral("RQ_NORMAL"));
    EXPECT_TRUE(process.boxes.shown.isEmpty()) << process.boxes.texts().join('|').toStdString();
}

TEST_F(DeviceCommandTest, FindConfigPropertyFollowsEveryPathForm)
{
    configure();
    struct Case {
        const char* path;
        const char* name;   // nullptr: no property
    };
    // The first part of a path picks the owner and the last part the property on it: "N:3/C:3:6"
    // asks network variable 3 for scope 3, index 6. Without a first part the device's interface is
    // asked. Blanks are allowed after the owner's colon and after the slash, but not inside the
    // scope and index pair.
    const Case cases[] = {
        {"F:0/C:0:49", "SCPTmaxSendTime"},
        {"F: 0/ C:0:49", "SCPTmaxSendTime"},
        {"N:3/C:3:6", "UCPTOffset"},
        {"F:1/C:3:10", "UCPTSensor_tab"},
        {"C:0:17", "SCPTlocation"},
        {"F:0/C:3:6", nullptr},     // on NV 3, not on the node object
        {"N:3/C:0:49", nullptr},    // on the node object, not on NV 3
        {"C:0:49", nullptr},        // the interface's own properties only
        {"F:0/C:0:049", nullptr},   // leading zero
        {"F:0/C:0: 49", nullptr},   // a blank between scope and index
        {"F:0/X:0:49", "SCPTmaxSendTime"},   // the text before the ":" is not examined
    };
    for (const Case& c : cases) {
        const auto cp = window().FindConfigProperty(QString::fromLatin1(c.path));
        EXPECT_EQ(cp.has_value(), c.name != nullptr) << c.path;
        // Tests both sides, so that a wrong result is reported by the line above and an empty one
        // is not read.
        if (cp && c.name) {
            EXPECT_EQ(cp->Name(), QString::fromLatin1(c.name)) << c.path;
        }
    }
    // A property that is not found is an empty result and no error, so none of the paths may bring
    // up a box.
    EXPECT_TRUE(process.boxes.shown.isEmpty());
}

TEST_F(DeviceCommandTest, APathThatCannotBeFollowedShowsTheErrorAndAbortGivesNoObject)
{
    configure();
    // The answers are used up in order: the first Abort ends the look-up of "X:0/C:0:49", then
    // Retry and the second Abort belong to "F:9/C:0:49". That makes one box for the first path and
    // three in all.
    process.boxes.answer(Answer::Abort).answer(Answer::Retry).answer(Answer::Abort);
    EXPECT_FALSE(window().FindConfigProperty(QStringLiteral("X:0/C:0:49")).has_value());
    ASSERT_EQ(process.boxes.shown.size(), 1);
    // Refers into the list of shown boxes, so everything about it is checked before the next
    // look-up adds to that list.
    const lns::MessageBoxRequest& box = process.boxes.shown[0];
    EXPECT_EQ(box.text, QStringLiteral("Object variable or With block variable not set 91"));
    EXPECT_EQ(box.buttons, lns::Buttons::AbortRetryIgnore);
    EXPECT_EQ(box.icon, lns::Icon::Critical);
    EXPECT_EQ(box.title, QStringLiteral("KT-Test"));
    // Retry runs the look-up again.
    EXPECT_FALSE(window().FindConfigProperty(QStringLiteral("F:9/C:0:49")).has_value());
    EXPECT_EQ(process.boxes.shown.size(), 3);
}

TEST_F(DeviceCommandTest, ACpReadThatFailsOnceIsReadOnRetry)
{
    // The fault strikes the first read of UCPTOffset and is then used up, so the read made on
    // Retry succeeds.
    os().injectFault({"ConfigProperty.Value", "UCPTOffset", 1, 4711, "device busy"});
    process.boxes.answer(Answer::Retry);
    configure();
    ASSERT_EQ(process.boxes.shown.size(), 1);
    EXPECT_EQ(process.boxes.shown[0].text, QStringLiteral("device busy"));
    EXPECT_EQ(process.boxes.shown[0].title, QStringLiteral("fMain ReadInitValues"));
    EXPECT_EQ(box(5)->text(), QStringLiteral("+1.5"));
    // Retry repeats the failed read and not the whole command, so the binding still runs once.
    EXPECT_EQ(testProfileHooks().binds, 1);
}

TEST_F(DeviceCommandTest, IgnoreInReadInitValuesGoesOnAndAbortKeepsTheBindingFromRunning)
{
    os().injectFault({"ConfigProperty.Value", "SCPTmaxSendTime", 1, 4711, "device busy"});
    process.boxes.answer(Answer::Ignore);
    configure();
    // Row 5 comes after the failed SCPTmaxSendTime in row 2, so its value shows that the reading
    // went on.
    EXPECT_EQ(box(5)->text(), QStringLiteral("+1.5"));
    EXPECT_EQ(testProfileHooks().binds, 1);

    // The first fault is used up by now; the second command needs one of its own.
    os().injectFault({"ConfigProperty.Value", "SCPTmaxSendTime", 1, 4711, "device busy"});
    process.boxes.answer(Answer::Abort);
    configure();
    // The count is still the one from the first command: after Abort the second did not get as far
    // as the binding.
    EXPECT_EQ(testProfileHooks().binds, 1);
    // The progress window must not stay behind when the command is broken off.
    EXPECT_EQ(fw::fProgress::loaded(), nullptr);
}

TEST_F(DeviceCommandTest, IgnoredStateFailuresGiveTheirTexts)
{
    struct Case {
        const char* op;
        const char* text;
    };
    // The text depends on which question failed. No management mode is taken as "Offnet", a failed
    // test as "?", and a failed State shows the message of the error itself. None of them leaves
    // the window online.
    const Case cases[] = {
        {"System.MgmtMode", "Offnet"},
        {"AppDevice.Test", "?"},
        {"AppDevice.State", "state lost"},
        {"AppDevice.Commissioned", "state lost"},   // the device test follows; the code is not mapped
    };
    for (const Case& c : cases) {
        os().injectFault({c.op, QString(), 1, 4712, "state lost"});
        process.boxes.answer(Answer::Ignore);
        configure();
        EXPECT_EQ(window().EchStsBar()->deviceState(), QString::fromLatin1(c.text)) << c.op;
        EXPECT_FALSE(window().ConfiguredOnline) << c.op;
        // The boxes pile up over the cases, so the latest one belongs to this case.
        EXPECT_EQ(process.boxes.shown.last().title, QStringLiteral("fMain InitDevice")) << c.op;
    }
}

TEST_F(DeviceCommandTest, TheNvsOfTheRowsAreLookedUpInOneStatementPerStep)
{
    configure();
    // A step to be measured, with the online state it is to run in. The state is set on the window
    // itself, so the device stays as configure() found it.
    struct Case {
        const char* step;
        bool online;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"SetNvMonitoring", true, [&] { window().SetNvMonitoring(true); }},
        // Offline no NV value is read, but every NV row is looked up.
        {"ReadInitValues offline", false, [&] { window().ReadInitValues(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        window().ConfiguredOnline = c.online;
        // Runs the step once and gives the number of statements it took, as the difference of the
        // running total.
        const auto statementsOf = [&] {
            const quint64 before = os().statementsRun();
            c.run();
            return os().statementsRun() - before;
        };
        // The step with the rows' NVs at hand, then with a collection that has
        // read none of them: the difference is what the look-ups of the four
        // NV rows take.
        const quint64 atHand = statementsOf();
        // A new collection has read no NV yet, so it must be put in after the first measurement
        // and before the second. If the step takes 8 statements with the NVs at hand, it must take
        // 9 now; one look-up for each of the four rows would make it 12.
        window().DeviceNetworkVariables = device().Interface().NetworkVariables();
        EXPECT_EQ(statementsOf() - atHand, 1u);
    }
    EXPECT_TRUE(process.boxes.shown.isEmpty()) << process.boxes.texts().join('|').toStdString();
}

TEST_F(DeviceCommandTest, AnNvThatCannotBeLookedUpFailsAtItsOwnRow)
{
    // A device without nviSetpoint (NV 2, row 3).
    lns::DeviceDescription lacking = lnstest::testDeviceDescription();
    // The other variables keep their numbers: nvoTemp is still Item(3), as the call log below
    // shows. Row 3 is thus the one row without its NV.
    lacking.definition.networkVariables.removeAt(2);
    lns::addAppDevice(fw::processState().CurrentSystem, QStringLiteral("Floor1/Lacking"), lacking);
    process.boxes.answer(Answer::Ignore).answer(Answer::Ignore);
    configure(QStringLiteral("Floor1/Lacking"));
    ASSERT_EQ(process.boxes.shown.size(), 2) << process.boxes.texts().join('|').toStdString();
    EXPECT_EQ(process.boxes.shown[0].text, QStringLiteral("Object not found"));
    EXPECT_EQ(process.boxes.shown[1].text, QStringLiteral("Object not found"));
    EXPECT_EQ(process.boxes.shown[1].title, QStringLiteral("fMain ReadInitValues"));
    EXPECT_EQ(box(0)->text(), QStringLiteral("RQ_NORMAL"));
    EXPECT_EQ(box(1)->text(), QStringLiteral("0"));
    // The failed row's box stays empty, while rows 0 and 1 before it have their values.
    EXPECT_EQ(box(3)->text(), QString());
    EXPECT_EQ(testProfileHooks().binds, 1);

    // The monitoring's look-ups, from a collection that has read none: each
    // row's own call, the missing NV's between its neighbours', again on Retry;
    // an injected fault of the look-up hits the row whose call it is.
    window().DeviceNetworkVariables = device(QStringLiteral("Floor1/Lacking")).Interface().NetworkVariables();
    os().injectFault({"NetworkVariableCollection.Item", QString(), 1, 4711, "device busy"});
    os().clearCallLog();
    // The first Retry answers the injected fault on row 0. The second answers the missing NV of
    // row 3, which is missing again, and Ignore then lets the step go on. With the two boxes from
    // before that makes five.
    process.boxes.answer(Answer::Retry).answer(Answer::Retry).answer(Answer::Ignore);
    window().SetNvMonitoring(true);
    ASSERT_EQ(process.boxes.shown.size(), 5);
    EXPECT_EQ(process.boxes.shown[2].text, QStringLiteral("device busy"));
    EXPECT_EQ(process.boxes.shown[3].text, QStringLiteral("Object not found"));
    // Item(0) and Item(2) stand twice, for the failed call and its Retry. Nothing is set between
    // the two calls of Item(2), and row 4 still gets its look-up after the Ignore. Its NV belongs
    // to the other tab, so its tag is read and no set call follows.
    EXPECT_EQ(calls(QStringLiteral("NetworkVariable")),
              QStringList({"NetworkVariableCollection.Item(0)", "NetworkVariableCollection.Item(0)",
                           "NetworkVariable[nviRequest].SetMonitorTag(1)",
                           "NetworkVariable[nviRequest].SetMonitorEnable(true)", "NetworkVariableCollection.Item(1)",
                           "NetworkVariable[nvoStatus].SetMonitorTag(2)",
                           "NetworkVariable[nvoStatus].SetMonitorEnable(true)", "NetworkVariableCollection.Item(2)",
                           "NetworkVariableCollection.Item(2)", "NetworkVariableCollection.Item(3)",
                           "NetworkVariable[nvoTemp].MonitorTag"}));
}

TEST_F(DeviceCommandTest, MissingResourceFilesAskAndSkipTheLookUp)
{
    testProfileHooks().resourcesPresent = [] { return false; };
    process.boxes.answer(Answer::No);
    os().clearCallLog();
    configure();
    ASSERT_EQ(process.boxes.shown.size(), 1);
    EXPECT_TRUE(process.boxes.shown[0].text.startsWith(
        QStringLiteral("The resource files required for this device are not present on this computer.")));
    EXPECT_EQ(process.boxes.shown[0].buttons, lns::Buttons::YesNo);
    EXPECT_EQ(process.boxes.shown[0].icon, lns::Icon::Exclamation);
    EXPECT_EQ(testProfileHooks().binds, 0);

    process.boxes.answer(Answer::Yes);
    configure();
    EXPECT_EQ(testProfileHooks().binds, 1);
    // The log was cleared before the first command and not since, so this covers both answers:
    // going on without the files also means that no object gets its mode set.
    EXPECT_TRUE(calls(QStringLiteral("LonMarkObject[")).filter(QStringLiteral("SetMode")).isEmpty());
}

TEST_F(DeviceCommandTest, ACatalogThatCannotBeOpenedAsksWhetherToProceed)
{
    // rmdir() removes a directory only when it is empty, so Types must hold nothing at this point,
    // and it has to go before the command looks for the catalog.
    QDir(process.root.path()).rmdir(QStringLiteral("Types"));
    process.boxes.answer(Answer::No);
    configure();
    ASSERT_EQ(process.boxes.shown.size(), 1);
    EXPECT_EQ(process.boxes.shown[0].text,
              QStringLiteral("Unable to set the Mode for the LonMark Objects, do you want to proceed?"));
    EXPECT_EQ(testProfileHooks().binds, 0);
    // A remote Object Server makes no look-up.
    fw::processState().RemoteMode = true;
    configure();
    // Still the one box from before: in remote mode the missing directory is not noticed, no
    // question is asked, and the binding runs for the first time.
    EXPECT_EQ(process.boxes.shown.size(), 1);
    EXPECT_EQ(testProfileHooks().binds, 1);
}

} // namespace

TEST_F(DeviceCommandTest, TheRowsPropertiesAreReadByPointWhateverElseTheirOwnersHold)
{
    // The test device with more properties on the owners of the window's
    // property rows (block 0, NV 3) and on the device itself.
    lns::DeviceDescription crowded = lnstest::testDeviceDescription();
    // Adds five properties to each of the three owners, fifteen in all, with indexes 100 to 104
    // that no row asks for.
    for (int i = 0; i < 5; ++i) {
        const QString n = QString::number(i);
        crowded.definition.configProperties += {
            {lns::CpOwner{lns::CpOwnerKind::Block, 0}, 3, 100 + i, QStringLiteral("UCPTblock") + n, n},
            {lns::CpOwner{lns::CpOwnerKind::Variable, 3}, 3, 100 + i, QStringLiteral("UCPTnv") + n, n},
            {lns::CpOwner{}, 3, 100 + i, QStringLiteral("UCPTdevice") + n, n},
        };
    }
    lns::addAppDevice(fw::processState().CurrentSystem, QStringLiteral("Floor1/Crowded"), crowded);
    struct Read {
        quint64 statements;
        quint64 rows;
        QStringList texts;
    };
    // Runs the command on the device at the path and returns what it cost, as differences of the
    // running totals, together with the texts then shown. Rows without a text box are left out of
    // the texts.
    const auto readOf = [&](const QString& path) {
        const quint64 statements = os().statementsRun();
        const quint64 rows = os().rowsRead();
        configure(path);
        Read read{os().statementsRun() - statements, os().rowsRead() - rows, {}};
        for (int i = 0; i < window().table().size(); ++i)
            if (box(i))
                read.texts << box(i)->text();
        return read;
    };
    const Read plain = readOf(QStringLiteral("Floor1/Room"));
    const Read more = readOf(QStringLiteral("Floor1/Crowded"));
    EXPECT_EQ(more.statements, plain.statements);
    // The statements alone would not tell: one statement could fetch everything an owner holds.
    // The count of rows read would then grow with the added properties.
    EXPECT_EQ(more.rows, plain.rows);
    // Equal texts show that the added values, "0" to "4", did not get into a box in place of the
    // right ones.
    EXPECT_EQ(more.texts, plain.texts);
    EXPECT_TRUE(process.boxes.shown.isEmpty()) << process.boxes.texts().join('|').toStdString();
}
