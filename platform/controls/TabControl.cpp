/*
 * Keeps one checkable caption button and one page widget per tab in m_pages, with one tab current
 * at a time. User clicks arrive through an exclusive button group and program changes through
 * setTab; both end in select, which checks the button, shows the page and raises Click if the tab
 * changed. A change of tab count, row length, caption height or control size runs layoutTabs.
 * After construction the list holds at least one tab, and m_current must be a valid index into it,
 * because select does not check the index it gets.
 */
#include "platform/controls/TabControl.h"

#include "common/Twips.h"

#include <QButtonGroup>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionTabWidgetFrame>

namespace lns {

TabControl::TabControl(QWidget* parent)
    : QWidget(parent), m_group(new QButtonGroup(this))
{
    // Clicking the checked button of an exclusive group leaves it checked, so the user cannot end
    // up with no tab selected.
    m_group->setExclusive(true);
    // The group's ids are the tab indexes given in addTab, so an id goes to select as it is.
    // idClicked reports clicks and not setChecked, so select can check a button without being
    // called again from here.
    connect(m_group, &QButtonGroup::idClicked, this, [this](int index) { select(index, true); });
    initProperties();
}

TabControl::~TabControl() = default;

void TabControl::initProperties()
{
    m_tabsPerRow = DefaultTabsPerRow;
    m_tabHeight = DefaultTabHeight;
    // The tabs must exist before the loop below, because setting the caption or the enabled state
    // of an index outside the list does nothing.
    setTabs(DefaultTabs);
    for (int i = 0; i < tabs(); ++i) {
        setTabCaption(i, QStringLiteral("Tab %1").arg(i));
        setTabEnabled(i, true);
    }
    select(0, false);
}

void TabControl::readProperties(const PropertyBag& bag)
{
    // At least 1, because rows, rowOf, columnOf and layoutTabs divide by this value.
    m_tabsPerRow = qMax(1, bag.read(QStringLiteral("TabsPerRow"), DefaultTabsPerRow).toInt());
    m_tabHeight = qMax(0, bag.read(QStringLiteral("TabHeight"), DefaultTabHeight).toInt());
    setTabs(bag.read(QStringLiteral("Tabs"), DefaultTabs).toInt());
    for (int i = 0; i < tabs(); ++i) {
        setTabCaption(i, bag.read(QStringLiteral("TabCaption(%1)").arg(i), QStringLiteral("Tab %1").arg(i)).toString());
        setTabEnabled(i, bag.read(QStringLiteral("TabEnabled(%1)").arg(i), true).toBool());
    }
    const int current = bag.read(QStringLiteral("Tab"), 0).toInt();
    // A stored index outside the restored tabs falls back to the first: Tab 5 with 3 tabs selects
    // tab 0. Loading raises no Click.
    select(current >= 0 && current < tabs() ? current : 0, false);
    layoutTabs();
}

void TabControl::writeProperties(PropertyBag& bag) const
{
    bag.write(QStringLiteral("Tabs"), tabs());
    bag.write(QStringLiteral("TabsPerRow"), m_tabsPerRow);
    bag.write(QStringLiteral("TabHeight"), m_tabHeight);
    bag.write(QStringLiteral("Tab"), m_current);
    for (int i = 0; i < tabs(); ++i) {
        bag.write(QStringLiteral("TabCaption(%1)").arg(i), TabCaption(i));
        bag.write(QStringLiteral("TabEnabled(%1)").arg(i), TabEnabled(i));
    }
}

void TabControl::addTab()
{
    // The new tab's position is also its id in the button group. Tabs are added and removed at the
    // end only, so ids and positions stay equal.
    const int index = m_pages.size();
    auto* button = new QPushButton(QStringLiteral("Tab %1").arg(index), this);
    button->setCheckable(true);
    button->setFocusPolicy(Qt::TabFocus);
    button->setObjectName(QStringLiteral("tab%1").arg(index));
    m_group->addButton(button, index);
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("page%1").arg(index));
    page->hide();
    page->lower();
    // A child created after its parent is visible stays hidden until it is shown, which matters
    // when setTabs adds tabs to a control already on screen.
    button->show();
    m_pages.append({button, page});
}

