// Monitoring follows the selected tab; updates reach the row's control unless
// it shows an edit; update errors are logged for NV rows.
#include "WindowFixture.h"

#include "framework/window/Binding.h"
#include "support/FakeEditor.h"

#include <QAction>
#include <QTest>

namespace {

using lnstest::testProfileHooks;

class MonitoringTest : public lnstest::WindowFixture {
protected:
    QList<long> tags()
    {
        QList<long> t;
        for (int i = 0; i < 4; ++i)
            t << nv(i).MonitorTag();
        return t;
    }
};

TEST_F(MonitoringTest, TheSelectedTabsNvsAreTaggedAndTheOthersUntagged)
{
    configure();
    EXPECT_TRUE(window().MonitorOn);
    EXPECT_EQ(tags(), (QList<long>{1, 2, 0, 0}));
    EXPECT_TRUE(window().smnuMonitor(0)->isChecked());
    EXPECT_TRUE(window().EchStsBar()->monitorEnabled());

    window().tabData()->setTab(1);
    EXPECT_EQ(tags(), (QList<long>{0, 0, 4, 5}));

    window().smnuMonitor(1)->trigger();
    EXPECT_FALSE(window().MonitorOn);
    EXPECT_EQ(tags(), (QList<long>{0, 0, 0, 0}));
    EXPECT_TRUE(window().smnuMonitor(1)->isChecked());
    EXPECT_FALSE(window().smnuMonitor(0)->isChecked());
    EXPECT_FALSE(window().EchStsBar()->monitorEnabled());

    // A tab change switches monitoring on again.
    window().tabData()->setTab(0);
    EXPECT_TRUE(window().MonitorOn);
    EXPECT_EQ(tags(), (QList<long>{1, 2, 0, 0}));
}

TEST_F(MonitoringTest, ADeviceThatIsNotOnlineIsNeverMonitored)
{
    device().setState(6);
    configure();
    os().clearCallLog();
    window().smnuMonitor(0)->trigger();
    window().tabData()->setTab(1);
    EXPECT_FALSE(window().MonitorOn);
    EXPECT_TRUE(window().smnuMonitor(1)->isChecked());
    EXPECT_TRUE(calls(QStringLiteral("NetworkVariable[")).isEmpty());
    EXPECT_EQ(tags(), (QList<long>{0, 0, 0, 0}));
}

TEST_F(MonitoringTest, UpdatesAreShownHeldForEditsAndIgnoredOutsideTheNvRows)
{
    configure();
    os().pollMonitorsNow();
    nv(1).SetValue(QStringLiteral("7"));
    os().pollMonitorsNow();
    EXPECT_EQ(box(1)->text(), QStringLiteral("7"));
    EXPECT_EQ(window().table()[1].LastValue, QStringLiteral("7"));
    EXPECT_FALSE(window().Modified);

    // An edited input NV is held: the device's new value does not reach the box.
    QTest::keyClicks(box(0), QStringLiteral("X"));
    EXPECT_TRUE(nv(0).UpdateHold());
    nv(0).SetValue(QStringLiteral("RQ_DISABLED"));
    os().pollMonitorsNow();
    window().NvUpdateEvent(1, QStringLiteral("RQ_DISABLED"));   // even if an update came through
    EXPECT_EQ(box(0)->text(), QStringLiteral("RQ_NORMALX"));
    EXPECT_EQ(window().table()[0].LastValue, QStringLiteral("RQ_NORMAL"));

    // Tags of no NV row change nothing.
    for (long tag : {0L, 3L, 6L, 7L, -1L})
        window().NvUpdateEvent(tag, QStringLiteral("junk"));
    for (int row = 0; row < 6; ++row)
        EXPECT_NE(box(row)->text(), QStringLiteral("junk")) << row;
}

TEST_F(MonitoringTest, AnUpdateReachesAnEditorByNameWithoutMarkingTheWindow)
{
    testProfileHooks().bind = [](fw::fMain& w, const lns::AppDevice&) {
        fw::moveRowToEditor(w.table()[4], w.control(QStringLiteral("FAKE1"), 0));
    };
    configure();
    window().tabData()->setTab(1);
    auto* editor = qobject_cast<lnstest::FakeEditor*>(window().control(QStringLiteral("FAKE1"), 0));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->property("Tag").toString(), QStringLiteral("4"));
    nv(3).SetValue(QStringLiteral("+22.0"));
    os().pollMonitorsNow();
    EXPECT_EQ(editor->text(), QStringLiteral("+22.0"));
    EXPECT_FALSE(window().Modified);
}

TEST_F(MonitoringTest, AnUpdateErrorIsLoggedForTheNvRowOfItsTag)
{
    configure();
    window().NvUpdateErrorEvent(5);
    window().NvUpdateErrorEvent(0);    // CP rows carry 0: not an NV row
    window().NvUpdateErrorEvent(99);
    EXPECT_EQ(logLines(), QStringList{QStringLiteral("Nv update error: nvoTemp")});
    // The Object Server reports an error for a device that went offline.
    device().setState(6);
    os().pollMonitorsNow();
    EXPECT_TRUE(logLines().contains(QStringLiteral("Nv update error: nviRequest")));
}

} // namespace
