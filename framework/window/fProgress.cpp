#include "framework/window/fProgress.h"

#include "common/Colors.h"
#include "common/Twips.h"
#include "framework/ActiveProfile.h"
#include "framework/window/Centre.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFont>

namespace fw {

namespace {
fProgress*& instance()
{
    static fProgress* window = nullptr;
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
    setWindowTitle(profileConstants().pluginName);
    setFixedSize(lns::twipsToPixels(4680), lns::twipsToPixels(2130));

    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setScaledContents(true);
    image->setGeometry(lns::twipsRect(0, 0, 972, 852));

    m_status = new QLabel(QStringLiteral("Initializating plug-in . . ."), this);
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

    centreOnScreen(this);
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

fProgress::~fProgress()
{
    QApplication::restoreOverrideCursor();
}

fProgress* fProgress::loaded()
{
    return instance();
}

fProgress& fProgress::load()
{
    if (!instance())
        instance() = new fProgress();
    return *instance();
}

void fProgress::unload()
{
    delete instance();
    instance() = nullptr;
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
