// The progress window's status texts: each is put into Status at once; the
// pending events run for it only where the status has not painted for 15 ms.
// Loading the window again within one command shows the same window, loaded
// anew.
#include "WindowFixture.h"

#include "framework/ActiveProfile.h"
#include "framework/window/fProgress.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QScreen>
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

namespace {

// The window as it paints.
QImage pictureOf(QWidget& window) { return window.grab().toImage(); }

// Where a window of that size stands centred on the primary screen.
QPoint centredPlace(const QWidget& window)
{
    const QRect area = QGuiApplication::primaryScreen()->geometry();
    return {area.x() + (area.width() - window.width()) / 2, area.y() + (area.height() - window.height()) / 2};
}

// Lets a window that an earlier unload left behind be deleted, so that the
// next load builds one.
void deleteUnloadedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

const QString DesignText = QStringLiteral("Initializating plug-in . . .");

} // namespace

// The steps of one command unload and load the window in turn: a load before
// the event loop runs shows the window the last unload hid; the event loop
// deletes an unloaded window.
TEST_F(ProgressStatus, ALoadBeforeTheEventLoopRunsShowsTheWindowTheLastUnloadHid)
{
    deleteUnloadedWindows();
    QPointer<fw::fProgress> first = &fw::fProgress::load();
    fw::fProgress::DisplayStatus(QStringLiteral("Testing the device..."));
    fw::fProgress::unload();
    EXPECT_EQ(fw::fProgress::loaded(), nullptr);
    ASSERT_TRUE(first) << "the unloaded window is deleted by the event loop";
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(&fw::fProgress::load(), first.data());
    fw::fProgress::unload();
    deleteUnloadedWindows();
    EXPECT_FALSE(first) << "a window loaded again is still deleted once unloaded";
}

// Each load sets what loading the window sets, whichever window it shows:
// the caption, the design text, the centred place and the hourglass, which
// the unload takes back.
TEST_F(ProgressStatus, EveryLoadStartsFromTheDesignTextCentredWithTheHourglass)
{
    deleteUnloadedWindows();
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    for (int load = 0; load < 3; ++load) {
        SCOPED_TRACE(load);
        fw::fProgress& window = fw::fProgress::load();
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(window.windowTitle(), fw::profileConstants().pluginName);
        EXPECT_EQ(window.Status()->text(), DesignText);
        EXPECT_EQ(window.pos(), centredPlace(window));
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        fw::fProgress::load();
        fw::fProgress::DisplayStatus(QStringLiteral("Reading the device state..."));
        EXPECT_TRUE(window.isVisible());
        window.setWindowTitle(QStringLiteral("moved"));
        window.move(window.pos() + QPoint(40, 30));
        fw::fProgress::unload();
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "one hourglass per load";
    }
}

// A window loaded again paints as a freshly built one: the design text on
// load, then each status text.
TEST_F(ProgressStatus, AWindowLoadedAgainPaintsAsAFreshOne)
{
    const QString status = QStringLiteral("Reading Configuration Property: nciSetpoint...");
    deleteUnloadedWindows();
    const QImage freshOnLoad = pictureOf(fw::fProgress::load());
    fw::fProgress::DisplayStatus(status);
    const QImage freshStatus = pictureOf(*fw::fProgress::loaded());
    fw::fProgress::DisplayStatus(QStringLiteral("Enable network variable: nvoTemp"));
    fw::fProgress::unload();

    QPointer<fw::fProgress> again = &fw::fProgress::load();
    EXPECT_EQ(pictureOf(*again), freshOnLoad);
    fw::fProgress::DisplayStatus(status);
    EXPECT_EQ(pictureOf(*again), freshStatus);
    EXPECT_NE(freshStatus, freshOnLoad) << "the status paints";
    fw::fProgress::unload();
}

// Whenever the status label paints, it paints the last text DisplayStatus
// gave, and the observer has heard every text.
TEST_F(ProgressStatus, TheStatusPaintsTheLastTextAndTheObserverHearsEveryText)
{
    QStringList heard;
    fw::fProgress::setStatusObserver([&heard](const QString& text, bool) { heard << text; });
    QStringList painted;
    struct PaintWatch : QObject {
        QStringList* painted;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                *painted << static_cast<QLabel*>(watched)->text();
            return false;
        }
    } watch;
    watch.painted = &painted;
    const QStringList texts = {QStringLiteral("Testing the device..."),
                               QStringLiteral("Reading Network variable: nvoTemp ..."),
                               QStringLiteral("Reading Configuration Property: nciSetpoint...")};
    for (int load = 0; load < 2; ++load) {
        fw::fProgress::load().Status()->installEventFilter(&watch);
        for (const QString& text : texts) {
            letTheStatusGrowOld();
            painted.clear();
            fw::fProgress::DisplayStatus(text);
            EXPECT_FALSE(painted.isEmpty()) << qPrintable(text);
            for (const QString& p : painted)
                EXPECT_EQ(p, text);
        }
        fw::fProgress::unload();
    }
    fw::fProgress::setStatusObserver({});
    EXPECT_EQ(heard, texts + texts);
}
