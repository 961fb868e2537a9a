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

// The window the last unload hid, until its deferred delete runs.
QPointer<fProgress>& unloadedWindow()
{
    static QPointer<fProgress> window;
    return window;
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
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

fProgress* fProgress::loaded()
{
    return instance();
}

fProgress& fProgress::load()
{
    if (!instance()) {
        fProgress* window = std::exchange(unloadedWindow(), nullptr).data();
        if (window)
            QCoreApplication::removePostedEvents(window, QEvent::DeferredDelete);
        else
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
    window->deleteLater();
    unloadedWindow() = window;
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
    if (!since.isValid() || since.elapsed() >= 15) {
        QCoreApplication::processEvents();
        since.start();
    }
}

bool fProgress::eventFilter(QObject* watched, QEvent* event)
{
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
