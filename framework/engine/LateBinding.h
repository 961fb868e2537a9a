#pragma once
#include <QObject>
#include <QVariant>

namespace fw {

// The window reaches controls by member name, as the original did through
// late binding: Qt properties first, then a dynamic property of that name.
QVariant member(const QObject* control, const char* name);
// False when the control has no such member or refused the value.
bool setMember(QObject* control, const char* name, const QVariant& value);
bool hasMember(const QObject* control, const char* name);

} // namespace fw
