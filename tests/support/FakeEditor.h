#pragma once
// A stand-in for an editor control with the members the device window reaches
// by name: Text, ForeColor, Enabled, UCPT_Option and the event KeyPress, plus
// EndEdit. Typing (userTypes) colours it red and raises KeyPress, as an
// editor does; a Text put does neither. It declares no Tag: the window's
// binding gives it one as a dynamic property.
#include "common/Colors.h"

#include <QWidget>

namespace lnstest {

class FakeEditor final : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Text READ text WRITE setText)
    Q_PROPERTY(uint ForeColor READ foreColor WRITE setForeColor)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(bool UCPT_Option MEMBER m_option)
    Q_PROPERTY(QString UCPT_Name MEMBER m_name)
    Q_PROPERTY(QString UCPT_Format MEMBER m_format)
    Q_PROPERTY(bool HasValue READ hasValue)

public:
    explicit FakeEditor(QWidget* parent = nullptr) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }

    QString text() const { return m_text; }
    // Like an editor, it ignores an empty text and refuses one beginning with
    // "!" (keeping its value and raising Refused).
    void setText(const QString& t)
    {
        if (t.startsWith(QLatin1Char('!'))) {
            Q_EMIT Refused(QStringLiteral("Text"), t);
            return;
        }
        if (t.isEmpty())
            return;
        m_text = t;
        m_hasValue = true;
    }
    bool hasValue() const { return m_hasValue; }
    Q_INVOKABLE void ClearValue()
    {
        m_hasValue = false;
        ++clears;
    }
    uint foreColor() const { return m_foreColor; }
    void setForeColor(uint c) { m_foreColor = c; }

    // The user changes the value: the editor colours itself and reports it.
    void userTypes(const QString& t)
    {
        m_pending = t;
        m_foreColor = lns::Colors::Edited;
        short key = 0;
        Q_EMIT KeyPress(key);
    }
    // Leaving the field takes the typed text.
    Q_INVOKABLE bool EndEdit()
    {
        ++endEdits;
        if (!m_pending.isNull())
            m_text = m_pending;
        m_pending = QString();
        return true;
    }

    int endEdits = 0;
    int clears = 0;

Q_SIGNALS:
    void KeyPress(short& KeyAscii);
    void Refused(const QString& member, const QVariant& value);

private:
    QString m_text;
    QString m_pending;
    uint m_foreColor = lns::Colors::ButtonText;
    bool m_option = false;
    QString m_name;
    QString m_format;
    bool m_hasValue = true;
};

} // namespace lnstest
