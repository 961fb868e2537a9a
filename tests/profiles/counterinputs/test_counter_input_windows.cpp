// The windows and bindings of KT-Gostan and KT-Nurvel: one device module,
// two programs that each refuse the other's configuration files.
#include "CounterInputFixture.h"

#include "common/LateBinding.h"
#include "platform/controls/EchLog.h"
#include "platform/controls/TabControl.h"
#include "shared/ProfileFiles.h"
#include "store/XPrinter.h"
#include "support/ProfileChecks.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

using namespace countertest;
using profiletest::entryNames;

namespace {

const QStringList RegisteredKeys{"NodeObject:SCPTmaxSendTime|F:0/C:0:49", "NodeObject:SCPTminSendTime|F:0/C:0:52",
                                 "NodeObject:UCPTInvert|F:0/C:3:23", "NodeObject:UCPTSendOnDelta|F:0/C:3:15"};

// The tab whose page holds a control.
QString tabOf(fw::fMain& window, QObject* control)
{
    lns::TabControl* tabs = window.tabData();
    // Only a direct child of a page is found. For a control nested deeper the result is the empty
    // text, which then fails the comparison with the row's group.
    for (int t = 0; t < tabs->tabs(); ++t)
        if (qobject_cast<QWidget*>(control)->parentWidget() == tabs->page(t))
            return tabs->TabCaption(t);
    return {};
}

} // namespace

// Each TEST_P below runs once for each program, so its checks must hold for ten inputs as well as
// for four.
INSTANTIATE_TEST_SUITE_P(Programs, CounterInputs, ::testing::Values(&Gostan, &Nurvel), programName);

TEST_P(CounterInputs, EveryRowPlacedOnItsTab)
{
    device->configure();
    const auto rows = profiles::counterInputRows(program().module());
    lnstest::expectEveryRowHasItsBoxAndLabel(window(), rows);
    lnstest::expectPagesLaidOut(window());
    const QStringList cut = lnstest::textsCutOff(window());
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
    lns::TabControl* tabs = window().tabData();
    // ASSERT stops here on a wrong number of tabs, before the pages are searched for the rows'
    // labels.
    ASSERT_EQ(tabs->tabs(), program().constants().tabCaptions.size());
    EXPECT_EQ(tabs->tabsPerRow(), tabs->tabs());
    // The loop starts at row 7, nvoIn_state, which is on Information; the rows after it are on the
    // input tabs. Rows 0 to 6 are left out of this comparison.
    for (int row = 7; row < rows.size(); ++row)
        EXPECT_EQ(tabOf(window(), control("lblNv", row)), rows[row].Group) << row;
    auto* image = window().findChild<QWidget*>(program().module().deviceImage);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->findChild<QLabel*>("lab_LON_Modulinfo")->toolTip(), program().module().deviceToolTip);
}

TEST_P(CounterInputs, FourNodePropertiesRegisteredInOrder)
{
    profiletest::ConfigFiles files;
    device->configure();
    EXPECT_EQ(entryNames(files.write(window(), "first.cfg")), RegisteredKeys);
    const char* formats[] = {"SCPTmaxSendTime", "SCPTminSendTime", "UCPTInvert", "UCPTSendOnDelta"};
    // Formats and editors are listed in row order, so entry k belongs to row 3 + k. COUNT1 at k =
    // 3 must be the control of row 6.
    QObject* editors[] = {control("TIMESEC1", 0), control("TIMESEC1", 1), control("SHAPE_STATE_X1"), control("COUNT1")};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(window().table()[3 + k].Control, editors[k]) << k;
        EXPECT_EQ(lns::member(editors[k], "UCPT_Format").toString(), formats[k]);
        EXPECT_TRUE(lns::member(editors[k], "UCPT_Option").toBool());
    }
    EXPECT_EQ(lns::member(control("SHAPE_STATE_X1"), "BitMask").toString(), program().invertMask);
    EXPECT_TRUE(window().lblCopyright()->text().startsWith(program().constants().pluginName + "\n\rProgramm-Id: "
                                                           + program().constants().programIdTemplate));
    // After a second run the whole list is compared again, so a doubled, missing or moved entry
    // would show.
    device->configure();
    EXPECT_EQ(entryNames(files.write(window(), "second.cfg")), RegisteredKeys);
}

