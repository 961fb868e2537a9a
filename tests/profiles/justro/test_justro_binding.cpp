// KT-Justro's binding: registrations, the count editors' limits, a count
// the device cannot give as a number, the direction bits.
#include "JustroFixture.h"

#include "common/LateBinding.h"
#include "framework/window/TextBox.h"
#include "platform/controls/EchLog.h"
#include "shared/ProfileFiles.h"
#include "store/XPrinter.h"

#include <QLabel>
#include <QPushButton>

using namespace justrotest;
using profiletest::entryNames;

namespace {

class JustroBinding : public JustroFixture {
protected:
    profiletest::ConfigFiles files;
};

const QStringList RegisteredKeys{"SCPTmaxSendTime", "DigitalIn:SCPTdirection|F:1/C:0:44",
                                 "Channel1:UCPTModus|F:2/C:3:24", "Channel2:UCPTModus|F:3/C:3:24"};

} // namespace

TEST_F(JustroBinding, FourPropertyEditorsRegisteredInBindingOrder)
{
    device.configure();
    EXPECT_EQ(entryNames(files.write(window(), "first.cfg")), RegisteredKeys);
    device.configure();
    EXPECT_EQ(entryNames(files.write(window(), "second.cfg")), RegisteredKeys);
    // The NV editors: on their rows, holding their NV when edited, in no file.
    for (auto [row, array, index] : {std::tuple{12, "SHAPE_SWITCH_4x1", 0}, {26, "SHAPE_SWITCH_4x1", 5},
                                     {22, "COUNT1", 2}, {31, "COUNT1", 3}}) {
        EXPECT_EQ(window().table()[row].Control, control(array, index)) << row;
        EXPECT_FALSE(lns::member(control(array, index), "UCPT_Option").toBool()) << row;
    }
    EXPECT_TRUE(window().lblCopyright()->text().startsWith("KT-Justro PlugIn\n\rProgramm-Id: 9C4B7205280A0400\n\r"));
}

TEST_F(JustroBinding, CountEditorsHoldTheirLimits)
{
    device.configure();
    struct Case {
        int index;
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {0, "1", "1"}, {0, "2", "1"}, {1, "0", "0"}, {1, "7", "1"},
        {2, "2", "2"}, {2, "3", "2"}, {3, "1", "1"}, {3, "65535", "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("COUNT1(%1) := %2").arg(c.index).arg(c.text).toStdString());
        QObject* count = control("COUNT1", c.index);
        EXPECT_EQ(lns::member(count, "RangeMin").toInt(), 0);
        EXPECT_EQ(lns::member(count, "RangeMax").toInt(), c.index < 2 ? 1 : 2);
        lns::setMember(count, "Text", QString::fromLatin1(c.text));
        EXPECT_EQ(lns::member(count, "Text").toString(), c.shown);
    }
}

TEST_F(JustroBinding, AModeThatIsNoNumberIsLoggedAndTheRestBinds)
{
    device.setCpValue("F:2/C:3:24", "manual");
    device.configure();
    // The refused value is named in the log; the editor shows no value of its own.
    const QStringList log = window().EchLog()->texts();
    EXPECT_TRUE(log.filter("COUNT1(0).Text").size() == 1) << log.join('\n').toStdString();
    EXPECT_EQ(window().table()[24].Control, control("COUNT1", 0));
    // Every later binding was made: the other channel's mode, the count inputs, the label.
    EXPECT_EQ(window().table()[33].Control, control("COUNT1", 1));
    EXPECT_EQ(lns::member(control("COUNT1", 1), "Text").toString(), "1");
    EXPECT_EQ(window().table()[31].Control, control("COUNT1", 3));
    EXPECT_EQ(qobject_cast<pelmark::XPrinter*>(window().XPrinter1())->registeredCount(), 4);
    EXPECT_TRUE(window().lblCopyright()->text().startsWith("KT-Justro PlugIn"));
    // Once the user gives the mode a number, a file holds all four again.
    ASSERT_TRUE(lns::modifyByExtern(control("COUNT1", 0), "1"));
    EXPECT_EQ(entryNames(files.write(window(), "after.cfg")), RegisteredKeys);
}

TEST_F(JustroBinding, LockedDirectionBitsKeepTheDevicesValue)
{
    profiletest::expectLockedBitKeptOnApply(device, DeviceName, "F:1/C:0:44", 9, 1);
}

TEST_F(JustroBinding, OfflineDeviceDisablesOnlyTheNvEditors)
{
    device.setDeviceState(6);
    device.configure();
    for (int k = 0; k < 6; ++k)
        EXPECT_FALSE(lns::member(control("SHAPE_SWITCH_4x1", k), "Enabled").toBool()) << k;
    EXPECT_FALSE(lns::member(control("COUNT1", 2), "Enabled").toBool());
    EXPECT_FALSE(lns::member(control("COUNT1", 3), "Enabled").toBool());
    EXPECT_TRUE(lns::member(control("COUNT1", 0), "Enabled").toBool());
    EXPECT_TRUE(lns::member(control("COUNT1", 1), "Enabled").toBool());
    EXPECT_TRUE(lns::member(control("TIMESEC1"), "Enabled").toBool());
    EXPECT_TRUE(lns::member(control("SHAPE_STATE_X1"), "Enabled").toBool());
}
