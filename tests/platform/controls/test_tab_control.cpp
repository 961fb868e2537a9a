/*
 * Tests a tab control that arranges its tabs in rows, holds one page per tab and raises Click when
 * the selection changes. Selection by code and by mouse must behave alike: Click carries the
 * previous tab, and choosing the current tab or one that does not exist raises nothing. Changing
 * the number of tabs or loading saved properties can move the selection without a Click.
 */
#include "platform/controls/TabControl.h"

#include "common/Twips.h"

#include <QAbstractButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace lns;

namespace {

// The device window's tab control: 18 tabs in three rows of six.
class SorvikTabs : public ::testing::Test {
protected:
    void SetUp() override
    {
        tabs.setGeometry(twipsRect(2280, 360, 7455, 6255));
        // The count is set before the captions, so that tabs 0 to 17 exist when the loop names
        // them.
        tabs.setProperty("Tabs", 18);
        tabs.setProperty("TabsPerRow", 6);
        for (int i = 0; i < 18; ++i)
            tabs.setTabCaption(i, caption(i));
        tabs.show();
    }

    static QString caption(int i)
    {
        if (i == 0)
            return QStringLiteral("Information");
        if (i <= 8)
            return QStringLiteral("Channel %1").arg(i);
        if (i <= 16)
            return QStringLiteral("Sensor %1").arg(i - 8);
        return QStringLiteral("Copyright");
    }

