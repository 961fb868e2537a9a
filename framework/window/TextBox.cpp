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
    const QColor text = lns::toQColor(m_foreColor);
    const QColor base = lns::toQColor(m_backColor);
    if (palette().cacheKey() == m_paintedKey && text == m_paintedText && base == m_paintedBase)
        return;
    QPalette p = palette();
    const QPalette::ResolveMask mask = p.resolveMask();
    bool same = testAttribute(Qt::WA_SetPalette);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        same = same && p.brush(group, QPalette::Text) == QBrush(text) && p.brush(group, QPalette::Base) == QBrush(base);
    lns::setEnabledColor(p, QPalette::Text, text);
    lns::setEnabledColor(p, QPalette::Base, base);
    // Two colour numbers may name one colour (button text and window text):
    // the box's own palette is set again only when it would differ.
    if (!same || p.resolveMask() != mask)
        setPalette(p);
    m_paintedText = text;
    m_paintedBase = base;
    m_paintedKey = palette().cacheKey();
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
