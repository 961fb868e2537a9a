/*
 * Implements the shared helpers of the editor tests: a recorder that collects an editor's signals
 * in lists, and a function that brings an editor to the front with its field focused.
 */
#include "EditorTest.h"

#include <QApplication>
#include <QTest>

namespace orvalistest {

EditorEvents::EditorEvents(orvalis::EditorFrame* editor)
{
    // The lambdas write through this, so the recorder must stay where it was built for as long as
    // the editor may raise signals. A copy would receive nothing.
    QObject::connect(editor, &orvalis::EditorFrame::Change, editor, [this](const QString& raw) { changes << raw; });
    QObject::connect(editor, &orvalis::EditorFrame::KeyPress, editor, [this](short& key) { keys << key; });
    QObject::connect(editor, &orvalis::EditorFrame::PropertyChanged, editor, [this](const QString& n) { marked << n; });
    QObject::connect(editor, &orvalis::EditorFrame::Refused, editor,
                     [this](const QString& m, const QVariant&) { refused << m; });
}

// A failed ASSERT leaves only this function, so the calling test carries on unless it checks for
// the failure itself.
void showAndFocus(orvalis::EditorFrame* editor)
{
    editor->show();
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
    editor->field()->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(editor->field()->hasFocus());
}

} // namespace orvalistest
