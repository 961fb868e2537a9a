#pragma once
// Writes a window page the way the module documentation draws it: a row's
// label and its text box are found from the device table, editors carry the
// design-time values the window stores for them, and controls inside a frame
// are given in the frame's own coordinates.
#include "framework/engine/NvCpTable.h"
#include "framework/engine/WindowPage.h"

namespace profiles {

class PageBuilder {
public:
    // `height`: of every label, text box and editor the page places.
    PageBuilder(const QVector<fw::RowSpec>& rows, const QString& tab, int height = 285);

    // Positions from here on are measured from (left, top) of the tab
    // control; frame() sets it to the frame's corner, endFrame() back to 0, 0.
    PageBuilder& frame(const QString& name, int left, int top, int width, int height, const QString& caption);
    PageBuilder& endFrame();
    PageBuilder& line(const QString& name, int left, int top, int width);

    // The row's label in lblNv, caption "Name:".
    PageBuilder& label(int row, int left, int top, int width);
    // The row's text box, shown: element k of its kind's array, k counting the
    // earlier rows of that kind.
    PageBuilder& box(int row, int left, int top, int width);
    // Rows the page holds but does not show: their labels and boxes, hidden.
    PageBuilder& hiddenLabels(std::initializer_list<int> rows);
    PageBuilder& hiddenBoxes(std::initializer_list<int> rows);

    PageBuilder& editor(const QString& className, const QString& array, int index, int left, int top, int width,
                        const lns::PropertyBag& design = {});
    // A control placed as it is (the copyright label's neighbours, buttons).
    PageBuilder& add(const fw::PagePlacement& placement);

    fw::WindowPage page() const { return m_page; }

private:
    fw::PagePlacement placed(const QString& className, const QString& array, int index, int left, int top,
                             int width, int height, const QString& caption = {}) const;

    const QVector<fw::RowSpec>& m_rows;
    fw::WindowPage m_page;
    int m_height;
    int m_originLeft = 0;
    int m_originTop = 0;
};

} // namespace profiles
