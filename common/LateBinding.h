#pragma once
// Controls are reached by member name, as automation hosts reach them through
// late binding: Qt properties (declared or dynamic) and invokable methods.
#include <QObject>
#include <QString>
#include <QVariant>
#include <optional>

namespace lns {

bool hasMember(const QObject* control, const char* name);
QVariant member(const QObject* control, const char* name);
// The member's value as text; nothing when the control is gone, lacks the
// member or its value has no text form.
std::optional<QString> textMember(const QObject* control, const char* name);
// Whether textMember would give a value, without running the member's getter
// where the control declares it readable as text (its value then always has a
// text form); any other member is read to tell.
bool readsAsText(const QObject* control, const char* name);
// Writes a declared property; false when the control has none or refused it.
bool setMember(QObject* control, const char* name, const QVariant& value);

// Whether the control offers Modify_byExtern taking one text and answering bool.
bool offersModifyByExtern(const QObject* control);
// Calls Modify_byExtern(value). The answer is the control's own (false: it did
// not take the value); nothing when it offers no such member. With `fromFile`
// (the value was read from a file) a control that offers the form
// Modify_byExtern(value, fromFile) is told so; any other gets the value alone.
std::optional<bool> modifyByExtern(QObject* control, const QString& value, bool fromFile = false);
// Asks Accepts_byExtern(value): whether Modify_byExtern would take the value,
// without changing the control. Nothing when the control offers no such
// member. `fromFile` as for modifyByExtern.
std::optional<bool> acceptsByExtern(const QObject* control, const QString& value, bool fromFile = false);

// How many times the calling thread searched a class for a declared member of
// a name (once per class and name string passed, while the program runs),
// for tests of that work.
quint64 memberSearches();

} // namespace lns
