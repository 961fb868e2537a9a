#pragma once
#include "controls/core/Fixed.h"
#include "controls/editors/EditorFrame.h"

#include <optional>

namespace orvalis {

// The constants of a numeric editor whose values are four-decimal fixed point.
struct FixedPointType {
    Fixed typeMin;
    Fixed typeMax;
    std::optional<Fixed> invalid; // the value by which the type marks an invalid reading
    Fixed resolution;             // every value set through Text is snapped to it
    Fixed offset;                 // value = resolution × (raw + offset)
    qint64 rawMin;                // the integer type of the raw value
    qint64 rawMax;
    qint32 unit;                  // default eUnits code of the unit label
    const char16_t* pattern;      // display pattern of the shown value
    int fieldLength;              // characters the user can type
    Fixed defaultMin;             // RangeMin and RangeMax of a new editor
    Fixed defaultMax;
    bool toolTipShowsInvalid = false;
};

constexpr qint64 Int16Min = -32768, Int16Max = 32767;
constexpr qint64 Int32Min = -2147483648LL, Int32Max = 2147483647LL;

// The frame with a fixed-point value, a sub-range (RangeMin..RangeMax) and a
// raw value: the editor of a standard type with a scaled integer raw form.
// Text snaps to the resolution, shows the invalid value for a text that is no
// number, clamps to the sub-range on the warning background; leaving the
// field clamps silently and reformats. An editor gives its FixedPointType and
// its description text; textAfterLeaving changes what leaving shows.
class FixedPointEditor : public EditorFrame {
    Q_OBJECT
    Q_PROPERTY(QVariant RangeMax READ rangeMax WRITE setRangeMax)
    Q_PROPERTY(QVariant RangeMin READ rangeMin WRITE setRangeMin)

public:
    bool setText(const QString& text) override;
    // A number, with either mark as Text reads it, within the fixed-point range.
    bool readsAsValue(const QString& text) const override;
    QString rawValue() const override { return QString::number(m_rawValue); }

    QVariant rangeMin() const { return m_rangeMin.toDouble(); }
    QVariant rangeMax() const { return m_rangeMax.toDouble(); }
    // False (and the limit stays) for a limit that is no number.
    bool setRangeMin(const QVariant& limit);
    bool setRangeMax(const QVariant& limit);

    const FixedPointType& type() const { return m_type; }

protected:
    FixedPointEditor(const EditorIdentity& identity, const FixedPointType& type, QWidget* parent);

    void fieldLeft(EditField* field) override;
    bool holdsNumber() const override { return true; }
    QString toolTipText() const override;
    QList<StoredProperty> storedProperties() override;
    void initTypeProperties() override;
    void afterLoad() override;

    // What the field shows after leaving it, given the formatted value and its
    // raw value; the frame keeps the formatted text.
    virtual QString textAfterLeaving(const QString& formatted, qint64 raw) const;

    QString format(Fixed value) const;
    // The raw value of a shown text: value / resolution in double precision,
    // back to fixed point, minus the offset, to a whole number (ties to even);
    // nothing for a text that is no number or a raw value beyond its type.
    std::optional<qint64> rawFromText(const QString& text) const;
    // value = resolution × (raw + offset)
    Fixed valueFromRaw(qint64 raw) const;

private:
    // Shows a value formatted and takes the raw value of what is shown.
    bool showValue(Fixed value);
    std::optional<Fixed> snappedLimit(const QVariant& limit, bool& isNumber) const;

    FixedPointType m_type;
    Fixed m_rangeMin;
    Fixed m_rangeMax;
    qint64 m_rawValue = 0;
};

} // namespace orvalis
