#pragma once
#include "common/Colors.h"

#include <QColor>
#include <QLineEdit>

namespace fw {

// The window's plain text box, with the members the engine and the bindings
// reach by name: Text, ForeColor and BackColor (colour numbers), Enabled, Tag
// (the row index as text) and the event KeyPress, raised for every change the
// user makes (a typed character with its code before the box takes it, 0 after
// a change without one: delete, paste, undo). Program changes raise nothing.
class TextBox final : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QString Text READ text WRITE setText)
    Q_PROPERTY(uint ForeColor READ foreColor WRITE setForeColor)
    Q_PROPERTY(uint BackColor READ backColor WRITE setBackColor)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(QString Tag READ tag WRITE setTag)
    Q_PROPERTY(bool Locked READ isReadOnly WRITE setReadOnly)

public:
    explicit TextBox(QWidget* parent = nullptr);

    lns::ColorNumber foreColor() const { return m_foreColor; }
    void setForeColor(lns::ColorNumber color);
    lns::ColorNumber backColor() const { return m_backColor; }
    void setBackColor(lns::ColorNumber color);
    QString tag() const { return m_tag; }
    void setTag(const QString& tag) { m_tag = tag; }

Q_SIGNALS:
    void KeyPress(short& KeyAscii);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void paintColors();

    lns::ColorNumber m_foreColor = lns::Colors::WindowText;
    lns::ColorNumber m_backColor = lns::Colors::WindowBackground;
    // The colours paintColors last found in the box's palette, and that
    // palette's key: while the palette is unchanged, the same colours need
    // no second look.
    QColor m_paintedText, m_paintedBase;
    qint64 m_paintedKey = -1;
    QString m_tag;
    bool m_inKey = false;
};

} // namespace fw
