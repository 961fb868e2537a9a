/*
 * Builds the placements a page table lists, each starting from place(), whose defaults some
 * helpers then override. Labels take the row number as their array index, while text boxes are
 * numbered within their kind, so the helpers need the rows in their final order to name the right
 * element.
 */
#include "framework/engine/PagePlacements.h"

#include "framework/engine/TableFill.h"

namespace fw {

namespace {

// The element of its kind's text-box array that holds a row: rows of one
// kind are numbered in row order.
std::pair<QString, int> boxOfRow(const QVector<RowSpec>& rows, int row)
{
    // Counts the earlier rows of the same kind: with kinds NVI, NVO, NVI, row 2 gives k = 1, so
    // txtNvi element 1. fillTable numbers boxes the same way; if the two differed, a row would be
    // tied to another row's box. `row` must be a valid index into `rows`.
    int k = 0;
    for (int i = 0; i < row; ++i)
        k += rows[i].Kind == rows[row].Kind;
    return {boxArrayOf(rows[row].Kind), k};
}

} // namespace

PagePlacement rowLabel(const QVector<RowSpec>& rows, int row, int left, int top, int width, int height, bool visible)
{
    PagePlacement p = place(ControlClass::Label, QStringLiteral("lblNv"), row, left, top, width, height,
                            rows[row].Name + QLatin1Char(':'));
    p.visible = visible;
    return p;
}

PagePlacement rowBox(const QVector<RowSpec>& rows, int row, int left, int top, int width, int height, bool visible)
{
    const auto [array, k] = boxOfRow(rows, row);
    PagePlacement p = place(ControlClass::TextBox, array, k, left, top, width, height);
    p.visible = visible;
    return p;
}

PagePlacement hiddenBox(const QVector<RowSpec>& rows, int row, int width)
{
    // The box is still placed, though unseen, because fillTable looks up a control for the row.
    return rowBox(rows, row, 0, 0, width, RowControlHeight, false);
}

PagePlacement editorAt(const QString& className, const QString& array, int index, int left, int top, int width,
                       int height, const lns::PropertyBag& design)
{
    PagePlacement p = place(className, array, index, left, top, width, height);
    p.design = design;
    return p;
}

PagePlacement frameAt(const QString& name, int left, int top, int width, int height, const QString& caption)
{
    // Index -1 makes a single control called `name` instead of an array element.
    return place(ControlClass::Frame, name, -1, left, top, width, height, caption);
}

PagePlacement lineAt(const QString& name, int left, int top, int width)
{
    return place(ControlClass::Line, name, -1, left, top, width, 15);
}

PagePlacement importTabButton(int index, int left, int top, int width, const QString& toolTip)
{
    PagePlacement p = place(ControlClass::Button, QStringLiteral("Command3"), index, left, top, width, 375,
                            QStringLiteral("Import Tab"));
    p.toolTip = toolTip;
    return p;
}

PagePlacement exportTabButton(int index, int left, int top, int width)
{
    return place(ControlClass::Button, QStringLiteral("Command4"), index, left, top, width, 375,
                 QStringLiteral("Export Tab"));
}

} // namespace fw
