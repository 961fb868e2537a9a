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

bool registerWithStore(QObject* store, QObject* editor, bool byFormat)
{
    bool done = false;
    return store && editor
           && QMetaObject::invokeMethod(store, "Register", Qt::DirectConnection, Q_RETURN_ARG(bool, done),
                                        Q_ARG(QObject*, editor), Q_ARG(bool, byFormat))
           && done;
}

bool deregisterFromStore(QObject* store, QObject* editor)
{
    bool done = false;
    return store && editor
           && QMetaObject::invokeMethod(store, "Deregister", Qt::DirectConnection, Q_RETURN_ARG(bool, done),
                                        Q_ARG(QObject*, editor))
           && done;
}

} // namespace fw
