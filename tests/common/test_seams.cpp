#include "common/AppTitle.h"
#include "common/Colors.h"
#include "common/FileDialog.h"
#include "common/Locale.h"
#include "common/MessageBox.h"
#include "common/Twips.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

using namespace lns;

TEST(MessageBoxSeam, UntitledBoxTakesTheApplicationTitle)
{
    setApplicationTitle("KT-Test");
    lnstest::ScriptedMessageBoxes boxes;
    boxes.answer(Answer::Retry);
    EXPECT_EQ(showMessage("Failed", Buttons::AbortRetryIgnore, Icon::Critical), Answer::Retry);
    EXPECT_EQ(showMessage("Done", Buttons::Ok, Icon::None, "Own title"), Answer::Ok);
    ASSERT_EQ(boxes.shown.size(), 2);
    EXPECT_EQ(boxes.shown[0].title, "KT-Test");
    EXPECT_EQ(boxes.shown[0].icon, Icon::Critical);
    EXPECT_EQ(boxes.shown[1].title, "Own title");
    beep();
    EXPECT_EQ(boxes.beeps(), 1);
}

TEST(MessageBoxSeam, SeamIsRestoredWhenTheScriptEnds)
{
    MessageBoxSeam* before = setMessageBoxSeam(nullptr);
    setMessageBoxSeam(before);
    {
        lnstest::ScriptedMessageBoxes boxes;
        EXPECT_EQ(setMessageBoxSeam(&boxes), &boxes);
    }
    EXPECT_EQ(setMessageBoxSeam(before), before);
}

TEST(FileDialogSeam, FilterListParsesIntoDescriptionsAndPatterns)
{
    const auto f = parseFileFilter("Konfigurations-Dateien (*.cfg)|*.cfg|Konfigurations-Dateien (*.txt)|*.txt|"
                                   "Konfiguartions-Dateien (*.rtf)|*.rtf");
    ASSERT_EQ(f.size(), 3);
    EXPECT_EQ(f[2].description, "Konfiguartions-Dateien (*.rtf)");
    EXPECT_EQ(f[1].patterns, QStringList{"*.txt"});
}

TEST(FileDialogSeam, PatternsMatchWithoutRegardToCase)
{
    const QStringList xif{"*.XIF"};
    EXPECT_TRUE(matchesFileFilter("device.xif", xif));
    EXPECT_TRUE(matchesFileFilter("DEVICE.XIF", xif));
    EXPECT_TRUE(matchesFileFilter("Device.Xif", xif));
    EXPECT_FALSE(matchesFileFilter("device.xfb", xif));
    EXPECT_FALSE(matchesFileFilter("device.xif.bak", xif));
}

TEST(FileDialogSeam, ScriptedAnswersAreRecorded)
{
    lnstest::ScriptedFileDialogs dialogs;
    dialogs.choose("/tmp/a.cfg").cancel();
    FileDialogRequest r;
    r.mode = FileDialogRequest::Mode::SaveAs;
    r.flags = FileDialogFlags::OverwritePrompt | FileDialogFlags::PathMustExist;
    EXPECT_EQ(askForFile(r), QString("/tmp/a.cfg"));
    EXPECT_EQ(askForFile(r), std::nullopt);
    ASSERT_EQ(dialogs.asked.size(), 2);
    EXPECT_EQ(dialogs.asked[0].flags, 2050);
}

TEST(LocaleSeam, OverrideReplacesTheSystemSettings)
{
    LocaleSettings us;
    us.measurement = QLocale::ImperialUSSystem;
    us.decimalMark = QLatin1Char(',');
    us.groupMark = QLatin1Char('.');
    setLocaleOverride(us);
    EXPECT_EQ(systemLocale().measurement, QLocale::ImperialUSSystem);
    EXPECT_EQ(systemLocale().decimalMark, QLatin1Char(','));
    setLocaleOverride(std::nullopt);
    EXPECT_TRUE(systemLocale().measurement.has_value());
}

TEST(Colors, PlainNumbersAreBgrAndSystemColoursComeFromThePalette)
{
    EXPECT_EQ(toQColor(Colors::Edited), QColor(255, 0, 0));
    EXPECT_EQ(toQColor(Colors::Warning), QColor(255, 255, 0));
    EXPECT_EQ(rgbNumber(240, 240, 240), 0xF0F0F0u);
    EXPECT_TRUE(isSystemColor(Colors::ButtonText));
    EXPECT_TRUE(toQColor(Colors::ButtonText).isValid());
}

TEST(Twips, FifteenTwipsToThePixel)
{
    EXPECT_EQ(twipsToPixels(1440), 96);
    EXPECT_EQ(twipsToPixels(2910), 194);
    EXPECT_EQ(twipsToPixels(7), 0);
    EXPECT_EQ(twipsToPixels(8), 1);
    EXPECT_EQ(twipsRect(120, 240, 1200, 285), QRect(8, 16, 80, 19));
}
