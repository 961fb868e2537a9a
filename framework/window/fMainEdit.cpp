// Editing: every editor and text box reports a change through its KeyPress
// to one handler; the edited look of a control is the mark Apply and Cancel
// look for.
#include "framework/window/fMain.h"

#include "framework/engine/StepRunner.h"
#include "framework/window/Hourglass.h"
#include "framework/window/RowControl.h"
#include "framework/window/TextBox.h"
#include "platform/controls/EchLog.h"
#include "platform/objectserver/ObjectServerErrors.h"

#include <QApplication>
#include <QMetaMethod>
#include <QPushButton>

namespace fw {

// The signal is found by its text signature because the control's class is not known here. A null
// control, or one with neither form of KeyPress, is left unconnected, so callers may pass labels
// and frames too.
void fMain::connectEditHandler(QObject* control)
{
    if (!control)
        return;
    const QMetaObject* meta = control->metaObject();
    if (meta->indexOfSignal("KeyPress(short&)") >= 0)
        connect(control, SIGNAL(KeyPress(short&)), this, SLOT(controlKeyPress(short&)), Qt::DirectConnection);
    else if (meta->indexOfSignal("KeyPress(short)") >= 0)
        connect(control, SIGNAL(KeyPress(short)), this, SLOT(controlKeyPressValue(short)), Qt::DirectConnection);
}

// The control is known only through sender(), which is valid just while the slot runs from a
// signal, so this cannot be called directly.
void fMain::controlKeyPress(short&)
{
    editRow(sender());
}

void fMain::controlKeyPressValue(short)
{
    editRow(sender());
}

// The control's tag is its row's index in m_table: with ten rows, 0 to 9 are accepted and other
// tags are ignored.
void fMain::editRow(QObject* control)
{
    const int index = controlTag(control);
    if (index < 0 || index >= m_table.size())
        return;
    const NvCpEntry& row = m_table[index];
    if (row.Kind == RowKind::Output)
        return;   // output NVs take no edits
    if (TextBox* box = asTextBox(control))
        box->setForeColor(lns::Colors::Edited);
    // An edited input NV is held until Apply or Cancel, whatever the monitoring.
    if (row.Kind == RowKind::Input)
        holdRowNv(row, true);
    markModified();
}

// An Object Server error is logged and goes no further, so a failed hold does not stop the loops
// of Apply and Cancel that call this.
void fMain::holdRowNv(const NvCpEntry& row, bool hold)
{
    try {
        nvOfRow(row).SetUpdateHold(hold);
    } catch (const lns::LnsError& e) {
        m_echLog->setLogError(e.description());
    }
}

void fMain::markModified()
{
    setModified(true);
}

// The flag and both buttons change together here, so the buttons' state keeps matching what Apply
// and Cancel test.
void fMain::setModified(bool modified)
{
    Modified = modified;
    m_cmdApply->setEnabled(modified);
    m_cmdCancel->setEnabled(modified);
}

void fMain::endFocusedEdit()
{
    // The focus may be in a child widget inside an editor, so the search climbs the parents and
    // stops at the first one offering EndEdit. The direct call finishes before the caller reads
    // any text.
    for (QObject* w = QApplication::focusWidget(); w; w = w->parent()) {
        if (w->metaObject()->indexOfMethod("EndEdit()") >= 0) {
            QMetaObject::invokeMethod(w, "EndEdit", Qt::DirectConnection);
            return;
        }
    }
}

void fMain::cmdApply_Click()
{
    // This comes before the test of Modified, so a change reported while the edit ends still
    // counts.
    endFocusedEdit();
    if (!Modified)
        return;
    Hourglass hourglass;
    // The lines of the written values reach the log's view as one edit.
    const lns::EchLog::Batch logLines(m_echLog);
    bool failedRows = false;
    for (NvCpEntry& row : m_table) {
        QObject* control = row.Control;
        if (!showsEdit(control))
            continue;
        // The text is read once, so the value sent, the value logged and the later LastValue are
        // the same.
        const QString text = controlText(control);
        StepBox box = StepBox::titled(procedureTitle("cmdApply_Click"), lns::Icon::Information);
        box.text = [&row](const QString& description, long) {
            return QStringLiteral("Error updating ") + row.Name + QStringLiteral("\r\n") + description;
        };
        const StepResult r = runStep(box, [&] {
            try {
                if (row.Kind == RowKind::Input) {
                    const lns::NetworkVariable nv = nvOfRow(row);
                    // editRow put the hold on; it is lifted before the write, and the failure
                    // branch below puts it back.
                    nv.SetUpdateHold(false);
                    nv.SetValue(text);
                    m_echLog->setLogCommand(nv.Name() + QStringLiteral(" = ") + text);
                } else if (row.Kind == RowKind::Property) {
                    const std::optional<lns::ConfigProperty> cp = FindConfigProperty(row.Address);
                    // A missing property is thrown as an error, so the row fails like a refused
                    // write instead of passing as applied.
                    if (!cp)
                        throw lns::objectServerError(lns::ErrorCode::NoObject);
                    cp->SetValue(text);
                    m_echLog->setLogCommand(cp->Name() + QStringLiteral(" = ") + text);
                }
            } catch (const lns::LnsError& e) {
                m_echLog->setLogError(e.description());
                // Rethrowing after the log entry lets runStep see the failure; otherwise the row
                // would count as done.
                throw;
            }
        });
        if (r != StepResult::Done) {
            // A value that did not reach the device stays edited, and its NV held.
            if (row.Kind == RowKind::Input)
                holdRowNv(row, true);
            if (r == StepResult::Aborted)
                return;   // rows not reached stay edited too; Apply can be repeated
            failedRows = true;
            continue;
        }
        // LastValue changes only after a successful write, so Cancel never restores a value whose
        // write failed.
        row.LastValue = text;
        setControlColor(control, lns::Colors::ButtonText);
    }
    // With three edited rows of which the second fails without an abort, rows one and three are
    // cleared and the buttons stay enabled for the second.
    setModified(failedRows);
}

void fMain::cmdCancel_Click()
{
    endFocusedEdit();
    if (Modified) {
        for (NvCpEntry& row : m_table) {
            if (!showsEdit(row.Control))
                continue;
            setControlText(row.Control, row.LastValue);
            // The edited look goes before the hold is released, because NvUpdateEvent drops
            // updates for a control that still shows an edit.
            setControlColor(row.Control, lns::Colors::ButtonText);
            if (row.Kind == RowKind::Input)
                holdRowNv(row, false);
        }
    }
    setModified(false);
}

} // namespace fw
