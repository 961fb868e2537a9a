#pragma once
#include "controls/editors/EditorFrame.h"

namespace orvalis {

// The editor of SNVT_str_asc: a text of at most RangeMax characters (the
// field's maximum length, 0 to 31). Text reads back padded with blanks to
// RangeMax characters; RawValue is the field's text as it is.
class STRASC : public EditorFrame {
    Q_OBJECT
    Q_CLASSINFO("ProgID", "Orvalis.STRASC")
    Q_CLASSINFO("Help:UCPT_Format", "UCPT-Format (Bei optionaler Verwendung als UCPT)")
    Q_CLASSINFO("Help:Text", "Lesen/Schreiben des Wertes")
    Q_CLASSINFO("Help:Unit", "Unit-Types:  Character")
    Q_CLASSINFO("Help:RangeMax", "Maximaler  SNVT_str_asc-Wert im Valid-Format (max 30 charakter)    Step 1")
    Q_CLASSINFO("Help:RawValue", "Liefert den RawWert")
    Q_CLASSINFO("Help:SNVT_Name", "Liefert den LON SNVT-Namen")
    Q_PROPERTY(int Unit READ unitCode WRITE setUnitCode)
    Q_PROPERTY(QVariant RangeMax READ rangeMax WRITE setRangeMax)
    Q_PROPERTY(QString SNVT_Name READ typeName CONSTANT)

public:
    explicit STRASC(QWidget* parent = nullptr);

    QString text() const override;
    bool setText(const QString& text) override;
    QString rawValue() const override { return field()->fieldText(); }
    QString descriptor() const override;

    QVariant rangeMax() const { return QVariant(short(field()->maxLength())); }
    // False (and the limit stays) for a limit that is no number.
    bool setRangeMax(const QVariant& limit);

protected:
    QString toolTipText() const override;
    QList<StoredProperty> storedProperties() override;
    void initTypeProperties() override;

private:
    void setMaxLength(int length);
};

} // namespace orvalis
