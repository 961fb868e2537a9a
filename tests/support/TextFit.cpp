#include "support/ProfileChecks.h"

#include "framework/window/fMain.h"
#include "platform/controls/TabControl.h"
#include "platform/objectserver/ObjectServer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QStyleOption>

namespace lnstest {

namespace {

QString describe(const QWidget* w, const QString& text, int needed, int room)
{
    QString path = w->objectName();
    for (const QWidget* p = w->parentWidget(); p && path.count(QLatin1Char('/')) < 2; p = p->parentWidget())
        if (!p->objectName().isEmpty())
            path = p->objectName() + QLatin1Char('/') + path;
    return QStringLiteral("%1 \"%2\": needs %3 px, has %4").arg(path, text).arg(needed).arg(room);
}

// The part of `r` (in w's coordinates) the user sees: clipped by every parent
// up to the window and cut where a control stacked above it covers it. A
// control covering from the right ends the visible part there; one covering
// its left end hides it all.
QRect visiblePart(const QWidget* w, const QRect& r, const QWidget* window)
{
    QRect vis(w->mapTo(window, r.topLeft()), r.size());
    for (const QWidget* level = w; level && level != window && !vis.isEmpty(); level = level->parentWidget()) {
        const QWidget* parent = level->parentWidget();
        if (!parent)
            break;
        vis &= QRect(parent->mapTo(window, QPoint(0, 0)), parent->size());
        const QObjectList& siblings = parent->children();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(level)) + 1; i < siblings.size(); ++i) {
            const auto* above = qobject_cast<const QWidget*>(siblings[i]);
            if (!above || above->isHidden() || above->isWindow() || above->testAttribute(Qt::WA_TranslucentBackground))
                continue;
            const QRect covering(parent->mapTo(window, above->pos()), above->size());
            // The band where the letters stand, not the empty rows above and below.
            const QRect band = vis.adjusted(0, vis.height() / 4, 0, -vis.height() / 4);
            if (!covering.intersects(band))
                continue;
            if (covering.left() > vis.left())
                vis.setRight(covering.left() - 1);
            else
                vis = QRect();
        }
    }
    return vis;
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

// Where a button draws its text: beside the indicator of a radio button or
// check box, inside the bevel of a push button.
QRect buttonTextArea(const QAbstractButton* b)
{
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    option.icon = b->icon();
    option.iconSize = b->iconSize();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton*>(b))
        element = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<const QCheckBox*>(b))
        element = QStyle::SE_CheckBoxContents;
    return b->style()->subElementRect(element, &option, b);
}

int buttonTextAlignment(const QAbstractButton* b)
{
    if (qobject_cast<const QRadioButton*>(b) || qobject_cast<const QCheckBox*>(b))
        return Qt::AlignLeft | Qt::AlignVCenter;
    return Qt::AlignCenter;
}

// Measures the controls the user sees now, each once.
void measureShown(QWidget& window, QSet<const QWidget*>& measured, QStringList& cut)
{
    const auto firstSight = [&](const QWidget* w) {
        if (!w->isVisible() || w->width() <= 0 || measured.contains(w))
            return false;
        measured.insert(w);
        return true;
    };
    for (const QLabel* l : window.findChildren<QLabel*>()) {
        if (!firstSight(l) || l->wordWrap() || l->text().isEmpty() || !l->pixmap().isNull())
            continue;
        const QFontMetrics fm(l->font());
        const int indent = std::max(0, l->indent());
        const QRect area = l->contentsRect().adjusted(l->margin() + indent, l->margin(), -l->margin() - indent,
                                                      -l->margin());
        const QRect text = l->style()->itemTextRect(fm, area, int(l->alignment()), true, l->text());
        const QRect seen = visiblePart(l, text & area, &window);
        if (seen.width() < text.width())
            cut << describe(l, l->text(), text.width(), std::max(0, seen.width()));
    }
    for (const QLineEdit* e : window.findChildren<QLineEdit*>()) {
        // Blanks at the end of a text show as nothing.
        const QString text = QString(e->text()).replace(QRegularExpression(QStringLiteral("\\s+$")), QString());
        if (!firstSight(e) || text.isEmpty())
            continue;
        const int needed = QFontMetrics(e->font()).horizontalAdvance(text);
        const int margins = e->width() - lineEditRoom(e);
        const QRect seen = visiblePart(e, e->rect(), &window);
        const int room = seen.width() - margins;
        if (needed > room)
            cut << describe(e, e->text(), needed, room);
        else if (seen.height() < e->height())   // a field taller than its control loses its lower edge
            cut << describe(e, e->text(), e->height(), seen.height()) + QStringLiteral(" high");
    }
    for (const QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
        if (!firstSight(b) || b->text().isEmpty())
            continue;
        const QString text = QString(b->text()).remove(QLatin1Char('&'));
        const QRect area = buttonTextArea(b);
        const QRect drawn = b->style()->itemTextRect(QFontMetrics(b->font()), area, buttonTextAlignment(b), true, text);
        const QRect seen = visiblePart(b, drawn & area, &window);
        if (seen.width() < drawn.width())
            cut << describe(b, text, drawn.width(), std::max(0, seen.width()));
    }
    for (const QComboBox* c : window.findChildren<QComboBox*>()) {
        if (!firstSight(c))
            continue;
        QStyleOptionComboBox option;
        option.initFrom(c);
        option.editable = c->isEditable();
        option.frame = c->hasFrame();
        option.currentText = c->currentText();
        // The label is drawn a pixel inside each side of the edit field.
        const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, c)
                                .adjusted(1, 0, -1, 0);
        const int room = std::max(0, visiblePart(c, field, &window).width());
        // Every item shows there once it is chosen.
        for (int i = 0; i < c->count(); ++i) {
            const int needed = QFontMetrics(c->font()).horizontalAdvance(c->itemText(i));
            if (needed > room)
                cut << describe(c, c->itemText(i), needed, room);
        }
    }
}

} // namespace

QStringList textsCutOff(fw::fMain& window)
{
    // Laid out as the user sees it, one tab after the other: some controls
    // size their parts when shown.
    QSet<const QWidget*> measured;
    QStringList cut;
    const int current = window.tabData()->tab();
    // The monitored values of each tab are measured too.
    forEachTabShown(window, [&](int) { measureShown(window, measured, cut); });
    window.tabData()->setTab(current);
    return cut;
}

QStringList textsCutOff(QDialog& dialog)
{
    dialog.show();
    QApplication::processEvents();
    QSet<const QWidget*> measured;
    QStringList cut;
    measureShown(dialog, measured, cut);
    return cut;
}

void forEachTabShown(fw::fMain& window, const std::function<void(int tab)>& visit)
{
    window.show();
    lns::TabControl* tabs = window.tabData();
    for (int t = 0; t < tabs->tabs(); ++t) {
        tabs->setTab(t);
        window.lcaOS().pollMonitorsNow();
        QApplication::processEvents();
        visit(t);
    }
}

void saveTabPictures(fw::fMain& window, const QString& folder, const QString& prefix)
{
    QDir().mkpath(folder);
    forEachTabShown(window, [&](int t) {
        window.grab().save(QDir(folder).filePath(QStringLiteral("%1-%2.png").arg(prefix).arg(t)));
    });
    window.tabData()->setTab(0);
}

} // namespace lnstest
