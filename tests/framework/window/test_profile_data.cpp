// The window and binding a profile describes as data: the shell's variants,
// the binding list and its failures, stale values, the edit handler's edge
// cases, the read-failure policy and the display-mode switch.
#include "WindowFixture.h"

#include "common/LateBinding.h"
#include "framework/window/Binding.h"
#include "support/FakeEditor.h"

#include <QAction>
#include <QMenuBar>
#include <QPushButton>

namespace {

using lnstest::FakeEditor;
using lnstest::testDeviceProfile;
namespace Recipe = fw::Recipe;

// The test profile, changed by each test before the window is loaded.
class ProfileData : public lnstest::WindowFixture {
protected:
    // Does not call the base SetUp(), which happens in start(). In between, a test changes its own
    // copy of the profile, so each test must call start() before it touches the window.
    void SetUp() override { profile = testDeviceProfile(); }
    void start()
    {
        // Must come before the base SetUp(), because the window is built there from whatever
        // profile is set at that moment.
        fw::setDeviceProfile(&profile);
        WindowFixture::SetUp();
    }
    void TearDown() override
    {
        // The base goes first, while the profile is still in place. Then the shared profile is set
        // again, because the pointer would otherwise lead to a member that is destroyed with this
        // test.
        WindowFixture::TearDown();
        fw::setDeviceProfile(&testDeviceProfile());
    }
    // FAKE1(1) and FAKE1(2) on the "Node" page and the single editor FAKESINGLE.
    void addEditors()
    {
        // The tops come out at 480 + 360 * 1 = 840 and 480 + 360 * 2 = 1200. At a height of 285
        // the editors do not overlap each other or FAKESINGLE at 1560.
        for (int i : {1, 2})
            profile.pages[0].controls << fw::place("FakeEditor", "FAKE1", i, 4300, 480 + 360 * i, 1500, 285);
        // Index -1 places a control that belongs to no array; single() still looks it up with
        // index 0.
        profile.pages[0].controls << fw::place("FakeEditor", "FAKESINGLE", -1, 4300, 1560, 1500, 285);
    }
    FakeEditor* fake(int index) { return qobject_cast<FakeEditor*>(window().control("FAKE1", index)); }
    FakeEditor* single() { return qobject_cast<FakeEditor*>(window().control("FAKESINGLE", 0)); }

