#pragma once
#include "common/Colors.h"
#include "common/PropertyBag.h"

#include <QFont>
#include <QList>
#include <QWidget>

class QCheckBox;
class QLabel;

namespace orvalis {

// The editor of SNVT_state: sixteen check boxes, one per bit (bit 0 leftmost),
// and a unit label. BitMask decides which bits the user may change; a locked
// bit's box is disabled and shows the device's bit, which an edit of another
// bit keeps. Text and Modify_byExtern set every bit. The label carries the
// editing look: its text turns ActiveColor after an edit, its background
// WarningColor after a text that is no state.
class SHAPE_STATE_X : public QWidget, public lns::PersistentControl {
    Q_OBJECT
    Q_CLASSINFO("ProgID", "Orvalis.SHAPE_STATE_X")
    Q_CLASSINFO("Help:UCPT_Option", " UCPT-Erweiterung")
    Q_CLASSINFO("Help:UCPT_Name", "UCPT-Namen (Bei optionaler Verwendung als UCPT)")
    Q_CLASSINFO("Help:Text", "Lesen/Schreiben des Wertes")
    Q_CLASSINFO("Help:BitMask", "Separate Freigabe/Sperren der Bits von UCPT_state ")
    Q_CLASSINFO("Help:RawValue", "Liefert den RawWert von SNVT_state  als String")
    Q_CLASSINFO("Help:SNVT_Index", "Liefert die LON SNVT-Kennung")
    Q_CLASSINFO("Help:SNVT_Name", "Liefert den LON SNVT-Namen")
    Q_PROPERTY(bool UCPT_Option READ ucptOption WRITE setUcptOption)
    Q_PROPERTY(QString UCPT_Format READ ucptFormat WRITE setUcptFormat)
    Q_PROPERTY(QString UCPT_Name READ ucptName WRITE setUcptName)
    Q_PROPERTY(QString UCPT_Kennung READ ucptKennung WRITE setUcptKennung)
    Q_PROPERTY(QString UCPT_Descriptor READ descriptor)
    Q_PROPERTY(QString Text READ text WRITE setText)
    Q_PROPERTY(bool HasValue READ hasValue)
    Q_PROPERTY(QString BitMask READ bitMask WRITE setBitMask)
    Q_PROPERTY(bool Enabled READ controlEnabled WRITE setControlEnabled)
    Q_PROPERTY(QFont Font READ labelFont WRITE setLabelFont)
    Q_PROPERTY(int Unit READ unitCode WRITE setUnitCode)
    Q_PROPERTY(int Height READ heightTwips WRITE setHeightTwips)
    Q_PROPERTY(uint WarningColor READ warningColor WRITE setWarningColor)
    Q_PROPERTY(uint ActiveColor READ activeColor WRITE setActiveColor)
    Q_PROPERTY(uint ForeColor READ foreColor WRITE setForeColor)
    Q_PROPERTY(QString RawValue READ rawValue)
    Q_PROPERTY(int SNVT_Index READ typeIndex CONSTANT)
    Q_PROPERTY(QString SNVT_Name READ typeName CONSTANT)

public:
    explicit SHAPE_STATE_X(QWidget* parent = nullptr);

    QString text() const { return m_text; }
    // Takes a state text (trimmed, cut to 32 characters) and sets every bit
    // from it, raising Change with the raw value. False for an empty text
    // (nothing changes) and for one that is no state (the label shows the
    // warning background, nothing else changes, no event).
    bool setText(const QString& text);
    // A differing text (letter case ignored) is set as Text and shown as
    // edited with KeyPress 0; an equal one changes nothing. False when Text
    // did not take the value: then no edited colour and no KeyPress.
    // Shows no value until one is set, chosen or taken from outside; HasValue
    // reads False meanwhile (an editor ignores an empty Text).
    Q_INVOKABLE void ClearValue();
    bool hasValue() const { return m_hasValue; }
    // `fromFile`: the value was read from a file; an empty one then changes
    // nothing and succeeds (the rule of an empty Text). The state's flags
    // carry no decimal mark.
    Q_INVOKABLE bool Modify_byExtern(const QString& SNVT_state, bool fromFile = false);
    // Whether Modify_byExtern would take the value, changing nothing.
    Q_INVOKABLE bool Accepts_byExtern(const QString& SNVT_state, bool fromFile = false) const;

    QString bitMask() const { return m_bitMask; }
    void setBitMask(const QString& mask);

    bool controlEnabled() const;
    void setControlEnabled(bool on);
    QFont labelFont() const;
    void setLabelFont(const QFont& font);
    qint32 unitCode() const;
    void setUnitCode(qint32 code);
    int heightTwips() const;
    void setHeightTwips(int twips);

    bool ucptOption() const { return m_ucptOption; }
    void setUcptOption(bool on);
    QString ucptFormat() const { return m_ucptFormat; }
    void setUcptFormat(const QString& format);
    QString ucptName() const { return m_ucptName; }
    void setUcptName(const QString& name);
    QString ucptKennung() const { return m_ucptKennung; }
    void setUcptKennung(const QString& kennung);

    lns::ColorNumber warningColor() const { return m_warningColor; }
    void setWarningColor(lns::ColorNumber color);
    lns::ColorNumber activeColor() const { return m_activeColor; }
    void setActiveColor(lns::ColorNumber color);
    // The unit label's text colour; ActiveColor marks an edited value.
    lns::ColorNumber foreColor() const { return m_foreColor; }
    void setForeColor(lns::ColorNumber color);
    // The unit label's background: the normal one or WarningColor.
    lns::ColorNumber backColor() const { return m_backColor; }

    QString rawValue() const { return QString::number(m_bits); }
    int typeIndex() const { return 83; }
    QString typeName() const { return QStringLiteral("SNVT_state"); }
    QString descriptor() const;

    QCheckBox* bitBox(int bit) const { return m_boxes.value(bit); }
    QLabel* unitLabel() const { return m_label; }

    void initProperties() override;
    void readProperties(const lns::PropertyBag& bag) override;
    void writeProperties(lns::PropertyBag& bag) const override;

Q_SIGNALS:
    // Text took a new value; the raw value as decimal text.
    void Change(const QString& SNVT_state_RawValue);
    // The user changed a bit, or Modify_byExtern applied a value; always 0.
    void KeyPress(short& KeyAscii);
    void Refused(const QString& member, const QVariant& value);
    void PropertyChanged(const QString& name);

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_hasValue = true;
    void applyBitMask(const QString& mask);
    void enableBoxes();
    void boxClicked();
    void paintLabel();
    void markChanged(const QString& name) { Q_EMIT PropertyChanged(name); }

    QList<QCheckBox*> m_boxes;
    QList<bool> m_editable; // per bit, from the last mask applied
    QLabel* m_label = nullptr;
    QString m_text;
    quint16 m_bits = 0;
    QString m_bitMask;
    bool m_ucptOption = false;
    QString m_ucptFormat;
    QString m_ucptName;
    QString m_ucptKennung = QStringLiteral("0");
    lns::ColorNumber m_normalBackColor = lns::Colors::ButtonFace;
    lns::ColorNumber m_backColor = lns::Colors::ButtonFace;
    lns::ColorNumber m_foreColor = lns::Colors::Black;
    lns::ColorNumber m_warningColor = lns::Colors::Warning;
    lns::ColorNumber m_activeColor = lns::Colors::Edited;
};

} // namespace orvalis
