#pragma once
#include "controls/core/Fixed.h"

#include <QString>
#include <optional>
#include <span>

namespace orvalis {

// The scales a temperature can be written in.
enum class TemperatureScale {
    Celsius,
    Fahrenheit,          // F = C × 1.8 + 32
    FahrenheitScaleOnly, // F = C × 1.8: a difference, or a temperature without the offset
};

// One unit system of a temperature control, named by the suffix of a type
// name ("SNVT_temp#SI"): its scale, label, field pattern and type range.
struct TemperatureUnitSystem {
    const char* suffix;
    TemperatureScale scale;
    qint32 unit;                  // eUnits code of the unit label
    const char16_t* pattern;      // display pattern of the field
    Fixed min;                    // the type range in this unit system
    Fixed max;
    Fixed zeroPoint;              // 0 °C in this unit system
    std::optional<Fixed> invalid; // the value marking an invalid reading, where the type has one
    int limitDecimals;            // decimals a range limit given in this system keeps
};

// The range a temperature control holds for one unit system: the type range,
// or in display units the RangeMin..RangeMax the host narrowed it to.
struct TemperatureRange {
    Fixed min;
    Fixed max;
    Fixed zeroPoint;
    std::optional<Fixed> invalid;

    static TemperatureRange of(const TemperatureUnitSystem& system)
    {
        return {system.min, system.max, system.zeroPoint, system.invalid};
    }
};

// The unit systems one family of temperature controls knows. The first is the
// empty suffix, metric.
class TemperatureUnits {
public:
    explicit constexpr TemperatureUnits(std::span<const TemperatureUnitSystem> systems) : m_systems(systems) {}

    // The suffix a text names: searched case-sensitively for "#SI", then
    // "#US_diff", then "#US"; the first found anywhere in the text wins, none
    // gives the empty suffix. A family without a "#US_diff" of its own takes
    // it as its "#US".
    QString detect(const QString& text) const;
    bool knows(const QString& suffix) const { return find(suffix) != nullptr; }
    // The system of a known suffix; the metric one for any other text.
    const TemperatureUnitSystem& system(const QString& suffix) const;

private:
    const TemperatureUnitSystem* find(const QString& suffix) const;
    std::span<const TemperatureUnitSystem> m_systems;
};

// SNVT_temp as an absolute temperature: "", "#SI", "#US" and "#US_diff".
const TemperatureUnits& absoluteTemperatureUnits();
// SNVT_temp as a difference: "", "#SI" and "#US" by scale alone.
const TemperatureUnits& temperatureDifferenceUnits();
// SNVT_temp_p as a difference, with an invalid value per unit system.
const TemperatureUnits& fineTemperatureDifferenceUnits();

// Whether a conversion from Celsius towards Fahrenheit adds 0.005 before the
// caller rounds to hundredths (the temperature editors do, the display not).
enum class FahrenheitBias { None, HalfHundredth };

// Converts a temperature between scales. Products and quotients with 1.8 go
// through double precision and back to fixed point (to the nearest, ties to
// even); the offset of 32 alone is added or subtracted in fixed point.
// Nothing when the result leaves the fixed-point range.
std::optional<Fixed> convertTemperature(Fixed value, TemperatureScale from, TemperatureScale to,
                                        FahrenheitBias bias = FahrenheitBias::None);

} // namespace orvalis