    // Handed over by address in start(), so it has to live until TearDown() sets the shared
    // profile again.
    fw::DeviceProfile profile;
};

TEST_F(ProfileData, ABindingListMovesRowsOntoEditorsWithTheirKeysAndRegistersThem)
{
    addEditors();
    // Starts at row 0 and steps by 3 for two rows, while the editor index counts up from 1: row 0
    // goes to FAKE1(1) and row 3 to FAKE1(2).
    fw::Binding variables = fw::bindRows(0, 3, 2, "FAKE1", 1, Recipe::Variable, fw::KeyForm::None, false);
    profile.bindings = {fw::bindRow(2, "FAKESINGLE", -1, Recipe::Property, fw::KeyForm::Bare), variables,
                        fw::bindRow(5, "FAKE1", 0, Recipe::Property, fw::KeyForm::Full)};
    start();
    configure();
    EXPECT_EQ(window().table()[2].Control, single());
    EXPECT_EQ(window().table()[0].Control, fake(1));
    EXPECT_EQ(window().table()[3].Control, fake(2));
    EXPECT_EQ(window().table()[5].Control, fake(0));
    // The Tag holds the row number, and it is how the edit handler gets from an editor back to its
    // row.
    EXPECT_EQ(single()->property("Tag").toString(), "2");
    EXPECT_EQ(fake(2)->property("Tag").toString(), "3");
    EXPECT_EQ(single()->text(), "+60.0");
    EXPECT_EQ(lns::member(single(), "UCPT_Name").toString(), "SCPTmaxSendTime");
    EXPECT_EQ(lns::member(fake(0), "UCPT_Name").toString(), "nvoTemp:UCPTOffset|N:3/C:3:6");
    EXPECT_EQ(lns::member(fake(0), "UCPT_Format").toString(), "UCPTOffset");
    EXPECT_TRUE(lns::member(fake(0), "UCPT_Option").toBool());
    EXPECT_TRUE(lns::member(fake(1), "UCPT_Name").toString().isEmpty());
    EXPECT_TRUE(window().EchLog()->texts().isEmpty()) << window().EchLog()->texts().join('\n').toStdString();
}

TEST_F(ProfileData, KeyFormsAsTheyRead)
{
    fw::NvCpEntry row;
    row.Owner = "nvoI_1";
    row.Name = "SCPTsndDelta";
    row.Address = "N:2/C:0:27";
    fw::Binding b;
    // Only the numbered form uses this. It is added to the last argument of bindingKey(), so 3 + 1
    // gives the "_4" in the table below.
    b.keyNumber = 3;
    const std::pair<fw::KeyForm, const char*> cases[] = {{fw::KeyForm::Full, "nvoI_1:SCPTsndDelta|N:2/C:0:27"},
                                                          {fw::KeyForm::Bare, "SCPTsndDelta"},
                                                          {fw::KeyForm::OwnerName, "nvoI_1:SCPTsndDelta"},
                                                          {fw::KeyForm::NameNumbered, "SCPTsndDelta_4"}};
    for (const auto& [form, key] : cases) {
        b.key = form;
        EXPECT_EQ(fw::bindingKey(b, row, 1).value_or("none"), QString::fromLatin1(key));
    }
    b.key = fw::KeyForm::None;
    // No key at all is an empty optional, which a caller can tell apart from a key that is an
    // empty string.
    EXPECT_FALSE(fw::bindingKey(b, row, 0).has_value());
}

TEST_F(ProfileData, ABindingStepThatFailsIsLoggedAndTheRestBinds)
{
    addEditors();
    // A copy of the recipe with one more step, so the shared Recipe::Property stays as it is for
    // the other bindings.
    fw::BindRecipe withMask = Recipe::Property;
    withMask << fw::BindStep::BitMask;   // FakeEditor has no BitMask
    // Three bindings fail in different ways: an editor that does not exist, a property the editor
    // lacks, and a row outside the table. The good one comes last, to show that the list is worked
    // through to its end.
    profile.bindings = {fw::bindRow(2, "NOSUCHEDITOR", 4, Recipe::Property),
                        fw::bindRow(2, "FAKE1", 1, withMask, fw::KeyForm::Bare),
                        fw::bindRow(99, "FAKE1", 2, Recipe::Property),
                        fw::bindRow(5, "FAKE1", 0, Recipe::Property)};
    start();
    configure();
    const QStringList log = window().EchLog()->texts();
    // One line for each failure, in the order of the list. It is an ASSERT because the next lines
    // index into the log.
    ASSERT_EQ(log.size(), 3) << log.join('\n').toStdString();
    EXPECT_TRUE(log[0].contains("NOSUCHEDITOR(4)")) << log[0].toStdString();
    EXPECT_TRUE(log[1].contains("FAKE1(1).BitMask")) << log[1].toStdString();
    EXPECT_TRUE(log[2].contains("row 99")) << log[2].toStdString();
    // Everything else is bound, the copyright label too.
    EXPECT_EQ(window().table()[2].Control, fake(1));
    EXPECT_EQ(window().table()[5].Control, fake(0));
    EXPECT_EQ(fake(0)->text(), "+1.5");
    EXPECT_TRUE(window().lblCopyright()->text().contains("Programm-Id: "));
}

TEST_F(ProfileData, ARefusedValueIsLoggedAndTheEditorShowsNone)
{
    profile.bindings = {fw::bindRow(5, "FAKE1", 0, Recipe::Property)};
    start();
    configure();
    // The editor must first hold a good value; only then does hasValue() at the end show that a
    // refused value also removes the old one.
    ASSERT_EQ(fake(0)->text(), "+1.5");
    lns::findConfigProperty(device().Interface(), "N:3/C:3:6")->SetValue("!bad");
    configure();
    const QStringList log = window().EchLog()->texts();
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].contains("FAKE1(0).Text")) << log[0].toStdString();
    EXPECT_FALSE(fake(0)->hasValue());
}

