#include "support/ProfileChecks.h"

#include "framework/window/fMain.h"
#include "platform/controls/TabControl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QStyleOption>

namespace lnstest {

namespace {

// Shown on its page: neither it nor a parent below the window is hidden, the
// tab pages aside (only the selected one is visible at a time).
bool shown(const QWidget* w, const fw::fMain* window)
{
    if (w->width() <= 0)
        return false;
    QSet<const QWidget*> pages;
    for (int t = 0; t < window->tabData()->tabs(); ++t)
        pages.insert(window->tabData()->page(t));
    for (const QWidget* p = w; p && p != window; p = p->parentWidget())
        if (p->isHidden() && !pages.contains(p))
            return false;
    return true;
}

QString describe(const QWidget* w, const QString& text, int needed, int room)
{
    QString path = w->objectName();
    for (const QWidget* p = w->parentWidget(); p && path.count(QLatin1Char('/')) < 2; p = p->parentWidget())
        if (!p->objectName().isEmpty())
            path = p->objectName() + QLatin1Char('/') + path;
    return QStringLiteral("%1 \"%2\": needs %3 px, has %4").arg(path, text).arg(needed).arg(room);
}

// The room a line edit gives its text: its width less frame and text margins.
int lineEditRoom(const QLineEdit* e)
{
    QStyleOptionFrame option;
    option.initFrom(e);
    option.rect = e->rect();
    option.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, e) : 0;
    const QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &option, e);
    const QMargins m = e->textMargins();
    return r.width() - m.left() - m.right() - 4;   // QLineEdit keeps 2 px each side
}

} // namespace

QStringList textsCutOff(fw::fMain& window)
{
    // Laid out as the user sees it: some controls size their parts when shown.
    window.show();
    QApplication::processEvents();
    QStringList cut;
    for (const QLabel* l : window.findChildren<QLabel*>()) {
        if (!shown(l, &window) || l->wordWrap() || l->text().isEmpty() || !l->pixmap().isNull())
            continue;
        const QFontMetrics fm(l->font());
        int needed = 0;
        for (const QString& line : l->text().split(QLatin1Char('\n')))
            needed = std::max(needed, fm.horizontalAdvance(line));
        const int room = l->contentsRect().width() - 2 * l->margin() - 2 * std::max(0, l->indent());
        if (needed > room)
            cut << describe(l, l->text(), needed, room);
    }
    for (const QLineEdit* e : window.findChildren<QLineEdit*>()) {
        // Blanks at the end of a text show as nothing.
        const QString text = QString(e->text()).replace(QRegularExpression(QStringLiteral("\\s+$")), QString());
        if (!shown(e, &window) || text.isEmpty())
            continue;
        const int needed = QFontMetrics(e->font()).horizontalAdvance(text);
        const int room = lineEditRoom(e);
        if (needed > room)
            cut << describe(e, e->text(), needed, room);
    }
    for (const QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
        if (!shown(b, &window) || b->text().isEmpty())
            continue;
        const QString text = QString(b->text()).remove(QLatin1Char('&'));
        const QSize hint = b->sizeHint();
        const int needed = hint.width();
        if (needed > b->width() + 16 && QFontMetrics(b->font()).horizontalAdvance(text) > b->width())
            cut << describe(b, text, needed, b->width());
        else if (QFontMetrics(b->font()).horizontalAdvance(text) > b->width() - 8)
            cut << describe(b, text, QFontMetrics(b->font()).horizontalAdvance(text), b->width() - 8);
    }
    return cut;
}

void saveTabPictures(fw::fMain& window, const QString& folder, const QString& prefix)
{
    QDir().mkpath(folder);
    window.show();
    lns::TabControl* tabs = window.tabData();
    for (int t = 0; t < tabs->tabs(); ++t) {
        tabs->setTab(t);
        QApplication::processEvents();
        window.grab().save(QDir(folder).filePath(QStringLiteral("%1-%2.png").arg(prefix).arg(t)));
    }
    tabs->setTab(0);
}

} // namespace lnstest
