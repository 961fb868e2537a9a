/*
 * Keeps one progress window in a static slot and recycles it across quick unload and load cycles.
 * Loading fills the slot, from the window hidden last if its holder still exists, otherwise from a
 * new one; unloading empties the slot and hands the window to a fresh holder. Showing a status
 * loads on demand, and a timer shared with the label's event filter decides whether events run.
 */
#include "framework/window/fProgress.h"

#include "common/Colors.h"
#include "common/Twips.h"
#include "framework/ActiveProfile.h"
#include "framework/window/Centre.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFont>
#include <QPointer>

#include <utility>

namespace fw {

namespace {
fProgress*& instance()
{
    static fProgress* window = nullptr;
    return window;
}

// Holds the window an unload hid until the event loop deletes this holder,
// and the window with it, unless a load took the window back before.
class UnloadedWindow final : public QObject {
public:
    explicit UnloadedWindow(fProgress* window)
        : m_window(window)
    {
        deleteLater();
    }
    ~UnloadedWindow() override { delete m_window.data(); }
    // Emptying the pointer leaves the holder's pending delete nothing to destroy, so the window
    // outlives it.
    fProgress* takeBack() { return std::exchange(m_window, nullptr).data(); }

private:
    QPointer<fProgress> m_window;
};

QPointer<UnloadedWindow>& unloadedWindow()
{
    // Turns null by itself once the event loop deletes the holder, so a later load builds a new
    // window.
    static QPointer<UnloadedWindow> holder;
    return holder;
}

// Since the status text last painted (whoever let the events run) or
// DisplayStatus last let them run.
QElapsedTimer& sinceStatusShown()
{
    static QElapsedTimer timer;
    return timer;
}
} // namespace

fProgress::fProgress()
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("fProgress"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(lns::twipsToPixels(4680), lns::twipsToPixels(2130));

    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setScaledContents(true);
    image->setGeometry(lns::twipsRect(0, 0, 972, 852));

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("Status"));
    m_status->setTextFormat(Qt::PlainText);
    m_status->setWordWrap(true);
    m_status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_status->setGeometry(lns::twipsRect(1080, 720, 3252, 852));
    QPalette p = m_status->palette();
    p.setColor(QPalette::WindowText, QColor(128, 0, 128));
    m_status->setPalette(p);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(9.75);
    m_status->setFont(font);
    m_status->installEventFilter(this);
}

void fProgress::formLoad()
{
    setWindowTitle(profileConstants().pluginName);
    m_status->setText(QStringLiteral("Initializating plug-in . . ."));
    centreOnScreen(this);
    // Override cursors stack: this push is matched by the one pop in unload, and both run only
    // when the slot changes between empty and filled.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

fProgress* fProgress::loaded()
{
    return instance();
}

fProgress& fProgress::load()
{
    if (!instance()) {
        UnloadedWindow* holder = std::exchange(unloadedWindow(), nullptr).data();
        fProgress* window = holder ? holder->takeBack() : nullptr;
        if (!window)
            window = new fProgress();
        window->formLoad();
        instance() = window;
    }
    return *instance();
}

void fProgress::unload()
{
    fProgress* window = std::exchange(instance(), nullptr);
    if (!window)
        return;
    QApplication::restoreOverrideCursor();
    window->hide();
    unloadedWindow() = new UnloadedWindow(window);
}

void fProgress::DisplayStatus(const QString& text)
{
    fProgress& window = load();
    if (!window.isVisible())
        window.show();
    window.m_status->setText(text);
    if (observer())
        observer()(text, window.isVisible());
    QElapsedTimer& since = sinceStatusShown();
    // With texts at 0, 5, 10 and 16 ms and no other paint, events run at 0 and 16; the texts
    // between are set but may be replaced unpainted.
    if (!since.isValid() || since.elapsed() >= 15) {
        // Handlers run in here and may unload the window, so nothing below touches it.
        QCoreApplication::processEvents();
        since.start();
    }
}

bool fProgress::eventFilter(QObject* watched, QEvent* event)
{
    // The label's paint events reach this window only through the filter; they are noted and
    // passed on, since consuming them would leave the text undrawn.
    if (watched == m_status && event->type() == QEvent::Paint)
        sinceStatusShown().start();
    return QWidget::eventFilter(watched, event);
}

fProgress::StatusObserver& fProgress::observer()
{
    static StatusObserver o;
    return o;
}

void fProgress::setStatusObserver(StatusObserver o) { observer() = std::move(o); }

} // namespace fw
