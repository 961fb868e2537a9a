#pragma once
#include "controls/core/Temperature.h"
#include "controls/editors/EditorFrame.h"

namespace orvalis {

// What sets one temperature editor apart beyond its unit systems.
struct TemperatureEditorType {
    const TemperatureUnits& (*units)();
    FahrenheitBias bias;
    // The fine editor rounds a number read from the field to hundredths before
    // it clamps it; the others clamp first.
    bool roundBeforeClamp;
    // Text: the value rounded to these decimals, in this pattern.
    int textDecimals;
    const char16_t* textPattern;
    Fixed resolution; // as the tooltip names it
    // A new RangeMax at or below this becomes the type minimum + 1.0.
    enum class MaxFloor { TypeMinimum, RangeMin } maxFloor;
    // Switching the display unit keeps RangeMin..RangeMax inside the new type
    // range, rounded to hundredths.
    bool limitsKeepTypeRange;
    bool storesFont; // whether "Font" is among the stored properties
    qint32 unit;     // eUnits code of a new editor's label
};

// The frame of the temperature editors. The value has two unit systems: Text
// and RawValue are in the system unit (Sys_Format, the unit of the network
// value), the field shows and takes the display unit (Vis_Format, the unit
// the user chose). RangeMin and RangeMax are in display units. Every read of
// the field converts display to system units, every write the other way, so
// switching Vis_Format keeps the temperature and re-expresses it.
class TemperatureEditor : public EditorFrame {
    Q_OBJECT
    Q_PROPERTY(int Unit READ unitCode WRITE setUnitCode)
    Q_PROPERTY(QVariant RangeMax READ rangeMax WRITE setRangeMax)
    Q_PROPERTY(QVariant RangeMin READ rangeMin WRITE setRangeMin)
    Q_PROPERTY(QString Vis_Format READ visFormat WRITE setVisFormat)
    Q_PROPERTY(QString Sys_Format READ sysFormat WRITE setSysFormat)
    Q_PROPERTY(QString SNVT_Name READ typeName CONSTANT)

public:
    QString text() const override;
    bool setText(const QString& text) override;
    QString rawValue() const override { return text(); }
    QString descriptor() const override;
    void setUcptFormat(const QString& format) override;

    QString visFormat() const { return m_visFormat; }
    void setVisFormat(const QString& format);
    QString sysFormat() const { return m_sysFormat; }
    void setSysFormat(const QString& format);

    // The suffix a format text names, with the system range (or the display
    // range, label and pattern) set for it; the caller stores the suffix.
    Q_INVOKABLE QString Adjust_SysFormat(const QString& NewFormat);
    Q_INVOKABLE QString Adjust_VisFormat(const QString& NewFormat);

    QVariant rangeMin() const { return m_visRange.min.toDouble(); }
    QVariant rangeMax() const { return m_visRange.max.toDouble(); }
    // False (and the limit stays) for a limit that is no number.
    bool setRangeMin(const QVariant& limit);
    bool setRangeMax(const QVariant& limit);
    // A number as the user's locale writes it: what an outside party hands
    // the editor (takeExternValue) must be one.
    bool readsAsValue(const QString& text) const override;

protected:
    TemperatureEditor(const EditorIdentity& identity, const TemperatureEditorType& type, QWidget* parent);

    void fieldLeft(EditField* field) override;
    bool holdsNumber() const override { return true; }
    QString toolTipText() const override;
    ExternResult takeExternValue(const QString& value) override;
    bool acceptsExternValue(const QString& value) const override;
    QList<StoredProperty> storedProperties() override;
    void initTypeProperties() override;

private:
    const TemperatureUnits& units() const { return m_type.units(); }
    const TemperatureUnitSystem& sysSystem() const { return units().system(m_sysFormat); }
    const TemperatureUnitSystem& visSystem() const { return units().system(m_visFormat); }
    // The field's number in system units, clamped to RangeMin..RangeMax when
    // asked and rounded to hundredths. A field that cannot be read is reset
    // (to the display zero point, or to the invalid value where the type has
    // one) and reads as that.
    Fixed readField(bool clamp) const;
    // Shows a value given in system units, silently inside RangeMin..RangeMax.
    void writeField(Fixed sysValue);
    // Shows a value given in display units.
    void showDisplayValue(Fixed value);
    Fixed clampToDisplayRange(Fixed value) const;
    bool isVisInvalid(Fixed value) const { return m_visRange.invalid && value == *m_visRange.invalid; }
    // The display unit's label, pattern, zero point and invalid value; the
    // field shown through the pattern at once, unless the caller writes the
    // field right after.
    void applyDisplaySystem(const TemperatureUnitSystem& system, bool showNow = true);
    QString adjustVisFormat(const QString& NewFormat, bool showNow);
    std::optional<Fixed> limitValue(const QVariant& limit) const;
    QString tip(const QString& sys, const QString& vis) const;
    void refreshTip(const QString& sys, const QString& vis);

    // What the field's tooltip was last built from, and the text: the same
    // inputs (the locale's decimal mark among them) give the same text, so it
    // is built again only when one of them changed or the tooltip did.
    struct TipInputs {
        QString sys, vis;
        Fixed sysMin, sysMax, visMin, visMax;
        std::optional<Fixed> visInvalid;
        QChar mark;
        bool operator==(const TipInputs&) const = default;
    };
    std::optional<TipInputs> m_tipInputs;
    QString m_tipShown;
    mutable QString m_descriptor; // built at the first read of UCPT_Descriptor

    TemperatureEditorType m_type;
    QString m_sysFormat;
    TemperatureRange m_sysRange;
    QString m_visFormat;
    TemperatureRange m_visRange;
    const char16_t* m_pattern;
};

} // namespace orvalis
