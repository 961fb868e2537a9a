#include "common/Locale.h"
#include "framework/ActiveProfile.h"
#include "framework/Copyright.h"
#include "framework/DeviceImage.h"
#include "framework/LocalSystem.h"
#include "support/ScriptedDialogs.h"

#include "profiles/sorvik/SorvikConstants.h"

#include <gtest/gtest.h>

using namespace fw;

namespace {

struct MeasureCase {
    // Without a value the setting counts as unreadable.
    std::optional<QLocale::MeasurementSystem> system;
    const char* expected;
};

} // namespace

TEST(LocalSystem, OnlyTheUsSystemGivesUs)
{
    const MeasureCase cases[] = {
        {QLocale::ImperialUSSystem, "#US"},
        {QLocale::MetricSystem, ""},
        {QLocale::ImperialUKSystem, ""},
        {std::nullopt, ""},   // unreadable counts as metric
    };
    for (const auto& c : cases) {
        lns::LocaleSettings s;
        s.measurement = c.system;
        lns::setLocaleOverride(s);
        EXPECT_EQ(cLocalSystem().Measure(), c.expected);
    }
    // Takes the override away, so that later tests do not run with the last row's locale.
    lns::setLocaleOverride(std::nullopt);
}

TEST(Copyright, LinesOfTheSorvikProgram)
{
    setProfileConstants(&sorvik::constants());
    cCopyright c;
    EXPECT_EQ(c.Productname(), "KT-Sorvik PlugIn\n\r");
    EXPECT_EQ(c.ProgrammId(), "Programm-Id: \n\r");
    c.setProgrammId("9C4B7205140A0400");
    EXPECT_EQ(c.ProgrammId(), "Programm-Id: 9C4B7205140A0400\n\r");
    // Lines end in "\n\r", in this order, and the version line has two of them.
    EXPECT_EQ(c.Version(), "Version    : 02.00.00\n\r\n\r");
    EXPECT_EQ(c.Copyright(), "Copyright (C) TALV Linwave GmbH\n\r");
}

TEST(Copyright, WideNumbersAndMissingTexts)
{
    lnstest::ScriptedMessageBoxes boxes;
    cCopyright c(VersionInfo{"", 2, 123, 4, ""});
    // Numbers are padded to at least two digits but not cut: 2 becomes "02", 123 stays "123".
    EXPECT_EQ(c.Version(), "Version    : 02.123.04\n\r\n\r");
    EXPECT_EQ(c.Productname(), "");
    EXPECT_EQ(c.Copyright(), "");
    // One box for each missing text, in the order of the calls; the version shows none.
    ASSERT_EQ(boxes.shown.size(), 2);
    EXPECT_EQ(boxes.shown[0].text, "Productname missing!\n\r");
    EXPECT_EQ(boxes.shown[1].text, "Copyright missing!\n\r");
    EXPECT_EQ(boxes.shown[0].buttons, lns::Buttons::Ok);
    EXPECT_EQ(boxes.shown[0].icon, lns::Icon::None);
}

TEST(DeviceImage, SnapsBackToItsFixedSize)
{
    DeviceImage image("ZEVRavlin_QORV_US", 2100, 2910, "virtual QORV device", "KT-Sorvik");
    // The size given is divided by 15: 2100 / 15 = 140 and 2910 / 15 = 194.
    EXPECT_EQ(image.size(), QSize(140, 194));
    // Wider and lower at once, so both growing and shrinking are undone.
    image.resize(300, 50);
    EXPECT_EQ(image.size(), QSize(140, 194));
    auto* label = image.findChild<QLabel*>("lab_LON_Modulinfo");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->toolTip(), "virtual QORV device");
    EXPECT_EQ(label->geometry(), QRect(0, 0, 140, 194));
}
