/*
 * Replaces an editor's text by key events and ends the edit, and splits description texts into
 * lines.
 */
#include "TemperatureTest.h"

#include <QTest>

namespace orvalistest {

void typeAndLeave(orvalis::EditorFrame* editor, const QString& typed)
{
    showAndFocus(editor);
    editor->field()->selectAll();
    // Clicking the keys of an empty text would send nothing and leave the old content selected.
    if (typed.isEmpty())
        QTest::keyClick(editor->field(), Qt::Key_Delete);
    else
        QTest::keyClicks(editor->field(), typed);
    editor->EndEdit();
}

QStringList descriptorLines(const QString& text)
{
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace orvalistest
