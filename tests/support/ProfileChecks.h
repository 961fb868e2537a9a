#pragma once
// Checks every profile's table and window must pass.
#include "framework/engine/NvCpTable.h"

#include <QVector>

class QDialog;

namespace fw {
class fMain;
}

#include <functional>

namespace lnstest {

// The table builder's rows: `rowCount` rows; filled onto text boxes of their
// kinds, every box is the control of exactly one row; NV rows carry the
// monitor tag row + 1 and an NV index in plain decimal used by no other row;
// CP rows the tag 0 and a CP path; every kind is NVI, NVO or CP.
void expectSoundTable(const QVector<fw::RowSpec>& rows, int rowCount);

// A row of a table as a module's documentation gives it.
struct WorkedRow {
    int row;
    const char *name, *kind, *group, *address, *type, *owner;
};
// Each worked row is the table's row of that index, field for field.
void expectWorkedRows(const QVector<fw::RowSpec>& rows, std::initializer_list<WorkedRow> cases);

// After a device command: every row's text box carries the row as Tag, every
// box of the three arrays belongs to exactly one row, every row has its label
// "Name:" in lblNv.
void expectEveryRowHasItsBoxAndLabel(const fw::fMain& window, const QVector<fw::RowSpec>& rows);

// Every visible control of every tab page lies inside its page, none overlaps
// another (frames aside), and one that touches a frame lies wholly inside it.
void expectPagesLaidOut(const fw::fMain& window);

} // namespace lnstest

namespace lnstest {

// Every visible label, text field, button and option of the window shows its
// whole text at the window's font: measured with the font's metrics against
// the room the control gives its text, with the window shown. Returns the
// controls that cut theirs.
QStringList textsCutOff(fw::fMain& window);
// The same for a dialog: its labels, fields, buttons and the current item
// of each drop-down list, with the dialog shown.
QStringList textsCutOff(QDialog& dialog);

// Shows the window and each of its tabs in turn, with the tab's NVs polled at
// once (a tab shown starts monitoring them) and pending events run, and calls
// `visit` with the tab's index; the last tab stays selected.
void forEachTabShown(fw::fMain& window, const std::function<void(int tab)>& visit);

// Saves a picture of every tab of the window as <folder>/<prefix>-<n>.png.
void saveTabPictures(fw::fMain& window, const QString& folder, const QString& prefix);

} // namespace lnstest
