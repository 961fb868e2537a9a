// The progress window's status texts: each is put into Status at once; the
// pending events run for it only where the status has not painted for 15 ms.
#include "WindowFixture.h"

#include "framework/window/fProgress.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

namespace {

// Longer than the 15 ms a status waits for the events after the last paint.
void letTheStatusGrowOld() { QThread::msleep(25); }

// The progress window takes its title from the plug-in's profile.
class ProgressStatus : public lnstest::WindowFixture {};

} // namespace

TEST_F(ProgressStatus, EventsRunForAStatusOnlyWhenTheLastPaintIsOld)
{
    fw::fProgress& window = fw::fProgress::load();
    window.show();
    QCoreApplication::processEvents();
    letTheStatusGrowOld();
    // Whoever lets the events run, the status paints: a text right after it
    // leaves the events for later.
    window.Status()->repaint();
    QElapsedTimer sincePaint;
    sincePaint.start();
    QObject context;
    bool eventsRan = false;
    QTimer::singleShot(0, &context, [&eventsRan] { eventsRan = true; });
    fw::fProgress::DisplayStatus(QStringLiteral("Reading Network variable: nvoTemp ..."));
    if (sincePaint.elapsed() >= 15)
        GTEST_SKIP() << "the machine stalled for 15 ms between the paint and the status";
    EXPECT_FALSE(eventsRan);
    EXPECT_EQ(window.Status()->text(), QStringLiteral("Reading Network variable: nvoTemp ..."));

    letTheStatusGrowOld();
    fw::fProgress::DisplayStatus(QStringLiteral("Reading Configuration Property: nciSetpoint..."));
    EXPECT_TRUE(eventsRan);
    EXPECT_EQ(window.Status()->text(), QStringLiteral("Reading Configuration Property: nciSetpoint..."));
    fw::fProgress::unload();
}
