#include "common/LateBinding.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QMetaType>

namespace lns {

bool hasMember(const QObject* control, const char* name)
{
    return control && (control->metaObject()->indexOfProperty(name) >= 0 || control->property(name).isValid());
}

QVariant member(const QObject* control, const char* name)
{
    return control ? control->property(name) : QVariant();
}

std::optional<QString> textMember(const QObject* control, const char* name)
{
    if (!control)
        return std::nullopt;
    const QVariant value = control->property(name);
    if (!value.isValid() || !value.canConvert<QString>())
        return std::nullopt;
    return value.toString();
}

bool readsAsText(const QObject* control, const char* name)
{
    if (!control)
        return false;
    const QMetaObject* meta = control->metaObject();
    if (const int index = meta->indexOfProperty(name); index >= 0) {
        const QMetaProperty p = meta->property(index);
        if (p.isReadable() && p.metaType().id() == QMetaType::QString)
            return true;
    }
    return textMember(control, name).has_value();
}

bool setMember(QObject* control, const char* name, const QVariant& value)
{
    if (!control)
        return false;
    const int index = control->metaObject()->indexOfProperty(name);
    if (index < 0)
        return false;
    return control->metaObject()->property(index).write(control, value);
}

namespace {

bool isText(const QMetaMethod& m, int parameter)
{
    return m.parameterMetaType(parameter).id() == QMetaType::QString || m.parameterTypeName(parameter) == "QString&";
}

// A method `name` with a bool result and one text parameter (by value or by
// reference), followed by a bool one when `withFlag`.
std::optional<QMetaMethod> textMethod(const QObject* control, const char* name, bool withFlag = false)
{
    if (!control)
        return std::nullopt;
    const QMetaObject* meta = control->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod m = meta->method(i);
        if (m.name() != name || m.parameterCount() != (withFlag ? 2 : 1) || !isText(m, 0))
            continue;
        if (withFlag && m.parameterMetaType(1).id() != QMetaType::Bool)
            continue;
        if (m.returnMetaType().id() == QMetaType::Bool)
            return m;
    }
    return std::nullopt;
}

std::optional<bool> callTextMethod(const QObject* control, const char* name, const QString& value, bool fromFile)
{
    QString argument = value;  // the control may take its argument by reference
    bool answer = false;
    // A const method is invoked the same way; the control itself is not changed by the call.
    QObject* target = const_cast<QObject*>(control);
    if (fromFile) {
        if (const auto method = textMethod(control, name, true)) {
            if (!method->invoke(target, Qt::DirectConnection, Q_RETURN_ARG(bool, answer), Q_ARG(QString, argument),
                                Q_ARG(bool, true)))
                return std::nullopt;
            return answer;
        }
    }
    const auto method = textMethod(control, name);
    if (!method)
        return std::nullopt;
    if (!method->invoke(target, Qt::DirectConnection, Q_RETURN_ARG(bool, answer), Q_ARG(QString, argument)))
        return std::nullopt;
    return answer;
}

} // namespace

bool offersModifyByExtern(const QObject* control) { return textMethod(control, "Modify_byExtern").has_value(); }

std::optional<bool> modifyByExtern(QObject* control, const QString& value, bool fromFile)
{
    return callTextMethod(control, "Modify_byExtern", value, fromFile);
}

std::optional<bool> acceptsByExtern(const QObject* control, const QString& value, bool fromFile)
{
    return callTextMethod(control, "Accepts_byExtern", value, fromFile);
}

} // namespace lns
