// The automation class in process: object life, the window it loads, and
// every property with its errors.
#include "framework/PluginTables.h"
#include "framework/ProcessState.h"
#include "framework/api/LNSPlugInAPI.h"
#include "framework/window/fMain.h"
#include "support/PluginProcess.h"

#include <QGuiApplication>
#include <QScreen>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace {

using fw::LNSPlugInAPI;

// The number and text of the automation error a call raises; 0 when none.
std::pair<long, QString> errorOf(const std::function<void()>& call)
{
    // Only LnsError is caught, so any other exception leaves the helper and fails the test. Each
    // caught error must also name the plug-in as its source, which checks that for every caller.
    try {
        call();
    } catch (const lns::LnsError& e) {
        EXPECT_EQ(e.source(), QStringLiteral("KT-Test PlugIn"));
        return {e.number(), e.description()};
    }
    return {0, QString()};
}

// GoogleTest builds a new fixture for each test, so each starts with its own PluginProcess. The
// director count and the loaded window are reached through fw functions and not through the
// fixture, so a test has to release its objects and undo what it sets by hand.
class LNSPlugInAPITest : public ::testing::Test {
protected:
    lnstest::PluginProcess process;
};

TEST_F(LNSPlugInAPITest, TheFirstObjectFillsTheTablesAndLoadsTheWindowHidden)
{
    // No window may exist yet, or the one found below would not prove that the constructor loaded
    // it.
    ASSERT_EQ(fw::fMain::loaded(), nullptr);
    LNSPlugInAPI api;
    EXPECT_EQ(fw::processState().DirectorCount, 1);
    ASSERT_EQ(fw::SupportedCommands().size(), 1);
    EXPECT_EQ(fw::Resources().size(), 1);
    fw::fMain* window = fw::fMain::loaded();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("KT-Test PlugIn"));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Centring uses whole-number division: on a screen 1920 wide, a window 400 wide stands at x =
    // 760.
    EXPECT_EQ(window->x(), (screen.width() - window->width()) / 2);
    EXPECT_EQ(window->y(), (screen.height() - window->height()) / 2);
}

TEST_F(LNSPlugInAPITest, TheLastReleaseWithTheWindowHiddenEndsTheProcess)
{
    // Held by pointer so that the test chooses when each object is released. The first release
    // leaves one director, and the window stays loaded; the second brings the count to 0 with the
    // window hidden, which ends the process once and unloads the window.
    auto first = std::make_unique<LNSPlugInAPI>();
    auto second = std::make_unique<LNSPlugInAPI>();
    EXPECT_EQ(fw::processState().DirectorCount, 2);
    first.reset();
    EXPECT_EQ(process.ended(), 0);
    EXPECT_NE(fw::fMain::loaded(), nullptr);
    second.reset();
    EXPECT_EQ(fw::processState().DirectorCount, 0);
    EXPECT_EQ(process.ended(), 1);
    EXPECT_EQ(fw::fMain::loaded(), nullptr);
}

TEST_F(LNSPlugInAPITest, AVisibleWindowOutlivesTheLastDirectorAndItsCloseBoxOnlyHidesWhileDirectorsRemain)
{
    auto api = std::make_unique<LNSPlugInAPI>();
    api->setVisible(true);
    EXPECT_TRUE(api->Visible());
    fw::fMain* window = fw::fMain::loaded();
    // With a director still attached the request returns false and the window is only hidden, so
    // it can be shown again below.
    EXPECT_FALSE(window->closeRequest(true));
    EXPECT_FALSE(api->Visible());
    api->setVisible(true);
    api.reset();
    EXPECT_EQ(process.ended(), 0);
    // The same pointer shows that the window survived the last release and was not loaded anew.
    // With no director left, the next close request is granted.
    ASSERT_EQ(fw::fMain::loaded(), window);
    EXPECT_TRUE(window->closeRequest(true));
}

TEST_F(LNSPlugInAPITest, ACountThatWouldOverflowIsRefusedAndLeftAsItWas)
{
    LNSPlugInAPI api;
    // The count is 16 bits wide, so 32767 is set by hand to reach its limit without creating that
    // many objects.
    fw::processState().DirectorCount = std::numeric_limits<std::int16_t>::max();
    const auto [number, text] = errorOf([] { LNSPlugInAPI another; });
    EXPECT_EQ(number, 6);
    // A constructor that throws gets no matching destructor call, so the refused object must not
    // have changed the count.
    EXPECT_EQ(fw::processState().DirectorCount, std::numeric_limits<std::int16_t>::max());
    // Only api is really alive. Its release must take the count from 1 to 0, not from 32767 to
    // 32766.
    fw::processState().DirectorCount = 1;
}

TEST_F(LNSPlugInAPITest, FixedPropertiesReadTheirValuesAndRefuseEveryPut)
{
    LNSPlugInAPI api;
    const QList<std::pair<QString, QString>> fixed = {
        {QStringLiteral("ManufacturerID"), QStringLiteral("805746")},
        {QStringLiteral("ManufacturerName"), QStringLiteral("TALV Linwave GmbH")},
        {QStringLiteral("LcaVersion"), QStringLiteral("3.0")},
        {QStringLiteral("Version"), QStringLiteral("2.0")},
        {QStringLiteral("Name"), QStringLiteral("KT-Test PlugIn")},
    };
    for (const auto& [name, value] : fixed) {
        // Goes through the member table by name and not through the C++ getters, so the table's
        // own get and put entries are tested.
        const lns::AutomationProperty* p = api.members().property(name);
        ASSERT_NE(p, nullptr) << name.toStdString();
        EXPECT_EQ(p->get().toString(), value) << name.toStdString();
        const auto [number, text] = errorOf([&] { p->put(QStringLiteral("other")); });
        EXPECT_EQ(number, 20002) << name.toStdString();
        EXPECT_EQ(text, QStringLiteral("Attempt to write to read-only property"));
        // Read again after the refused put, to show that the error came without a change of value.
        EXPECT_EQ(p->get().toString(), value);
    }
}

