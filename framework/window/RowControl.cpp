/*
 * Reads and writes the colour, text and tag of a row's control whatever its class. For colour and
 * text a TextBox is served through its own methods; other controls go through members looked up by
 * name, where a missing one turns into a default when reading and false when writing.
 */
#include "framework/window/RowControl.h"

#include "common/LateBinding.h"
#include "framework/window/TextBox.h"

namespace fw {

TextBox* asTextBox(QObject* control)
{
    return qobject_cast<TextBox*>(control);
}

lns::ColorNumber controlColor(const QObject* control)
{
    if (const auto* box = qobject_cast<const TextBox*>(control))
        return box->foreColor();
    const QVariant color = lns::member(control, "ForeColor");
    return color.isValid() ? lns::ColorNumber(color.toUInt()) : 0;
}

QString controlText(const QObject* control)
{
    if (const auto* box = qobject_cast<const TextBox*>(control))
        return box->text();
    return lns::textMember(control, "Text").value_or(QString());
}

bool setControlColor(QObject* control, lns::ColorNumber color)
{
    if (auto* box = asTextBox(control)) {
        box->setForeColor(color);
        return true;
    }
    return lns::setMember(control, "ForeColor", QVariant::fromValue(uint(color)));
}

bool setControlText(QObject* control, const QString& text)
{
    if (auto* box = asTextBox(control)) {
        box->setText(text);
        return true;
    }
    return lns::setMember(control, "Text", text);
}

int controlTag(const QObject* control)
{
    bool ok = false;
    // A Tag of " 12 " gives row 12; an empty or non-numeric one gives -1, because 0 is a valid
    // row.
    const int row = lns::member(control, "Tag").toString().trimmed().toInt(&ok);
    return ok ? row : -1;
}

} // namespace fw
