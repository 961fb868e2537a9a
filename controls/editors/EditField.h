#pragma once
#include "common/Colors.h"

#include <QLineEdit>
#include <functional>
#include <optional>
#include <utility>

namespace orvalis {

// The edit box of an editor: a free text field with a maximum length, colours
// given as colour numbers, and a display format shown while the field has no
// focus. It tells its editor about three things:
//  - userEdit(key): the user changed the text. For a typed character (and
//    backspace) it comes before the field takes the key, with the key code by
//    reference: a handler may replace the code, and 0 discards the key. For a
//    change no character key caused (delete, paste, cut, undo, drop) it comes
//    after the change with 0.
//  - left(): the field lost the focus to another control (not to a popup or
//    another window), or the editor ends the edit for its host.
// Changes the program makes (setFieldText) raise nothing.
class EditField : public QLineEdit {
    Q_OBJECT
public:
    using DisplayFormat = std::function<QString(const QString&)>;

    explicit EditField(QWidget* parent = nullptr);

    // The field's own text: what the program set or the user typed. While the
    // field has no focus it is shown through the display format.
    QString fieldText() const { return m_text; }
    void setFieldText(const QString& text);
    // The same for a text the caller formatted as the display format would
    // (its own pattern, in the locale of now): shown as it is.
    void setDisplayedFieldText(const QString& text);
    // Shows the text through the new format at once, unless the caller sets
    // the text right after (which shows it).
    void setDisplayFormat(DisplayFormat format, bool showNow = true);

    lns::ColorNumber backColor() const { return m_back; }
    void setBackColor(lns::ColorNumber color);
    lns::ColorNumber textColor() const { return m_fore; }
    void setTextColor(lns::ColorNumber color);

Q_SIGNALS:
    void userEdit(short& keyAscii);
    void left();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void onTextEdited(const QString& text);
    void showText();
    void showAs(const QString& shown);
    void applyPalette();

    QString m_text;
    DisplayFormat m_format;
    lns::ColorNumber m_back = lns::Colors::WindowBackground;
    lns::ColorNumber m_fore = lns::Colors::Black;
    // The colours the palette was last found to show; void once the palette
    // changes by any other way (a PaletteChange).
    std::optional<std::pair<lns::ColorNumber, lns::ColorNumber>> m_paletteShows;
    bool m_inKey = false;
};

} // namespace orvalis