// Device A online, then device B offline: no box or editor shows A's values.
TEST_F(ProfileData, ASecondCommandForAnOfflineDeviceShowsNoValueOfTheFirst)
{
    addEditors();
    profile.bindings = {fw::bindRow(0, "FAKE1", 1, Recipe::Variable, fw::KeyForm::None, false),
                        fw::bindRow(5, "FAKE1", 0, Recipe::Property)};
    start();
    configure("Floor1/Room");
    // These three checks make sure device A's values really were on show, so that the empty
    // controls further down mean they were cleared.
    ASSERT_EQ(fake(1)->text(), "RQ_NORMAL");
    ASSERT_TRUE(fake(1)->hasValue());
    ASSERT_EQ(box(1)->text(), "0");
    // State 6 makes the device count as not online. The property is emptied as well, so that
    // neither the NV rows nor the CP row has a value to replace device A's.
    device("Floor1/Hall").setState(6);
    lns::findConfigProperty(device("Floor1/Hall").Interface(), "N:3/C:3:6")->SetValue("");
    configure("Floor1/Hall");
    EXPECT_FALSE(window().ConfiguredOnline);
    EXPECT_FALSE(fake(1)->hasValue()) << "the NV editor still holds device A's value";
    EXPECT_FALSE(fake(1)->isEnabled());
    EXPECT_FALSE(fake(0)->hasValue()) << "an empty CP value leaves the editor without one";
    for (const char* array : {"txtNvi", "txtNvo"})
        for (int k = 0; k < 2; ++k)
            EXPECT_TRUE(lns::member(window().control(array, k), "Text").toString().isEmpty()) << array << k;
}

TEST_F(ProfileData, AWindowWithoutStoresHasNoFileButtonsAndNoStore)
{
    profile.shell.stores = 0;
    profile.shell.menu = fw::MenuVariant::Plain;
    start();
    configure();
    EXPECT_EQ(window().Command1(), nullptr);
    EXPECT_EQ(window().Command2(), nullptr);
    EXPECT_EQ(window().XPrinter1(), nullptr);
    // A null accessor could still hide a button that was created, so the window's children are
    // searched by name too.
    EXPECT_TRUE(window().findChildren<QPushButton*>("Command1").isEmpty());
    EXPECT_EQ(window().smnuMeasurement(0), nullptr);
    EXPECT_EQ(window().menuBar()->findChild<QMenu*>("mnuDisplayMode"), nullptr);
    EXPECT_TRUE(window().cmdApply() != nullptr && window().cmdCancel() != nullptr);
}

TEST_F(ProfileData, OneStoreMeansWriteFileButNoSecondStore)
{
    profile.shell.stores = 1;
    start();
    EXPECT_NE(window().Command1(), nullptr);
    EXPECT_NE(window().XPrinter1(), nullptr);
    EXPECT_EQ(window().XPrinter2(), nullptr);
}

TEST_F(ProfileData, TheInertDisplayMenuNeverShowsACheck)
{
    profile.shell.menu = fw::MenuVariant::InertDisplayMode;
    // Without the hook, only the menu variant decides what a click on the entries does.
    profile.setDisplayMode = nullptr;
    start();
    configure();
    // A checkable action flips its mark on every trigger. The sequence therefore covers a change
    // of entry as well as the same entry twice in a row.
    for (int i : {0, 1, 1, 0}) {
        window().smnuMeasurement(i)->trigger();
        EXPECT_FALSE(window().smnuMeasurement(0)->isChecked());
        EXPECT_FALSE(window().smnuMeasurement(1)->isChecked());
    }
    EXPECT_TRUE(window().MeasureFormat.isEmpty());
}

TEST_F(ProfileData, ADisplaySwitchThatFailsKeepsTheChecksAndTheFormat)
{
    addEditors();
    // With the hook removed, the switch is carried out from the displayMode data, whose only
    // editor cannot take the format.
    profile.setDisplayMode = nullptr;
    profile.displayMode = fw::DisplayMode{};
    profile.displayMode->editors = {{"FAKE1", 0, 3}};   // FakeEditor has no Vis_Format
    start();
    // One answer is queued for configure() and another for the menu click, since each of them
    // attempts the switch and may report its failure.
    process.boxes.answer(lns::Answer::Ok);
    configure();
    ASSERT_TRUE(window().smnuMeasurement(0)->isChecked());
    process.boxes.answer(lns::Answer::Ok);
    window().smnuMeasurement(1)->trigger();
    EXPECT_TRUE(process.boxes.texts().contains("Display mode:  Metric/US switch failed!"));
    // The click has to leave the marks as they were: Metric stays checked because the switch to US
    // did not take place.
    EXPECT_TRUE(window().smnuMeasurement(0)->isChecked());
    EXPECT_FALSE(window().smnuMeasurement(1)->isChecked());
    EXPECT_TRUE(window().MeasureFormat.isEmpty());
}

