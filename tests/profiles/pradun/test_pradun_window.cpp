// The KT-Pradun window as its pages lay it out.
#include "PradunFixture.h"

#include "controls/composite/OptionSelector.h"
#include "framework/window/TextBox.h"
#include "platform/controls/TabControl.h"
#include "profiles/pradun/PradunTable.h"
#include "support/ProfileChecks.h"

#include <QLabel>

using namespace praduntest;

namespace {
class PradunWindow : public PradunFixture {};
} // namespace

TEST_F(PradunWindow, SixTabsInOneRowAndEveryRowPlaced)
{
    device.configure();
    lns::TabControl* tabs = window().tabData();
    // Stops the test on a wrong count, because the captions below are asked for by index up to 5.
    ASSERT_EQ(tabs->tabs(), 6);
    EXPECT_EQ(tabs->tabsPerRow(), 6);
    const QStringList expected{"Information", "DigOut 1", "DigOut 2", "DigOut 3", "DigOut 4", "Copyright"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(tabs->TabCaption(i), expected[i]);
    lnstest::expectEveryRowHasItsBoxAndLabel(window(), pradun::tableRows());
    lnstest::expectPagesLaidOut(window());
    const QStringList cut = lnstest::textsCutOff(window());
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
}

// Rows served by an editor hide their plain text box, and the node's and ZEV rows show none
// either. What remains are three feedback NVs for each output, 4 x 3 = 12.
TEST_F(PradunWindow, OnlyTheTwelveFeedbackBoxesAndNoZevControlAreShown)
{
    device.configure();
    QStringList shown;
    for (const char* array : {"txtNvi", "txtNvo", "txtCp"})
        for (int k = 0; k < window().controls().count(QString::fromLatin1(array)); ++k) {
            // The Tag is the table row of the box, which leads to the name collected below.
            auto* box = qobject_cast<fw::TextBox*>(control(array, k));
            // isHidden() and not isVisible(): boxes on pages behind the current tab have to count
            // as well.
            if (!box->isHidden())
                shown << window().table()[box->tag().toInt()].Name;
        }
    ASSERT_EQ(shown.size(), 12) << shown.join(' ').toStdString();
    for (const QString& name : shown)
        EXPECT_TRUE(name.startsWith("nvoFeedback_") || name.startsWith("nvoManualFb_")) << name.toStdString();
    // The labels have to disappear with their boxes, or they would stand beside nothing. Row 4,
    // the direction, is not in the list, as its editor is there to be used.
    for (int row : {0, 1, 2, 5, 6, 7})
        EXPECT_TRUE(qobject_cast<QWidget*>(control("lblNv", row))->isHidden()) << row;
    EXPECT_TRUE(qobject_cast<QWidget*>(control("SHAPE_LEVDISC_ON_OFF1"))->isHidden());
}

TEST_F(PradunWindow, SelectorTextsAndToolTipsAsDesigned)
{
    device.configure();
    struct Case {
        const char* array;
        int index;
        const char *caption0, *caption1, *info0, *info1;
    };
    // The first and the last output stand for the four switch selectors. The ZEV selector keeps
    // its texts although it is hidden.
    const Case cases[] = {
        {"SHAPE_SWITCH_4x1", 0, "On", "Off", "Channel ON", "Channel OFF"},
        {"SHAPE_SWITCH_4x1", 3, "On", "Off", "Channel ON", "Channel OFF"},
        {"SHAPE_LEVDISC_ON_OFF1", 0, "ON", "OFF", "activate ZEV object", "deactivate ZEV object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.array);
        auto* selector = qobject_cast<orvalis::OptionSelector*>(control(c.array, c.index));
        ASSERT_NE(selector, nullptr);
        EXPECT_EQ(selector->optionCaption(0), c.caption0);
        EXPECT_EQ(selector->optionCaption(1), c.caption1);
        EXPECT_EQ(selector->optionInfo(0), c.info0);
        EXPECT_EQ(selector->optionInfo(1), c.info1);
    }
}

TEST_F(PradunWindow, DeviceImageBesideTheTabs)
{
    device.configure();
    auto* image = window().findChild<QWidget*>("ZEVRavlin_QPRA_US1");
    ASSERT_NE(image, nullptr);
    // At 15 twips to the pixel, 2220 / 15 = 148 and 2910 / 15 = 194.
    EXPECT_EQ(image->size(), QSize(148, 194));   // 2220 x 2910 twips
    auto* tip = image->findChild<QLabel*>("lab_LON_Modulinfo");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->toolTip(), "virtual QPRA device");
    EXPECT_FALSE(window().tabData()->geometry().intersects(image->geometry()));
}