TEST_P(CounterInputs, LockedInvertBitsKeepTheDevicesValue)
{
    // On KT-Gostan bit 9 belongs to an input and may be edited; bit 12 is locked.
    const int locked = program().module().inputs == 10 ? 12 : 9;
    profiletest::expectLockedBitKeptOnApply(*device, deviceName(), "F:0/C:3:23", locked, 1);
}

TEST_P(CounterInputs, ASendOnDeltaThatIsNoNumberIsLoggedAndTheRowStillBinds)
{
    // The text is put into the device before configuring, so the window meets it while loading and
    // not as a user's entry.
    device->setCpValue("F:0/C:3:15", "ten");
    device->configure();
    const QStringList log = window().EchLog()->texts();
    // The problem must be logged exactly once.
    EXPECT_EQ(log.filter("COUNT1.Text").size(), 1) << log.join('\n').toStdString();
    EXPECT_EQ(window().table()[6].Control, control("COUNT1"));
    EXPECT_EQ(window().table()[5].Control, control("SHAPE_STATE_X1"));
    EXPECT_EQ(qobject_cast<pelmark::XPrinter*>(window().XPrinter1())->registeredCount(), 4);
    EXPECT_TRUE(window().lblCopyright()->text().startsWith(program().constants().pluginName));
    // Once the user gives the count a number, a file holds all four.
    ASSERT_TRUE(lns::modifyByExtern(control("COUNT1"), "10"));
    profiletest::ConfigFiles files;
    EXPECT_EQ(entryNames(files.write(window(), "after.cfg")), RegisteredKeys);
}

TEST_P(CounterInputs, TheDisplayModeMenuIsInertOrAbsent)
{
    device->configure();
    // The module's menu variant decides what to expect. With InertDisplayMode the menu must exist
    // and do nothing; with any other variant it must be missing, and the test ends there.
    const bool inert = program().module().menu == fw::MenuVariant::InertDisplayMode;
    EXPECT_EQ(window().findChild<QMenu*>("mnuDisplayMode") != nullptr, inert);
    if (!inert)
        return;
    const QString caption = window().windowTitle();
    // The second entry is chosen, then the first, then the second again. No choice may leave a
    // check mark, and the window title must stay the same throughout.
    for (int entry : {1, 0, 1}) {
        window().smnuMeasurement(entry)->trigger();
        EXPECT_FALSE(window().smnuMeasurement(0)->isChecked());
        EXPECT_FALSE(window().smnuMeasurement(1)->isChecked());
    }
    EXPECT_EQ(window().smnuMeasurement(0)->text(), "&Metric");
    EXPECT_EQ(window().smnuMeasurement(1)->text(), "&US");
    EXPECT_EQ(window().windowTitle(), caption);
}

// Same entry names and formats, yet each program refuses the other's file:
// the device identification is the program's own name.
TEST(CounterInputFiles, EachProgramRefusesTheOthersFile)
{
    for (auto [writer, reader] : {std::pair{&Gostan, &Nurvel}, {&Nurvel, &Gostan}}) {
        SCOPED_TRACE(writer->name);
        // The file folder object is declared outside the inner block, so it outlives the writing
        // device and the reader can still open the file.
        profiletest::ConfigFiles files;
        {
            // The writer's device and window are gone at the end of this block, before the
            // reader's are made, so the two programs never run side by side.
            auto device = demoOf(*writer);
            device->setUp();
            device->configure();
            ASSERT_EQ(entryNames(files.write(device->window(), "other.cfg")), RegisteredKeys);
        }
        auto device = demoOf(*reader);
        device->setUp();
        device->configure();
        QObject* delta = device->control("COUNT1", 0);
        // The text is kept for comparison: a refused file must leave the editor as it was and
        // Apply disabled, with nothing waiting to be written.
        const QString before = lns::member(delta, "Text").toString();
        files.read(device->window(), "other.cfg");
        // The file's identification comes first and that of the running program second, so the
        // expected text changes with the direction.
        const QString message = QStringLiteral("Device-Kennung: %1 < > %2 unterschiedlich - Abbruch!")
                                    .arg(writer->name, reader->name);
        const QStringList shown = device->process.boxes.texts();
        EXPECT_TRUE(shown.contains(message)) << shown.join('\n').toStdString();
        EXPECT_EQ(lns::member(delta, "Text").toString(), before);
        EXPECT_FALSE(device->window().cmdApply()->isEnabled());
    }
}
