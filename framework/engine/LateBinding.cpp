/*
 * Reads, writes and tests members by name through Qt's property system, treating a null control as
 * having none.
 */
#include "framework/engine/LateBinding.h"

#include <QMetaProperty>

namespace fw {

bool hasMember(const QObject* control, const char* name)
{
    return control && (control->metaObject()->indexOfProperty(name) >= 0 || control->property(name).isValid());
}

QVariant member(const QObject* control, const char* name)
{
    return control ? control->property(name) : QVariant();
}

bool setMember(QObject* control, const char* name, const QVariant& value)
{
    if (!control)
        return false;
    // QObject::setProperty would add a dynamic property for an undeclared name; going through the
    // meta-object returns false instead.
    const int index = control->metaObject()->indexOfProperty(name);
    if (index < 0)
        return false;
    return control->metaObject()->property(index).write(control, value);
}

} // namespace fw
