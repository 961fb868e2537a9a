#pragma once
// A tabbed dialog control with several rows of tabs: TabsPerRow captions to a
// row, as many rows as the tab count needs, above one page per tab. Each page
// covers the whole control, so a window places its controls in twips from the
// control's top-left corner, the caption rows included (the page content
// begins below captionAreaHeight()).
//
// Selecting another tab, by the user or by setting Tab, raises Click once with
// the tab that was selected before; selecting the current tab raises nothing.
// A disabled tab cannot be selected by the user.
#include "common/PropertyBag.h"

#include <QList>
#include <QWidget>

class QAbstractButton;
class QButtonGroup;

namespace lns {

class TabControl : public QWidget, public PersistentControl {
    Q_OBJECT
    Q_PROPERTY(int Tabs READ tabs WRITE setTabs)
    Q_PROPERTY(int TabsPerRow READ tabsPerRow WRITE setTabsPerRow)
    Q_PROPERTY(int Tab READ tab WRITE setTab)
    Q_PROPERTY(int Rows READ rows)
    Q_PROPERTY(int TabHeight READ tabHeight WRITE setTabHeight)
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)

public:
    static constexpr int DefaultTabs = 3;
    static constexpr int DefaultTabsPerRow = 3;
    static constexpr int DefaultTabHeight = 300;   // twips

    explicit TabControl(QWidget* parent = nullptr);
    ~TabControl() override;

    int tabs() const { return m_pages.size(); }
    // Adds tabs (captioned "Tab n") or removes the last ones with their pages.
    // The selection moves to the last tab if its tab is removed, raising nothing.
    void setTabs(int count);

    int tabsPerRow() const { return m_tabsPerRow; }
    void setTabsPerRow(int count);
    int rows() const;

    int tab() const { return m_current; }
    // Selects a tab (0-based); an index outside the tabs is ignored.
    void setTab(int index);

    int tabHeight() const { return m_tabHeight; }   // height of one caption row, twips
    void setTabHeight(int twips);

    // The caption of the selected tab.
    QString caption() const { return TabCaption(m_current); }
    void setCaption(const QString& text) { setTabCaption(m_current, text); }

    Q_INVOKABLE QString TabCaption(int index) const;
    Q_INVOKABLE void setTabCaption(int index, const QString& text);
    Q_INVOKABLE bool TabEnabled(int index) const;
    Q_INVOKABLE void setTabEnabled(int index, bool enabled);

    // The page of a tab: the parent for its controls, shown only while the
    // tab is selected.
    QWidget* page(int index) const;
    // The caption button of a tab, for tests that click it.
    QAbstractButton* tabButton(int index) const;
    // The row (0 = top) and the column of a tab's caption.
    int rowOf(int index) const { return index / m_tabsPerRow; }
    int columnOf(int index) const { return index % m_tabsPerRow; }
    // Pixels the caption rows take at the top of the control.
    int captionAreaHeight() const;

    void initProperties() override;
    void readProperties(const PropertyBag& bag) override;
    void writeProperties(PropertyBag& bag) const override;

    QSize sizeHint() const override;

Q_SIGNALS:
    void Click(int PreviousTab);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void addTab();
    void select(int index, bool raiseClick);
    void layoutTabs();

    struct Tab {
        QAbstractButton* button;
        QWidget* page;
    };
    QList<Tab> m_pages;
    QButtonGroup* m_group;
    int m_tabsPerRow = DefaultTabsPerRow;
    int m_tabHeight = DefaultTabHeight;
    int m_current = 0;
};

} // namespace lns
