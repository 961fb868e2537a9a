#pragma once
// A row's control as the engine reaches it: the window's own text box
// directly, any other control (an editor) by member name.
#include "common/Colors.h"

#include <QObject>
#include <QString>

namespace fw {

class TextBox;

TextBox* asTextBox(QObject* control);
// ForeColor; 0 when the control is gone or has none.
lns::ColorNumber controlColor(const QObject* control);
QString controlText(const QObject* control);
// False when the control is gone or did not take the value.
bool setControlColor(QObject* control, lns::ColorNumber color);
bool setControlText(QObject* control, const QString& text);
// Whether the control shows an edit (its text in the edited colour).
inline bool showsEdit(const QObject* control) { return controlColor(control) == lns::Colors::Edited; }
// The row index a control carries as Tag; -1 when it has none that is a number.
int controlTag(const QObject* control);

} // namespace fw
