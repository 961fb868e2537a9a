#include "controls/editors/EditField.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace orvalis {

EditField::EditField(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, &EditField::onTextEdited);
    applyPalette();
}

void EditField::setFieldText(const QString& text)
{
    m_text = text;
    showText();
}

void EditField::setDisplayFormat(DisplayFormat format, bool showNow)
{
    m_format = std::move(format);
    if (showNow)
        showText();
}

void EditField::setDisplayedFieldText(const QString& text)
{
    m_text = text;
    showAs(text);
}

void EditField::showText() { showAs((!hasFocus() && m_format) ? m_format(m_text) : m_text); }

void EditField::showAs(const QString& shown)
{
    if (QLineEdit::text() != shown)
        setText(shown);
}

void EditField::setBackColor(lns::ColorNumber color)
{
    m_back = color;
    applyPalette();
}

void EditField::setTextColor(lns::ColorNumber color)
{
    m_fore = color;
    applyPalette();
}

void EditField::applyPalette()
{
    // Every write of an editor sets the background: while the palette has not
    // changed since it was found to show these colours, it still does.
    const std::pair colours{m_back, m_fore};
    if (m_paletteShows == colours)
        return;
    // Setting a palette repolishes the widget: skip it when nothing changes.
    const QColor base = lns::toQColor(m_back);
    const QColor text = lns::toQColor(m_fore);
    QPalette p = palette();
    if (!(p.color(QPalette::Active, QPalette::Base) == base && p.color(QPalette::Active, QPalette::Text) == text
          && testAttribute(Qt::WA_SetPalette))) {
        // The colours of an enabled field; a disabled one is drawn disabled.
        lns::setEnabledColor(p, QPalette::Base, base);
        lns::setEnabledColor(p, QPalette::Text, text);
        setPalette(p); // its PaletteChange voids the kept colours: kept below
    }
    m_paletteShows = colours;
}

void EditField::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        m_paletteShows.reset();
    QLineEdit::changeEvent(event);
}

void EditField::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    const bool character = typed.size() == 1 && (typed[0].isPrint() || event->key() == Qt::Key_Backspace)
        && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
    if (!character) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    short key = short(typed[0].unicode());
    m_inKey = true;
    Q_EMIT userEdit(key);
    if (key == 0) {
        event->accept(); // the host discarded the key
    } else if (key != short(typed[0].unicode())) {
        const QChar replaced = QChar(ushort(key));
        QKeyEvent substitute(event->type(), replaced == u'\b' ? int(Qt::Key_Backspace) : 0,
                             event->modifiers(), QString(replaced), event->isAutoRepeat());
        QLineEdit::keyPressEvent(&substitute);
    } else {
        QLineEdit::keyPressEvent(event);
    }
    m_inKey = false;
}

void EditField::onTextEdited(const QString& text)
{
    m_text = text;
    if (m_inKey)
        return; // reported before the key was taken
    short key = 0;
    Q_EMIT userEdit(key);
}

void EditField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    showText();
}

void EditField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A popup menu or another window takes the focus only for a while: the
    // edit goes on when the user comes back.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        return;
    Q_EMIT left();
    showText();
}

} // namespace orvalis
