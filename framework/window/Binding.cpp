#include "framework/window/Binding.h"

#include "common/LateBinding.h"
#include "framework/window/TextBox.h"

#include <QHash>
#include <QMetaMethod>
#include <QMetaObject>
#include <QStringBuilder>
#include <QWidget>

namespace fw {

// The keys are built in one piece each (QStringBuilder's %), not a part at a time.
QString ucptNameKey(const NvCpEntry& row)
{
    return row.Owner % QLatin1Char(':') % row.Name % QLatin1Char('|') % row.Address;
}

std::optional<QString> bindingKey(const Binding& binding, const NvCpEntry& row, int k)
{
    switch (binding.key) {
    case KeyForm::Full: return ucptNameKey(row);
    case KeyForm::Bare: return row.Name;
    case KeyForm::OwnerName: return row.Owner % QLatin1Char(':') % row.Name;
    case KeyForm::NameNumbered: return row.Name % QLatin1Char('_') % QString::number(binding.keyNumber + k);
    case KeyForm::None: break;
    }
    return std::nullopt;
}

bool moveRowToEditor(NvCpEntry& row, QObject* editor)
{
    TextBox* box = qobject_cast<TextBox*>(row.Control);
    if (!box || !editor)
        return false;
    if (!lns::setMember(editor, "Tag", box->tag()))
        editor->setProperty("Tag", box->tag());
    lns::setMember(editor, "Text", box->text());
    lns::setMember(editor, "Enabled", box->isEnabled());
    // From here on the row no longer points to its text box, so a second call returns false unless
    // the editor is itself a TextBox.
    row.Control = editor;
    return true;
}

bool clearControlValue(QObject* control)
{
    if (auto* box = qobject_cast<TextBox*>(control)) {
        box->setText(QString());
        return true;
    }
    // The lookup comes first because invokeMethod prints a warning when the method does not exist.
    return control && control->metaObject()->indexOfMethod("ClearValue()") >= 0
           && QMetaObject::invokeMethod(control, "ClearValue", Qt::DirectConnection);
}

namespace {

// The store's Register(QObject*, bool), looked up once per store class: a
// window registers every editor it binds.
QMetaMethod registerMethod(const QMetaObject* store)
{
    static QHash<const QMetaObject*, QMetaMethod> methods;
    auto it = methods.constFind(store);
    if (it == methods.constEnd())
        it = methods.insert(store, store->method(store->indexOfMethod("Register(QObject*,bool)")));
    return *it;
}

} // namespace

bool registerWithStore(QObject* store, QObject* editor, bool byFormat)
{
    if (!store || !editor)
        return false;
    bool done = false;
    const QMetaMethod method = registerMethod(store->metaObject());
    if (!method.isValid() || method.returnType() != QMetaType::Bool)
        // By name: what a store without that member answers (and warns) stays as it was.
        return QMetaObject::invokeMethod(store, "Register", Qt::DirectConnection, Q_RETURN_ARG(bool, done),
                                         Q_ARG(QObject*, editor), Q_ARG(bool, byFormat))
               && done;
    return method.invoke(store, Qt::DirectConnection, Q_RETURN_ARG(bool, done), Q_ARG(QObject*, editor),
                         Q_ARG(bool, byFormat))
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

// The context holds the table and the controls by reference, so both must outlive the binder.
Binder::Binder(Context context)
    : m(std::move(context))
{
}

// Built only for a log line: binding names no editor when all goes well.
QString Binder::Target::editorName() const
{
    return index < 0 ? *array : QStringLiteral("%1(%2)").arg(*array).arg(index);
}

QVector<Binder::Target> Binder::targets(const Binding& b)
{
    QVector<Target> found;
    found.reserve(b.count);
    for (int k = 0; k < b.count; ++k) {
        Target t;
        t.k = k;
        t.row = b.firstRow + k * b.rowStep;
        t.array = &b.editor;
        t.index = b.firstIndex < 0 ? -1 : b.firstIndex + k * b.indexStep;
        t.editor = m.controls.at(b.editor, t.index < 0 ? 0 : t.index);
        if (t.row < 0 || t.row >= m.table.size()) {
            m.logError(QStringLiteral("Binding %1: row %2 is not in the device table").arg(t.editorName()).arg(t.row));
            continue;
        }
        if (!t.editor) {
            m.logError(QStringLiteral("Binding %1: the window has no such control for %2")
                           .arg(t.editorName(), m.table[t.row].Name));
            continue;
        }
        found << t;
    }
    return found;
}

void Binder::run(const Binding& b)
{
    // Pairs that could not be resolved were logged and dropped in targets, so the code below uses
    // the row index and the editor without checking them again.
    const QVector<Target> all = targets(b);
    if (b.stepwise) {
        // Each step for every editor before the next step, then the rows'
        // controls, then the registrations.
        for (BindStep step : b.recipe)
            for (const Target& t : all)
                apply(step, b, t);
        // Moved only after the whole recipe: had Control changed earlier, the copy steps would
        // read from the editor itself instead of the text box.
        for (const Target& t : all)
            m.table[t.row].Control = t.editor;
        if (b.registered)
            for (const Target& t : all)
                registerWithStore(m.store, t.editor);
        return;
    }
    for (const Target& t : all) {
        for (BindStep step : b.recipe)
            apply(step, b, t);
        finish(b, t);
    }
}

void Binder::finish(const Binding& b, const Target& t)
{
    m.table[t.row].Control = t.editor;
    // A second command finds the key registered already; the store keeps
    // the entry of the first, which is this same editor.
    if (b.registered)
        registerWithStore(m.store, t.editor);
}

void Binder::apply(BindStep step, const Binding& b, const Target& t)
{
    const NvCpEntry& row = m.table[t.row];
    QObject* source = row.Control;   // the row's text box until the binding moves it
    // The window's own text box is read through its getters, which are its
    // Tag, Text and Enabled members; any other control by member name.
    const TextBox* box = qobject_cast<const TextBox*>(source);
    switch (step) {
    case BindStep::CopyTag: {
        // An editor without a declared Tag carries it as a dynamic property,
        // where the window's edit handler reads it by name.
        const QString tag = box ? box->tag() : lns::member(source, "Tag").toString();
        if (!lns::setMember(t.editor, "Tag", tag))
            t.editor->setProperty("Tag", tag);
        break;
    }
    case BindStep::CopyText:
        setText(t, box ? box->text() : lns::textMember(source, "Text").value_or(QString()));
        break;
    case BindStep::CopyEnabled:
        set(t, "Enabled", box ? box->isEnabled() : lns::member(source, "Enabled").toBool());
        break;
    case BindStep::OptionTrue: set(t, "UCPT_Option", true); break;
    case BindStep::OptionFalse: set(t, "UCPT_Option", false); break;
    case BindStep::NameKey:
        if (const auto key = bindingKey(b, row, t.k))
            set(t, "UCPT_Name", *key);
        break;
    case BindStep::Format: set(t, "UCPT_Format", row.TypeName); break;
    case BindStep::VisFormat: set(t, "Vis_Format", m.displayFormat); break;
    case BindStep::SysFormat: set(t, "Sys_Format", row.TypeName); break;
    case BindStep::SelectorShow:
        set(t, "Monitor", false);
        if (auto* w = qobject_cast<QWidget*>(t.editor))
            w->setVisible(true);
        set(t, "Visible_0", true);
        set(t, "Visible_1", true);
        break;
    case BindStep::SelectorOptions:
        set(t, "Monitor", false);
        set(t, "Visible_0", true);
        set(t, "Visible_1", true);
        break;
    case BindStep::FirstTwoOptions:
        set(t, "Visible_0", true);
        set(t, "Visible_1", true);
        break;
    case BindStep::BitMask: set(t, "BitMask", b.bitMask); break;
    }
}

void Binder::set(const Target& t, const char* member, const QVariant& value)
{
    m_refusals.begin(t.editor);
    if (!lns::setMember(t.editor, member, value))
        m.logError(QStringLiteral("Binding %1.%2: the control has no such member").arg(t.editorName(), QLatin1String(member)));
    else if (m_refusals.refused())
        m.logError(QStringLiteral("Binding %1.%2: the control refused \"%3\"")
                       .arg(t.editorName(), QLatin1String(member), value.toString()));
}

void Binder::setText(const Target& t, const QString& text)
{
    // An editor ignores an empty Text and keeps what it showed: that would be
    // another device's value, so it is told to show none.
    if (text.isEmpty()) {
        clearControlValue(t.editor);
        return;
    }
    m_refusals.begin(t.editor);
    if (!lns::setMember(t.editor, "Text", text)) {
        m.logError(QStringLiteral("Binding %1.Text: the control has no such member").arg(t.editorName()));
    } else if (m_refusals.refused()) {
        m.logError(QStringLiteral("Binding %1.Text: the control refused \"%2\"").arg(t.editorName(), text));
        clearControlValue(t.editor);
    }
}

} // namespace fw
