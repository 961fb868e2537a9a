#include "framework/window/Binding.h"

#include "common/LateBinding.h"
#include "framework/window/RowControl.h"
#include "framework/window/TextBox.h"

#include <QMetaObject>

namespace fw {

QString ucptNameKey(const NvCpEntry& row)
{
    return row.Owner + QLatin1Char(':') + row.Name + QLatin1Char('|') + row.Address;
}

namespace {

void set(QObject* editor, const char* member, const QVariant& value)
{
    if (!lns::setMember(editor, member, value))
        qWarning("binding: %s does not take %s", editor->metaObject()->className(), member);
}

} // namespace

bool bindRow(NvCpEntry& row, QObject* editor, const BindRecipe& recipe, const BindValues& values)
{
    TextBox* box = asTextBox(row.Control);
    if (!box || !editor)
        return false;
    for (BindStep step : recipe) {
        switch (step) {
        case BindStep::CopyTag:
            // An editor without a declared Tag carries it as a dynamic property,
            // where the window's edit handler reads it by name.
            if (!lns::setMember(editor, "Tag", box->tag()))
                editor->setProperty("Tag", box->tag());
            break;
        case BindStep::CopyText: set(editor, "Text", box->text()); break;
        case BindStep::CopyEnabled: set(editor, "Enabled", box->isEnabled()); break;
        case BindStep::OptionTrue: set(editor, "UCPT_Option", true); break;
        case BindStep::NameKey: set(editor, "UCPT_Name", values.key); break;
        case BindStep::Format: set(editor, "UCPT_Format", values.format); break;
        case BindStep::VisFormat: set(editor, "Vis_Format", values.displayFormat); break;
        case BindStep::SysFormat: set(editor, "Sys_Format", values.format); break;
        }
    }
    row.Control = editor;
    return true;
}

bool moveRowToEditor(NvCpEntry& row, QObject* editor)
{
    return bindRow(row, editor, {BindStep::CopyTag, BindStep::CopyText, BindStep::CopyEnabled}, {});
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
