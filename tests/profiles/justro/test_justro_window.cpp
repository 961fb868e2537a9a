// The KT-Justro window as its pages lay it out.
#include "JustroFixture.h"

#include "controls/composite/OptionSelector.h"
#include "framework/window/TextBox.h"
#include "platform/controls/TabControl.h"
#include "profiles/justro/JustroTable.h"
#include "support/ProfileChecks.h"

#include <QLabel>

using namespace justrotest;

namespace {
// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class JustroWindow : public JustroFixture {};
} // namespace

TEST_F(JustroWindow, SixTabsInOneRowAndEveryRowPlaced)
{
    device.configure();
    lns::TabControl* tabs = window().tabData();
    // An ASSERT, because the loop below asks for exactly six captions.
    ASSERT_EQ(tabs->tabs(), 6);
    // As many tabs per row as there are tabs, which puts them all in one row.
    EXPECT_EQ(tabs->tabsPerRow(), 6);
    const QStringList expected{"Information", "DigIn", "DigOut", "Channel 1", "Channel 2", "Copyright"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(tabs->TabCaption(i), expected[i]);
    lnstest::expectEveryRowHasItsBoxAndLabel(window(), justro::tableRows());
    lnstest::expectPagesLaidOut(window());
    const QStringList cut = lnstest::textsCutOff(window());
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
}

TEST_F(JustroWindow, EveryNvoBoxIsShownAndNoOtherBox)
{
    device.configure();
    // The loop takes the size of each array from the window, so boxes added later are checked as
    // well.
    for (const char* array : {"txtNvi", "txtNvo", "txtCp"})
        for (int k = 0; k < window().controls().count(QString::fromLatin1(array)); ++k) {
            auto* box = qobject_cast<fw::TextBox*>(control(array, k));
            // The first two txtNvo boxes must stay hidden too: txtNvo(1) gives false, txtNvo(2)
            // gives true, and a txtNvi or txtCp box gives false at any index.
            const bool shownNvo = QString(array) == "txtNvo" && k >= 2;
            // isHidden() tells whether the box itself is hidden. isVisible() would also be false
            // for a box on a tab that is not in front.
            EXPECT_EQ(!box->isHidden(), shownNvo) << array << k;
        }
}

TEST_F(JustroWindow, ToolTipsAndCaptionsKeptAsDesigned)
{
    device.configure();
    struct Count {
        int index;
        const char* toolTip;
    };
    // The blank at the end of the second and at the start of the fourth belong to them.
    const Count counts[] = {{0, "sequence of the manual control switch"},
                            {1, "sequence of the manual control switch "},
                            {2, "sequence of manual factory setting"},
                            {3, " [relay contact 0: 11-14-24 open"}};
    // The comparison is exact, so a trimmed blank would fail.
    for (const Count& c : counts)
        EXPECT_EQ(qobject_cast<QWidget*>(control("COUNT1", c.index))->toolTip(), c.toolTip) << c.index;

    struct Selector {
        int index;
        const char *closed, *opened;
    };
    // Selectors 0 and 1 stand for contact pairs, 2 to 5 for relay contacts; captions and values
    // are the same for all six.
    const Selector selectors[] = {
        {0, "contact pair S1-S1 closed", "contact pair S1-S1 opened"},
        {1, "contact pair S2-S2 closed", "contact pair S2-S2 opened"},
        {2, "relay contact 11-14 is closed", "relay contact 11-14 is opened"},
        {3, "relay contact 11-24 is closed", "relay contact 11-24 is opened"},
        {4, "relay contact 11-34 is closed", "relay contact 11-34 is opened"},
        {5, "relay contact 11-44 is closed", "relay contact 11-44 is opened"},
    };
    for (const Selector& s : selectors) {
        SCOPED_TRACE(s.index);
        auto* selector = qobject_cast<orvalis::OptionSelector*>(control("SHAPE_SWITCH_4x1", s.index));
        // qobject_cast gives null for an object of another class, and the lines below use the
        // pointer.
        ASSERT_NE(selector, nullptr);
        EXPECT_EQ(selector->optionCaption(0), "close");
        EXPECT_EQ(selector->optionCaption(1), "open");
        EXPECT_EQ(selector->optionInfo(0), s.closed);
        EXPECT_EQ(selector->optionInfo(1), s.opened);
        // Option 0, "close", must carry the switched-on value and option 1, "open", the
        // switched-off one; swapped values would turn the contact the wrong way.
        EXPECT_EQ(selector->optionValue(0), "100 1");
        EXPECT_EQ(selector->optionValue(1), "0 0");
    }
}

TEST_F(JustroWindow, DeviceImageBesideTheTabs)
{
    device.configure();
    auto* image = window().findChild<QWidget*>("ZEVRavlin_QJUS_US1");
    ASSERT_NE(image, nullptr);
    // At 15 twips to the pixel, 2220 / 15 = 148 and 2910 / 15 = 194.
    EXPECT_EQ(image->size(), QSize(148, 194));   // 2220 x 2910 twips
    EXPECT_EQ(image->findChild<QLabel*>("lab_LON_Modulinfo")->toolTip(), "virtual QJUS device");
    EXPECT_FALSE(window().tabData()->geometry().intersects(image->geometry()));
}
