/*
 * Reaches a control through Qt's meta-object system, without knowing its class. Members are looked
 * up by name at each call and nothing is cached. An empty optional means that the member is
 * missing or unusable, which callers must keep apart from an empty text or a false answer.
 */
#include "store/ControlMembers.h"

#include <QMetaMethod>
#include <QMetaType>

namespace pelmark {

std::optional<QString> readMember(const QObject* control, const char* name)
{
    if (!control)
        return std::nullopt;
    const QVariant value = control->property(name);
    // An unknown property gives an invalid QVariant, while an empty text is valid and is returned
    // as such.
    if (!value.isValid() || !value.canConvert<QString>())
        return std::nullopt;
    return value.toString();
}

namespace {

// Finds Modify_byExtern with one text parameter (by value or by reference) and
// a bool result.
std::optional<QMetaMethod> modifyMethod(const QObject* control)
{
    if (!control)
        return std::nullopt;
    const QMetaObject* meta = control->metaObject();
    // Inherited methods have the lower indices, so a match in a base class is found first.
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod m = meta->method(i);
        if (m.name() != member::ModifyByExtern || m.parameterCount() != 1)
            continue;
        // A QString& parameter is recognised by its type name, a plain or const reference one by
        // its meta type.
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
    // The direct connection runs the editor in this thread before invoke returns, so accepted is
    // set by then.
    if (!method->invoke(control, Qt::DirectConnection, Q_RETURN_ARG(bool, accepted), Q_ARG(QString, argument)))
        return std::nullopt;
    return accepted;
}

} // namespace pelmark
