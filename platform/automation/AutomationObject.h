#pragma once
// What the automation runtime serves: objects that a factory makes and whose
// members a director reaches by name. The runtime knows nothing of what the
// members do; each object lists them in a member table.
#include "platform/root/LnsError.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>

namespace lns {

// A property reached through the standard D-Bus properties interface. A get or
// put that fails throws LnsError; the director receives it as an automation error.
struct AutomationProperty {
    QString name;
    QMetaType type;                                 // bool, int, short or QString
    std::function<QVariant()> get;
    std::function<void(const QVariant&)> put;       // empty: the property has no put
};

struct AutomationArgument {
    QString name;
    QMetaType type;
};

// A method without a result; it fails by throwing LnsError.
struct AutomationMethod {
    QString name;
    QList<AutomationArgument> arguments;
    std::function<void(const QVariantList&)> call;  // the arguments, converted to their types
};

struct AutomationInterface {
    QString name;                                   // the D-Bus interface, "LNS.LNSPlugInAPI"
    QList<AutomationProperty> properties;           // in the order introspection lists them
    QList<AutomationMethod> methods;

    const AutomationProperty* property(const QString& name) const;
    const AutomationMethod* method(const QString& name) const;
};

// One object a director created. Destroying it is its release.
class AutomationObject {
public:
    virtual ~AutomationObject() = default;
    virtual const AutomationInterface& members() const = 0;
};

// Makes a new object for a director; throws LnsError when it cannot.
using AutomationFactory = std::function<std::unique_ptr<AutomationObject>()>;

} // namespace lns
