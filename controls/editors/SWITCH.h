#pragma once
#include "controls/editors/PartnerEditor.h"

namespace orvalis {

// The editor of SNVT_switch: a level 0 to 100 % in steps of 0.5 and a state
// 0 or 1 (-1 marks an invalid state), in two fields side by side. Text is
// both parts joined by one blank ("+100.0 1"); RawValue the raw parts the
// same way ("200 1"). Every Text with a non-empty text raises Change, also
// when a part was clamped or invalid; the four-way switch selector drives it
// through Receiver and follows it through Sender.
class SWITCH : public PartnerEditor {
    Q_OBJECT
    Q_CLASSINFO("ProgID", "Orvalis.SWITCH")
    // No help text for these, where the frame has one.
    Q_CLASSINFO("Help:WarningColor", "")
    Q_CLASSINFO("Help:ForeColor", "")
    Q_CLASSINFO("Help:UCPT_Format", "UCPT-Format (Bei optionaler Verwendung als UCPT)")
    Q_CLASSINFO("Help:Text", "Lesen/Schreiben des Wertes")
    Q_CLASSINFO("Help:RawValue", "Liefert den RawWert von SNVT_switch  als String")
    Q_CLASSINFO("Help:SNVT_Name", "Liefert den LON SNVT-Namen")
    Q_CLASSINFO("Help:Receiver",
                "Ferngesteuerte Tastatur-Eingabe für die Textfelder und löst ein KeyPress(0) Ereigniss aus. ")
    Q_CLASSINFO("Help:Sender",
                "Event, das SNVT_switch als String liefert, wenn eines der Textfelder ein Lost_Focus Ereigniss "
                "ausgelöst hat!")
    Q_PROPERTY(QString SNVT_Name READ typeName CONSTANT)

public:
    explicit SWITCH(QWidget* parent = nullptr);

    // The text composed when a field was last validated.
    QString text() const override { return m_text; }
    // Splits the text at its first blank into the value and the state; a text
    // without a blank gives value 0 with the invalid state. An empty text does
    // nothing at all (false).
    bool setText(const QString& text) override;
    // The two parts, each a number: the value as Text reads it (either
    // mark), then one blank and the state.
    bool readsAsValue(const QString& text) const override;
    QString rawValue() const override;
    QString descriptor() const override;

    EditField* valueField() const { return field(0); }
    EditField* stateField() const { return field(1); }

protected:
    void fieldLeft(EditField* field) override;
    bool holdsNumber() const override { return true; } // the level; the state has no mark
    void updateToolTips() override;
    QList<StoredProperty> storedProperties() override;
    void initTypeProperties() override;
    void layoutConstituents() override;

private:
    void validateValue();
    void validateState();
    void composeText();

    QString m_text;
    qint16 m_valueRaw = 0;
    qint16 m_stateRaw = 0;
};

} // namespace orvalis
