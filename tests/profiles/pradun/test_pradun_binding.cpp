// KT-Pradun's binding: registrations, NV editors, the direction bits and the
// invisible ZEV selector.
#include "PradunFixture.h"

#include "common/LateBinding.h"
#include "controls/composite/OptionSelector.h"
#include "shared/ProfileFiles.h"

#include "framework/ProcessState.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace praduntest;
using profiletest::entryNames;

namespace {

class PradunBinding : public PradunFixture {
protected:
    // Works the window's own file buttons and supplies the file name their dialogs ask for.
    profiletest::ConfigFiles files;
};

// Keys in the order in which binding registers them: node, ZEV, the four drive times, then the
// four scales. They are grouped by property, not by channel, and compared as a list, so a changed
// order fails too.
const QStringList RegisteredKeys{
    "NodeObject:SCPTmaxSendTime|F:0/C:0:49",     "NodeObject:SCPTdirection|F:0/C:0:44",
    "ZEV:UCPTZEV|F:5/C:3:18",                    "nviPercent_1:SCPTdriveTime|N:7/C:0:45",
    "nviPercent_2:SCPTdriveTime|N:8/C:0:45",     "nviPercent_3:SCPTdriveTime|N:9/C:0:45",
    "nviPercent_4:SCPTdriveTime|N:10/C:0:45",    "nviPercent_1:SCPTdefScale|N:7/C:0:162",
    "nviPercent_2:SCPTdefScale|N:8/C:0:162",     "nviPercent_3:SCPTdefScale|N:9/C:0:162",
    "nviPercent_4:SCPTdefScale|N:10/C:0:162",
};

} // namespace

TEST_F(PradunBinding, ElevenPropertyEditorsRegisteredInBindingOrder)
{
    device.configure();
    EXPECT_EQ(entryNames(files.write(window(), "first.cfg")), RegisteredKeys);
    // The format is the type name of the bound row; the control's own name says nothing about it.
    EXPECT_EQ(lns::member(control("SHAPE_STATE_X1"), "UCPT_Format").toString(), "SCPTdirection");
    EXPECT_EQ(lns::member(control("SHAPE_LEVDISC_ON_OFF1"), "UCPT_Format").toString(), "UCPTZEV");
    EXPECT_TRUE(window().lblCopyright()->text().startsWith("KT-Pradun PlugIn\n\rProgramm-Id: 9C4B72052B0A0400\n\r"));

    // A second command binds the same editors again, without a message.
    const int boxes = int(device.process.boxes.shown.size());
    device.configure();
    EXPECT_EQ(entryNames(files.write(window(), "second.cfg")), RegisteredKeys);
    // The count was taken after the first file was written, so the one extra box covers the second
    // command and the second file together.
    EXPECT_EQ(device.process.boxes.shown.size(), boxes + 1);   // only the resource-file question
}

// Channel n starts at row 8 + 7n: for n = 2 the selector belongs to row 22 and the percent editor
// to row 23. Both edit an NV, so their UCPT_Option is false, where a property editor has true.
TEST_F(PradunBinding, ChannelInputsOnEditorsThatHoldTheirNv)
{
    device.configure();
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        QObject* selector = control("SHAPE_SWITCH_4x1", n);
        QObject* percent = control("LEVPERCENT1", n);
        EXPECT_EQ(window().table()[8 + 7 * n].Control, selector);
        EXPECT_EQ(window().table()[9 + 7 * n].Control, percent);
        EXPECT_FALSE(lns::member(selector, "UCPT_Option").toBool());
        EXPECT_FALSE(lns::member(percent, "UCPT_Option").toBool());
        EXPECT_FALSE(lns::member(selector, "Monitor").toBool());
        auto* options = qobject_cast<orvalis::OptionSelector*>(selector);
        ASSERT_NE(options, nullptr);
        EXPECT_TRUE(options->optionVisible(0));
        EXPECT_TRUE(options->optionVisible(1));
        EXPECT_FALSE(options->optionVisible(2));
        EXPECT_FALSE(options->optionVisible(3));
        // One array serves both kinds: LEVPERCENT1 0 to 3 edit NVs, 4 to 7 edit properties.
        EXPECT_TRUE(lns::member(control("LEVPERCENT1", n + 4), "UCPT_Option").toBool());
    }
}