    TabControl tabs;
};

TEST_F(SorvikTabs, EighteenTabsLieInThreeRowsOfSix)
{
    EXPECT_EQ(tabs.property("Rows").toInt(), 3);
    // tabHeight() is in twips while the button geometry is in pixels, hence the conversion.
    const int rowHeight = twipsToPixels(tabs.tabHeight());
    for (int i = 0; i < 18; ++i) {
        const QRect r = tabs.tabButton(i)->geometry();
        EXPECT_EQ(r.top(), (i / 6) * rowHeight) << "tab " << i;
        // Multiplying before dividing spreads the rounding over the columns, so no gap builds up
        // at the right edge. At a width of 500 the columns start at 0, 83, 166, 250, 333 and 416.
        // Tab 13 lies in row 2, column 1.
        EXPECT_EQ(r.left(), tabs.width() * (i % 6) / 6) << "tab " << i;
        EXPECT_LE(r.bottom(), tabs.captionAreaHeight()) << "tab " << i;
        EXPECT_EQ(tabs.tabButton(i)->text(), caption(i));
    }
    // Every page covers the whole control, so twips count from its corner.
    EXPECT_EQ(tabs.page(5)->geometry(), QRect(0, 0, tabs.width(), tabs.height()));
}

TEST_F(SorvikTabs, CaptionsAndEnabledStateByMemberName)
{
    QString text;
    ASSERT_TRUE(QMetaObject::invokeMethod(&tabs, "TabCaption", Q_RETURN_ARG(QString, text), Q_ARG(int, 17)));
    EXPECT_EQ(text, QStringLiteral("Copyright"));
    ASSERT_TRUE(QMetaObject::invokeMethod(&tabs, "setTabEnabled", Q_ARG(int, 4), Q_ARG(bool, false)));
    EXPECT_FALSE(tabs.TabEnabled(4));
    EXPECT_TRUE(tabs.TabEnabled(5));
    EXPECT_EQ(tabs.property("Caption").toString(), QStringLiteral("Information"));
    // The last tab is 17; an index past it gives an empty string.
    EXPECT_EQ(tabs.TabCaption(18), QString());
}

TEST_F(SorvikTabs, SelectingAnotherTabRaisesClickOnceWithThePreviousTab)
{
    QSignalSpy clicks(&tabs, &TabControl::Click);
    ASSERT_TRUE(tabs.setProperty("Tab", 3));
    ASSERT_EQ(clicks.size(), 1);
    // The argument is the tab that was left, here 0. The new one is read from tab().
    EXPECT_EQ(clicks[0][0].toInt(), 0);
    EXPECT_EQ(tabs.tab(), 3);
    EXPECT_EQ(tabs.caption(), QStringLiteral("Channel 3"));

    tabs.setTab(3);                       // the current tab: nothing
    tabs.setTab(18);                      // no such tab: ignored
    tabs.setTab(-1);
    EXPECT_EQ(clicks.size(), 1);
    EXPECT_EQ(tabs.tab(), 3);

    QTest::mouseClick(tabs.tabButton(12), Qt::LeftButton);   // the user picks "Sensor 4"
    ASSERT_EQ(clicks.size(), 2);
    EXPECT_EQ(clicks[1][0].toInt(), 3);
    EXPECT_EQ(tabs.tab(), 12);
    // The buttons are checkable, but a click on the checked one must not switch it off, as one tab
    // has to stay selected.
    QTest::mouseClick(tabs.tabButton(12), Qt::LeftButton);   // the current one again
    EXPECT_EQ(clicks.size(), 2);
    EXPECT_TRUE(tabs.tabButton(12)->isChecked());
}

TEST_F(SorvikTabs, DisabledTabCannotBeClicked)
{
    QSignalSpy clicks(&tabs, &TabControl::Click);
    tabs.setTabEnabled(7, false);
    QTest::mouseClick(tabs.tabButton(7), Qt::LeftButton);
    EXPECT_EQ(clicks.size(), 0);
    EXPECT_EQ(tabs.tab(), 0);
}

TEST_F(SorvikTabs, OnlyTheSelectedPageIsShown)
{
    // isVisibleTo asks about the page relative to the control, so the result does not depend on
    // the window itself being on screen.
    tabs.setTab(9);
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(tabs.page(i)->isVisibleTo(&tabs), i == 9) << "page " << i;
}

TEST_F(SorvikTabs, ClickHandlerThatReadsTheNewTabSeesIt)
{
    int seen = -1;
    // The new selection must be stored before Click is raised, or this handler would read the old
    // tab 0.
    QObject::connect(&tabs, &TabControl::Click, [&](int) { seen = tabs.tab(); });
    tabs.setTab(16);
    EXPECT_EQ(seen, 16);
}

// The number of rows is rounded up: 17 or 18 tabs at 6 a row need 3 rows, and 19 need a fourth.
TEST(TabControl, RowsFollowTabCountAndTabsPerRow)
{
    const struct {
        int tabs, perRow, rows;
    } cases[] = {{18, 6, 3}, {17, 6, 3}, {19, 6, 4}, {6, 6, 1}, {7, 6, 2}, {1, 3, 1}, {10, 1, 10}};
    for (const auto& c : cases) {
        TabControl tabs;
        tabs.setTabs(c.tabs);
        tabs.setTabsPerRow(c.perRow);
        EXPECT_EQ(tabs.rows(), c.rows) << c.tabs << " tabs, " << c.perRow << " a row";
        EXPECT_EQ(tabs.captionAreaHeight(), c.rows * twipsToPixels(TabControl::DefaultTabHeight));
    }
}

TEST(TabControl, RemovingTheSelectedTabSelectsTheLastWithoutClick)
{
    TabControl tabs;
    tabs.setTabs(6);
    tabs.setTab(5);
    // The spy is attached after setTab(5), so that selection is not counted and 0 really means
    // that setTabs raised nothing.
    QSignalSpy clicks(&tabs, &TabControl::Click);
    tabs.setTabs(4);
    // With 4 tabs left the last index is 3, and page 4 no longer exists.
    EXPECT_EQ(tabs.tab(), 3);
    EXPECT_EQ(tabs.tabs(), 4);
    EXPECT_EQ(tabs.page(4), nullptr);
    EXPECT_EQ(clicks.size(), 0);
}

TEST(TabControl, DesignPropertiesReadBackFromTheBag)
{
    // Values that belong to one tab carry its index in the key, as in "TabCaption(1)". Tab 0 has
    // no caption here, so it must show the default "Tab 0".
    PropertyBag bag{{QStringLiteral("Tabs"), 4},
                    {QStringLiteral("TabsPerRow"), 2},
                    {QStringLiteral("Tab"), 2},
                    {QStringLiteral("TabCaption(1)"), QStringLiteral("Channel 1")},
                    {QStringLiteral("TabEnabled(3)"), false}};
    TabControl tabs;
    QSignalSpy clicks(&tabs, &TabControl::Click);
    tabs.readProperties(bag);
    EXPECT_EQ(tabs.rows(), 2);
    EXPECT_EQ(tabs.tab(), 2);
    EXPECT_EQ(tabs.TabCaption(0), QStringLiteral("Tab 0"));
    EXPECT_EQ(tabs.TabCaption(1), QStringLiteral("Channel 1"));
    EXPECT_FALSE(tabs.TabEnabled(3));
    // Loading moves the selection from 0 to 2, but this restores a state and is no user action, so
    // no Click is expected.
    EXPECT_EQ(clicks.size(), 0);

    PropertyBag written;
    tabs.writeProperties(written);
    EXPECT_EQ(written.read(QStringLiteral("TabCaption(1)")).toString(), QStringLiteral("Channel 1"));
    EXPECT_EQ(written.read(QStringLiteral("Tab")).toInt(), 2);
}

} // namespace
