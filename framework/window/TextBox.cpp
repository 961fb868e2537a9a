#include "framework/window/TextBox.h"

#include <QKeyEvent>

namespace fw {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent)
{
    // A change that no character key made (delete, paste, cut, undo) is an
    // edit too; a key's own change was reported before it was taken.
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (m_inKey)
            return;
        short none = 0;
        Q_EMIT KeyPress(none);
    });
    paintColors();
}

// A colour that does not change leaves the palette alone: every device command
// gives every box its colours anew.
void TextBox::setForeColor(lns::ColorNumber color)
{
    if (color == m_foreColor)
        return;
    m_foreColor = color;
    paintColors();
}

void TextBox::setBackColor(lns::ColorNumber color)
{
    if (color == m_backColor)
        return;
    m_backColor = color;
    paintColors();
}

void TextBox::paintColors()
{
    // ForeColor and BackColor are those of an enabled box; a disabled one is
    // drawn as every disabled control is.
    QPalette p = palette();
    lns::setEnabledColor(p, QPalette::Text, lns::toQColor(m_foreColor));
    lns::setEnabledColor(p, QPalette::Base, lns::toQColor(m_backColor));
    setPalette(p);
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    const bool character = !isReadOnly() && text.size() == 1 && (text.at(0).isPrint() || text.at(0) == u'\b');
    if (!character) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    short key = short(text.at(0).unicode());
    Q_EMIT KeyPress(key);
    if (key == 0)
        return;   // the host discarded the key
    m_inKey = true;
    QLineEdit::keyPressEvent(event);
    m_inKey = false;
}

} // namespace fw
