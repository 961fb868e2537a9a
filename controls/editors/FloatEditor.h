#pragma once
#include "controls/core/DecimalNumber.h"
#include "controls/editors/EditorFrame.h"

namespace orvalis {

// The constants of a floating-point editor.
struct FloatType {
    qint32 unit;             // default eUnits code of the unit label
    const char* seeLine;     // fourth line of the description text
    bool widensShownValue;   // Text shows the value's double-precision text (15 digits)
};

// The frame with a single-precision value shown in the scientific pattern
// "+0.0####E+00": no resolution and no invalid value. Text reads a number with
// either decimal mark and an optional exponent; a text that is no number (also
// "nan", "inf" and the like) or beyond single precision shows zero on the
// warning background and raises Change with 0. Values beyond RangeMin or
// RangeMax show the limit on the warning background without Change; leaving the
// field clamps silently. The raw value is read back from the shown text, so it
// carries the six significant digits the pattern shows.
class FloatEditor : public EditorFrame {
    Q_OBJECT
    Q_PROPERTY(int Unit READ unitCode WRITE setUnitCode)
    Q_PROPERTY(QVariant RangeMax READ rangeMax WRITE setRangeMax)
    Q_PROPERTY(QVariant RangeMin READ rangeMin WRITE setRangeMin)
    Q_PROPERTY(QString SNVT_Name READ typeName CONSTANT)

public:
    // The upper limit of the type: the single-precision number nearest to
    // 3.40282E+38 (bit pattern 7F7FFFEE), not the largest representable one.
    static float typeMax();

    bool setText(const QString& text) override;
    // A number, with either mark and an optional exponent as Text reads it,
    // within single precision.
    bool readsAsValue(const QString& text) const override;
    QString rawValue() const override;
    QString descriptor() const override;

    // The limits as given: a number keeps its own numeric type, a text that
    // reads as a number is held in double precision.
    QVariant rangeMin() const { return m_rangeMin; }
    QVariant rangeMax() const { return m_rangeMax; }
    // RangeMin is always 0; a RangeMax below 0 or above the type maximum
    // becomes the type maximum. False (and the limit stays) for no number.
    bool setRangeMin(const QVariant& limit);
    bool setRangeMax(const QVariant& limit);

protected:
    FloatEditor(const EditorIdentity& identity, const FloatType& type, QWidget* parent);

    void fieldLeft(EditField* field) override;
    bool holdsNumber() const override { return true; }
    QString toolTipText() const override;
    QList<StoredProperty> storedProperties() override;
    void initTypeProperties() override;
    void afterLoad() override;

private:
    QString format(const DecimalNumber& value) const;
    // Shows a formatted text and takes the raw value of what is shown.
    void showFormatted(const QString& formatted);
    QString limitText(const QVariant& limit) const;
    DecimalNumber limitDigits(const QVariant& limit) const;

    FloatType m_type;
    QVariant m_rangeMin;
    QVariant m_rangeMax;
    float m_rawValue = 0;
};

} // namespace orvalis
