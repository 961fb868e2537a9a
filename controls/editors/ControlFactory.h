#pragma once
#include "common/PropertyBag.h"

#include <QStringList>
#include <QWidget>

namespace orvalis {

using ControlCreator = QWidget* (*)(QWidget* parent);

// Registers a control class with the factory under its class name; it can
// then be created by that name or by its ProgID ("Orvalis." and the name).
// Each control's source file holds one static ControlClass.
class ControlClass {
public:
    ControlClass(const char* className, ControlCreator create);
};

template<typename Control>
QWidget* createOf(QWidget* parent) { return new Control(parent); }

// Creates a control by class name or ProgID (letter case ignored); nullptr for
// an unknown name. A control with design-time properties is given the
// defaults of a new control, or the values of the bag when one is passed.
QWidget* createControl(const QString& classOrProgId, QWidget* parent = nullptr, const lns::PropertyBag* bag = nullptr);
QStringList controlClasses();

} // namespace orvalis

// The factory for callers that do not link the library's headers: a host that
// loads the library resolves this entry point by name and reaches the control
// only through the meta-object system. The control is a new one (defaults).
extern "C" Q_DECL_EXPORT QWidget* orvalis_create_control(const char* classOrProgId, QWidget* parent);