TEST_F(LNSPlugInAPITest, WindowPutsAnswerByTheWindowsState)
{
    LNSPlugInAPI api;
    api.setVisible(true);
    fw::fMain* window = fw::fMain::loaded();
    const QString notNormal = QStringLiteral("Plug-in can't be moved or sized while minimized or maximized");

    // The window has a fixed border: its size is never set, whatever its state.
    EXPECT_EQ(errorOf([&] { api.setHeight(300); }).first, 20002);
    EXPECT_EQ(errorOf([&] { api.setWidth(300); }).first, 20002);

    api.setLeft(40);
    api.setTop(30);
    EXPECT_EQ(api.Left(), 40);
    EXPECT_EQ(api.Top(), 30);
    // The height reported is that of the frame, so it includes the title bar and borders and not
    // just the client area.
    EXPECT_EQ(api.Height(), window->frameGeometry().height());

    window->setWindowState(Qt::WindowMaximized);
    // The size put still gives 20002 while maximized, so the fixed border decides before the
    // window state does. Position puts depend on the state and give 20006 instead.
    EXPECT_EQ(errorOf([&] { api.setHeight(300); }).first, 20002);
    EXPECT_EQ(errorOf([&] { api.setLeft(80); }), std::make_pair(20006L, notNormal));
    EXPECT_EQ(errorOf([&] { api.setTop(80); }), std::make_pair(20006L, notNormal));
    EXPECT_FALSE(api.Minimized());   // maximized reads False
    window->setWindowState(Qt::WindowNoState);
    // The position from before maximizing is back, so the refused put of 80 left nothing behind.
    EXPECT_EQ(api.Left(), 40);
}

TEST_F(LNSPlugInAPITest, MinimizedWhileHiddenRaisesButKeepsTheStateForTheNextShow)
{
    LNSPlugInAPI api;
    // This put raises an error and still takes effect: the state is stored, reads back as True at
    // once, and is applied by the next show. A caller must not take the error to mean that nothing
    // changed.
    const auto [number, text] = errorOf([&] { api.setMinimized(true); });
    EXPECT_EQ(number, 20006);
    EXPECT_EQ(text, QStringLiteral("Can not modify the minimzed property when invisble. The property will be "
                                   "applied the next time the plug-in is made visible"));
    EXPECT_TRUE(api.Minimized());
    api.setVisible(true);
    EXPECT_TRUE(fw::fMain::loaded()->isMinimized());
    // Once the window is visible the same property is applied directly and raises nothing.
    EXPECT_EQ(errorOf([&] { api.setMinimized(false); }).first, 0);
    EXPECT_FALSE(api.Minimized());
}

TEST_F(LNSPlugInAPITest, DevelopmentProgramIdKeepsOnlyExactlySixteenCharacters)
{
    LNSPlugInAPI api;
    // The lengths are 16, 15, 17 and 0. Only the first is stored, with its mix of upper and lower
    // case kept; the others leave an empty string and raise no error.
    const QList<std::pair<QString, QString>> cases = {
        {QStringLiteral("9C4B7205140a0401"), QStringLiteral("9C4B7205140a0401")},
        {QStringLiteral("9C4B7205140A040"), QString()},
        {QStringLiteral("9C4B7205140A04011"), QString()},
        {QString(), QString()},
    };
    for (const auto& [put, stored] : cases) {
        // Sixteen characters are stored first, so an empty result proves that a wrong length
        // clears the old value and doesn't just leave it alone.
        api.setDevelopmentProgramId(QStringLiteral("XXXXXXXXXXXXXXXX"));
        api.setDevelopmentProgramId(put);
        EXPECT_EQ(api.DevelopmentProgramId(), stored) << put.toStdString();
    }
}

TEST_F(LNSPlugInAPITest, NetworkInterfaceNameBelongsToEachObject)
{
    // Two objects live at the same time in one process, so a value kept in shared state would show
    // up in the second.
    LNSPlugInAPI first;
    LNSPlugInAPI second;
    first.setNetworkInterfaceName(QStringLiteral("LON1"));
    EXPECT_EQ(first.NetworkInterfaceName(), QStringLiteral("LON1"));
    EXPECT_EQ(second.NetworkInterfaceName(), QString());
}

TEST_F(LNSPlugInAPITest, TheMemberTableNamesEveryMemberWithItsType)
{
    LNSPlugInAPI api;
    QStringList names;
    for (const auto& p : api.members().properties)
        names << p.name + QLatin1Char(':') + QString::fromLatin1(p.type.name());
    // The lists are compared in order, so moving, renaming or retyping a property in the table
    // fails here.
    EXPECT_EQ(names, QStringList({"Visible:bool", "networkName:QString", "NetworkInterfaceName:QString",
                                  "Remote:bool", "Height:int", "Width:int", "Left:int", "Minimized:bool",
                                  "ManufacturerID:QString", "ManufacturerName:QString", "LcaVersion:QString",
                                  "Version:QString", "Top:int", "Name:QString", "DevelopmentProgramId:QString"}));
    ASSERT_NE(api.members().method(QStringLiteral("SendCommand")), nullptr);
    // The second argument must be a 16-bit short; the table's type is compared exactly, so an int
    // would not pass.
    EXPECT_EQ(api.members().method(QStringLiteral("SendCommand"))->arguments[1].type, QMetaType::fromType<short>());
}

} // namespace