// The one edit handler, for editor arrays and single editors alike.
TEST_F(ProfileData, TheEditHandlerMarksTheWindowAndHoldsOnlyInputNvsOfRealRows)
{
    addEditors();
    profile.bindings = {fw::bindRow(0, "FAKE1", 1, Recipe::Variable, fw::KeyForm::None, false),
                        fw::bindRow(2, "FAKESINGLE", -1, Recipe::Property, fw::KeyForm::Bare)};
    start();
    configure();
    struct Case {
        const char* what;
        FakeEditor* editor;
        QString tag;        // empty: the binding's
        bool monitoring;
        bool modified;
        bool nv0Held;
    };
    // Built after configure(), because fake() and single() look up live controls in the window.
    const Case cases[] = {
        {"an NV editor, monitoring on", fake(1), {}, true, true, true},
        {"an NV editor, monitoring off", fake(1), {}, false, true, true},
        {"a single CP editor", single(), {}, true, true, false},
        {"a Tag that is no row", fake(2), "17", true, false, false},
        {"a Tag that is no number", fake(2), "x", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cancel at both ends of the loop keeps one case's edit or hold out of the next. When
        // nothing is modified the button is disabled and the click does nothing.
        window().cmdCancel()->click();
        window().SetNvMonitoring(c.monitoring);
        // Only the last two cases set a Tag, and they use FAKE1(2), which no binding in this test
        // claims, so the bound editors keep theirs.
        if (!c.tag.isEmpty())
            c.editor->setProperty("Tag", c.tag);
        c.editor->userTypes("v");
        EXPECT_EQ(window().Modified, c.modified);
        EXPECT_EQ(window().cmdApply()->isEnabled(), c.modified);
        EXPECT_EQ(nv(0).UpdateHold(), c.nv0Held);
        window().cmdCancel()->click();
        EXPECT_FALSE(nv(0).UpdateHold());
    }
}

TEST_F(ProfileData, MarkAndLogShowsAQuestionMarkAndOneLineForAValueThatCannotBeRead)
{
    profile.readFailure = fw::ReadFailurePolicy::MarkAndLog;
    start();
    // Armed before configure(), since that is where the values are read.
    os().injectFault({"ConfigProperty.Value", "UCPTOffset", 1, 4711, "device busy"});
    configure();
    // No answer was queued, so these two checks show that under this policy a failed read never
    // stops to ask the user.
    EXPECT_EQ(process.boxes.unanswered(), 0);
    EXPECT_TRUE(process.boxes.texts().isEmpty());
    EXPECT_EQ(box(5)->text(), "?");
    EXPECT_EQ(box(2)->text(), "+60.0");
    const QStringList log = window().EchLog()->texts();
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].contains("UCPTOffset") && log[0].contains("device busy")) << log[0].toStdString();
}

TEST_F(ProfileData, ImportTabOfATableTheWindowLacksSaysSo)
{
    // Names an array the window does not have. The click must end in one log line with the missing
    // control's name and index.
    profile.sensorTables.array = "UCPTSensorTabX";
    start();
    configure();
    qobject_cast<QPushButton*>(window().control("Command3", 0))->click();
    const QStringList log = window().EchLog()->texts();
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].contains("UCPTSensorTabX(1)")) << log[0].toStdString();
}

} // namespace

namespace {

TEST_F(ProfileData, TheCopyrightLabelShowsItsDesignTextUntilTheFirstBinding)
{
    // start() loads the window without binding a device, which is the only time the design text
    // can be seen.
    start();
    EXPECT_EQ(window().lblCopyright()->text(), "Label1");
    configure();
    EXPECT_TRUE(window().lblCopyright()->text().contains("Programm-Id: "));
}

} // namespace
