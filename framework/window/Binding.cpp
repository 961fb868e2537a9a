#include "framework/window/Binding.h"

#include "common/LateBinding.h"
#include "framework/window/RowControl.h"
#include "framework/window/TextBox.h"

namespace fw {

bool moveRowToEditor(NvCpEntry& row, QObject* editor)
{
    TextBox* box = asTextBox(row.Control);
    if (!box || !editor)
        return false;
    if (!lns::setMember(editor, "Tag", box->tag()))
        editor->setProperty("Tag", box->tag());
    setControlText(editor, box->text());
    lns::setMember(editor, "Enabled", box->isEnabled());
    row.Control = editor;
    return true;
}

} // namespace fw