void TabControl::setTabs(int count)
{
    count = qMax(1, count);
    while (m_pages.size() < count)
        addTab();
    while (m_pages.size() > count) {
        // Deleting the page also deletes the controls placed on it, so pointers to them must not
        // be used after the tab count shrinks.
        const Tab last = m_pages.takeLast();
        m_group->removeButton(last.button);
        delete last.button;
        delete last.page;
    }
    // Must come before select, which indexes the list unchecked. Going from 5 tabs to 3 with tab 4
    // selected makes tab 2 current.
    if (m_current >= count)
        m_current = count - 1;
    // Needed even if the index has not changed: on the first fill this is what checks tab 0 and
    // shows its page.
    select(m_current, false);
    layoutTabs();
}

void TabControl::setTabsPerRow(int count)
{
    m_tabsPerRow = qMax(1, count);
    layoutTabs();
}

int TabControl::rows() const
{
    // Rounds up, so a partly filled row counts: 7 tabs at 3 to a row give (7 + 2) / 3 = 3 rows.
    return (tabs() + m_tabsPerRow - 1) / m_tabsPerRow;
}

void TabControl::setTab(int index)
{
    // Only the range is checked, so a program can select a disabled tab that the user cannot
    // click.
    if (index < 0 || index >= tabs())
        return;
    select(index, true);
}

void TabControl::setTabHeight(int twips)
{
    m_tabHeight = qMax(0, twips);
    layoutTabs();
}

QString TabControl::TabCaption(int index) const
{
    return index >= 0 && index < tabs() ? m_pages[index].button->text() : QString();
}

void TabControl::setTabCaption(int index, const QString& text)
{
    if (index >= 0 && index < tabs())
        m_pages[index].button->setText(text);
}

bool TabControl::TabEnabled(int index) const
{
    return index >= 0 && index < tabs() && m_pages[index].button->isEnabled();
}

void TabControl::setTabEnabled(int index, bool enabled)
{
    if (index >= 0 && index < tabs())
        m_pages[index].button->setEnabled(enabled);
}

QWidget* TabControl::page(int index) const
{
    return index >= 0 && index < tabs() ? m_pages[index].page : nullptr;
}

QAbstractButton* TabControl::tabButton(int index) const
{
    return index >= 0 && index < tabs() ? m_pages[index].button : nullptr;
}

int TabControl::captionAreaHeight() const
{
    // Converts one row to pixels and then multiplies, as layoutTabs does, so that the frame starts
    // exactly where the last caption row ends, with no rounding difference.
    return rows() * twipsToPixels(m_tabHeight);
}

void TabControl::select(int index, bool raiseClick)
{
    const int previous = m_current;
    m_current = index;
    // Checking the new caption first unchecks the old one (the group is exclusive).
    m_pages[index].button->setChecked(true);
    for (int i = 0; i < tabs(); ++i)
        m_pages[i].page->setVisible(i == index);
    // Raised last, when tab() and the visible page already show the new selection, so a handler
    // sees the finished state and gets the old index as argument.
    if (raiseClick && index != previous)
        Q_EMIT Click(previous);
}

void TabControl::layoutTabs()
{
    const int rowHeight = twipsToPixels(m_tabHeight);
    const int w = width();
    for (int i = 0; i < tabs(); ++i) {
        const int col = columnOf(i);
        // Both edges are computed from the full width, so rounding leaves no gap between captions:
        // 100 pixels at 3 to a row give edges 0, 33, 66 and 100, hence widths 33, 33 and 34.
        const int left = w * col / m_tabsPerRow;
        const int right = w * (col + 1) / m_tabsPerRow;
        m_pages[i].button->setGeometry(left, rowOf(i) * rowHeight, right - left, rowHeight);
        // Pages cover the whole control from its top-left corner, so the captions must lie above
        // them to be seen and clicked.
        m_pages[i].button->raise();
        m_pages[i].page->setGeometry(0, 0, w, height());
    }
    update();
}

QSize TabControl::sizeHint() const
{
    return QSize(twipsToPixels(7455), twipsToPixels(6255));
}

void TabControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutTabs();
}

void TabControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    const int top = captionAreaHeight();
    frame.rect = QRect(0, top, width(), height() - top);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
}

} // namespace lns
