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

// Modify_byExtern with one text parameter (by value or by reference) and a bool result.
std::optional<QMetaMethod> modifyMethod(const QObject* control)
{
    if (!control)
        return std::nullopt;
    const QMetaObject* meta = control->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod m = meta->method(i);
        if (m.name() != "Modify_byExtern" || m.parameterCount() != 1)
            continue;
        const bool takesText =
            m.parameterMetaType(0).id() == QMetaType::QString || m.parameterTypeName(0) == "QString&";
        if (takesText && m.returnMetaType().id() == QMetaType::Bool)
            return m;
    }
    return std::nullopt;
}

} // namespace

bool offersModifyByExtern(const QObject* control) { return modifyMethod(control).has_value(); }

std::optional<bool> modifyByExtern(QObject* control, const QString& value)
{
    const auto method = modifyMethod(control);
    if (!method)
        return std::nullopt;
    QString argument = value;  // the editor may take its argument by reference
    bool accepted = false;
    if (!method->invoke(control, Qt::DirectConnection, Q_RETURN_ARG(bool, accepted), Q_ARG(QString, argument)))
        return std::nullopt;
    return accepted;
}

} // namespace lns
