#pragma once
// The placements a page table is written in: a row's label and text box, an
// editor, a frame, a line. Sizes in twips; positions from the tab control's
// top-left corner, tab captions included.
#include "framework/engine/NvCpTable.h"
#include "framework/engine/WindowPage.h"

namespace fw {

constexpr int RowLabelHeight = 255;
constexpr int RowControlHeight = 285;

// A row's label "Name:" (element `row` of lblNv).
PagePlacement rowLabel(const QVector<RowSpec>& rows, int row, int left, int top, int width,
                       int height = RowLabelHeight, bool visible = true);
// A row's text box: the element of txtNvi, txtNvo or txtCp that the table
// gives the row (rows of one kind are numbered in row order).
PagePlacement rowBox(const QVector<RowSpec>& rows, int row, int left, int top, int width,
                     int height = RowControlHeight, bool visible = true);
// The same box, hidden: it only holds the value until the binding moves it.
PagePlacement hiddenBox(const QVector<RowSpec>& rows, int row, int width = 150);
// An editor of the profile's factory, with its design-time values.
PagePlacement editorAt(const QString& className, const QString& array, int index, int left, int top, int width,
                       int height = RowControlHeight, const lns::PropertyBag& design = {});
PagePlacement frameAt(const QString& name, int left, int top, int width, int height, const QString& caption = {});
PagePlacement lineAt(const QString& name, int left, int top, int width);

// The Import Tab (Command3) and Export Tab (Command4) buttons of sensor table
// `index` (0 for the first table of SensorTables), 375 twips high.
PagePlacement importTabButton(int index, int left, int top, int width, const QString& toolTip = {});
PagePlacement exportTabButton(int index, int left, int top, int width);

} // namespace fw
