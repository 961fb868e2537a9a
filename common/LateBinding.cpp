#include "common/LateBinding.h"

#include <QByteArray>
#include <QHash>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QMetaType>

namespace lns {

namespace {

// A property a class declares under a name; index -1 where it declares none.
struct Declared {
    int index = -1;
    QMetaProperty property;
};

struct Known {
    QByteArray name;
    Declared declared;
};

// The answers of one thread, and how many searches they took.
struct KnownMembers {
    QHash<std::pair<const QMetaObject*, const char*>, Known> byClassAndName;
    quint64 searches = 0;
};

KnownMembers& knownMembers()
{
    thread_local KnownMembers known;
    return known;
}

// What a class declares under a name. A class's declared properties are
// moc's constant data and never change while the program runs, which keeps
// its libraries loaded; dynamic properties live on the object, never in its
// class, and are read anew at every call. So each class is searched once for
// each name a caller passes, and the answer kept. The names are the callers'
// literals: the answers are kept by the name's address and hold a copy of the
// name, which a look-up compares, so a name of another text at a reused
// address is searched anew. A thread keeps its own answers.
Declared declared(const QMetaObject* meta, const char* name)
{
    KnownMembers& known = knownMembers();
    Known& k = known.byClassAndName[{meta, name}];
    if (k.name.isNull() || qstrcmp(k.name.constData(), name) != 0) {
        ++known.searches;
        k.name = QByteArray(name);
        k.declared.index = meta->indexOfProperty(name);
        k.declared.property = k.declared.index >= 0 ? meta->property(k.declared.index) : QMetaProperty();
    }
    return k.declared;
}

} // namespace

quint64 memberSearches() { return knownMembers().searches; }

bool hasMember(const QObject* control, const char* name)
{
    return control && (declared(control->metaObject(), name).index >= 0 || control->property(name).isValid());
}

QVariant member(const QObject* control, const char* name)
{
    if (!control)
        return QVariant();
    // As QObject::property: a declared property before a dynamic one.
    if (const Declared d = declared(control->metaObject(), name); d.index >= 0)
        return d.property.read(control);
    return control->property(name);
}

std::optional<QString> textMember(const QObject* control, const char* name)
{
    if (!control)
        return std::nullopt;
    const QVariant value = member(control, name);
    if (!value.isValid() || !value.canConvert<QString>())
        return std::nullopt;
    return value.toString();
}

bool readsAsText(const QObject* control, const char* name)
{
    if (!control)
        return false;
    if (const Declared d = declared(control->metaObject(), name);
        d.index >= 0 && d.property.isReadable() && d.property.metaType().id() == QMetaType::QString)
        return true;
    return textMember(control, name).has_value();
}

bool setMember(QObject* control, const char* name, const QVariant& value)
{
    if (!control)
        return false;
    const Declared d = declared(control->metaObject(), name);
    return d.index >= 0 && d.property.write(control, value);
}

namespace {

bool isText(const QMetaMethod& m, int parameter)
{
    // moc records a const QString& parameter as plain QString, while a non-const reference keeps
    // its own type name, hence the second test.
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
    // Once the form with the flag is found, a failed invoke gives nothing; the plain form is tried
    // only when the control lacks the other.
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
    // The direct connection runs the method before invoke returns, so answer is filled when it is
    // read.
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