TEST_F(PradunBinding, OfflineDeviceDisablesOnlyTheNvEditors)
{
    // The state is set first, so that the command already finds it when it binds the editors.
    device.setDeviceState(6);
    device.configure();
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(lns::member(control("SHAPE_SWITCH_4x1", n), "Enabled").toBool());
        EXPECT_FALSE(lns::member(control("LEVPERCENT1", n), "Enabled").toBool());
        EXPECT_TRUE(lns::member(control("LEVPERCENT1", n + 4), "Enabled").toBool());
        EXPECT_TRUE(lns::member(control("TIMESEC1", n + 1), "Enabled").toBool());
    }
    // TIMESEC1(0) and the direction bits belong to no channel, hence their place outside the loop.
    EXPECT_TRUE(lns::member(control("TIMESEC1", 0), "Enabled").toBool());
    EXPECT_TRUE(lns::member(control("SHAPE_STATE_X1"), "Enabled").toBool());
}

TEST_F(PradunBinding, LockedDirectionBitsKeepTheDevicesValue)
{
    // Bit 9 starts set and is locked, bit 1 gets the click; afterwards the device must hold both.
    profiletest::expectLockedBitKeptOnApply(device, DeviceName, "F:0/C:0:44", 9, 1);
}

// Though hidden from the user, the selector has to take part in Write File, Read File and Apply,
// or its property would be lost when a configuration is carried over.
TEST_F(PradunBinding, TheInvisibleZevSelectorTravelsThroughFiles)
{
    device.setCpValue("F:5/C:3:18", "ST_OFF");
    device.configure();
    ASSERT_TRUE(entryNames(files.write(window(), "zev.cfg")).contains("ZEV:UCPTZEV|F:5/C:3:18"));

    // Device and file now differ, so the ST_OFF expected below has to come from the file.
    device.setCpValue("F:5/C:3:18", "ST_ON");
    device.configure();
    QObject* zev = control("SHAPE_LEVDISC_ON_OFF1");
    ASSERT_EQ(lns::member(zev, "Text").toString(), "ST_ON");
    files.read(window(), "zev.cfg");
    EXPECT_EQ(lns::member(zev, "Text").toString(), "ST_OFF");
    // A value read from a file counts as a pending change, shown by the text colour 255 and an
    // enabled Apply.
    EXPECT_EQ(lns::member(zev, "ForeColor").toUInt(), 255u);
    ASSERT_TRUE(window().cmdApply()->isEnabled());
    window().cmdApply()->click();
    EXPECT_EQ(profiletest::cpOnDevice(DeviceName, "F:5/C:3:18"), "ST_OFF");
}

TEST_F(PradunBinding, PercentEditorsAcceptZeroToTheirTypesTop)
{
    device.configure();
    struct Case {
        const char* text;
        double shown;
    };
    const Case cases[] = {{"50", 50.0}, {"-5", 0.0}, {"163.83", 163.83}, {"170", 163.83}};
    // Index 0 edits an NV and index 4 a property, with the same limits. Text outside them goes to
    // the nearer limit: -5 becomes 0 and 170 becomes 163.83.
    for (int index : {0, 4}) {
        QObject* percent = control("LEVPERCENT1", index);
        EXPECT_DOUBLE_EQ(lns::member(percent, "RangeMin").toDouble(), 0.0) << index;
        for (const Case& c : cases) {
            lns::setMember(percent, "Text", QString::fromLatin1(c.text));
            EXPECT_DOUBLE_EQ(lns::member(percent, "Text").toString().toDouble(), c.shown) << index << " " << c.text;
        }
    }
}

TEST_F(PradunBinding, AnEditedChannelInputHoldsOnlyItsNv)
{
    device.configure();
    // Looks the device up by its path on each call, so the answer is the hold at that moment.
    auto held = [&](int nv) {
        return fw::processState().CurrentSystem.appDeviceByPath(DeviceName).Interface().NetworkVariables().Item(nv)
            .UpdateHold();
    };
    // Channel 2: nviValue_2 is NV 4, nviPercent_2 NV 8.
    auto* selector = qobject_cast<orvalis::OptionSelector*>(control("SHAPE_SWITCH_4x1", 1));
    ASSERT_NE(selector, nullptr);
    selector->optionButton(0)->click();
    EXPECT_TRUE(window().cmdApply()->isEnabled());
    EXPECT_TRUE(held(4));
    EXPECT_FALSE(held(8));
    // A property editor holds nothing.
    ASSERT_TRUE(lns::modifyByExtern(control("TIMESEC1", 2), "25"));
    // NV 8 is asked again because the drive time of channel 2 is addressed through it, as
    // N:8/C:0:45.
    EXPECT_FALSE(held(8));
    EXPECT_FALSE(held(3));
    // Cancel has to release the held NV along with dropping the edit.
    window().cmdCancel()->click();
    EXPECT_FALSE(held(4));
}
