#pragma once
#include "controls/editors/EditorFrame.h"

#include <optional>

namespace orvalis {

class UpDownSpinner;

// The constants of a count editor: a whole number in steps of 1.
struct CountType {
    qint32 typeMin;          // also RangeMin of a new editor
    qint32 typeMax;          // also RangeMax of a new editor
    const char16_t* pattern; // display pattern of the shown value
    const char* seeLine;     // fourth line of the description text
    bool formatsClamped;     // a clamped limit is shown through the pattern, not plain
};

// The frame with an up-down spinner in place of the unit label. The spinner
// holds the range (its limits) and the step (its increment) and is bound to
// the field: it writes every new value into the field as a plain number, and
// each click is reported as an edit (KeyPress 0). The raw value is the value
// itself; it changes only through Text and when leaving fails. Leaving the
// field clamps the typed number to the limits and hands it to the spinner,
// which writes it back. The editors differ in how Text takes a value.
class CountEditor : public EditorFrame {
    Q_OBJECT
    Q_PROPERTY(QVariant RangeMax READ rangeMax WRITE setRangeMax)
    Q_PROPERTY(QVariant RangeMin READ rangeMin WRITE setRangeMin)
    Q_PROPERTY(QString Step READ step WRITE setStep)
    Q_PROPERTY(QString SNVT_Name READ typeName CONSTANT)

public:
    QString rawValue() const override { return QString::number(m_rawValue); }
    QString descriptor() const override;

    QVariant rangeMin() const;
    QVariant rangeMax() const;
    // Snapped to whole numbers (ties to even) and bounded to the type range
    // containing 0; false (and the limit stays) for a limit that is no number.
    bool setRangeMin(const QVariant& limit);
    bool setRangeMax(const QVariant& limit);
    QString step() const;
    // A whole number (a fraction rounds, ties to even), passed on unchecked;
    // false (and the step stays) for a text that is no number.
    bool setStep(const QString& step);

    void setFieldEnabled(bool on) override;
    UpDownSpinner* spinner() const { return m_spinner; }
    const CountType& type() const { return m_type; }

protected:
    CountEditor(const EditorIdentity& identity, const CountType& type, QWidget* parent);

    // What Text does with a number: one within the limits becomes the value,
    // shown as a plain number, and Change is raised; one beyond a limit gives
    // that limit on the warning background without Change.
    void takeValue(qint64 value);
    // Shows a value through the display pattern as the field's own text.
    void showFormatted(qint32 value);
    void setRawValue(qint32 raw) { m_rawValue = raw; }
    QString format(qint64 value) const;

    void fieldLeft(EditField* field) override;
    bool holdsNumber() const override { return true; }
    void updateToolTips() override;
    QList<StoredProperty> storedProperties() override;
    void initTypeProperties() override;
    void layoutConstituents() override;

private:
    std::optional<qint32> wholeLimit(const QVariant& limit) const;

    CountType m_type;
    UpDownSpinner* m_spinner;
    qint32 m_rawValue = 0;
};

} // namespace orvalis
