#include "controls/core/Temperature.h"

#include "controls/core/Units.h"

#include <QtNumeric>
#include <array>

namespace orvalis {

namespace {
using S = TemperatureScale;

constexpr const char16_t* MetricPattern = u"+###0.00;-##0.00";
constexpr const char16_t* UsPattern = u"+####0.0;-##0.0";

// The metric range is that of SNVT_temp; the US ranges are it converted with
// and without the offset.
constexpr std::array<TemperatureUnitSystem, 4> absoluteSystems{{
    {"", S::Celsius, DegreesCelsius, MetricPattern, -274.0_fx, 6279.5_fx, 0_fx, std::nullopt, 2},
    {"#SI", S::Celsius, DegreesCelsius, MetricPattern, -274.0_fx, 6279.5_fx, 0_fx, std::nullopt, 2},
    {"#US", S::Fahrenheit, DegreesFahrenheit, UsPattern, -461.2_fx, 11335.1_fx, 32_fx, std::nullopt, 1},
    {"#US_diff", S::FahrenheitScaleOnly, DegreesFahrenheit, UsPattern, -493.2_fx, 11303.1_fx, 0_fx, std::nullopt, 1},
}};

// A difference has no offset: its only US system is the scale alone.
constexpr std::array<TemperatureUnitSystem, 3> differenceSystems{{
    {"", S::Celsius, DegreesCelsius, MetricPattern, -274.0_fx, 6279.5_fx, 0_fx, std::nullopt, 2},
    {"#SI", S::Celsius, DegreesCelsius, MetricPattern, -274.0_fx, 6279.5_fx, 0_fx, std::nullopt, 2},
    {"#US", S::FahrenheitScaleOnly, DegreesFahrenheit, UsPattern, -493.2_fx, 11303.1_fx, 0_fx, std::nullopt, 1},
}};

// SNVT_temp_p with 0.01 resolution; the Fahrenheit row is the Celsius row
// times 1.8, rounded to hundredths.
constexpr const char16_t* FineCelsiusPattern = u"+##0.0##;-##0.0##";
constexpr const char16_t* FineFahrenheitPattern = u"+##0.0#;-##0.0#";
constexpr std::array<TemperatureUnitSystem, 3> fineDifferenceSystems{{
    {"", S::Celsius, DegreesCelsius, FineCelsiusPattern, -273.17_fx, 327.66_fx, 0_fx, 327.67_fx, 2},
    {"#SI", S::Celsius, DegreesCelsius, FineCelsiusPattern, -273.17_fx, 327.66_fx, 0_fx, 327.67_fx, 2},
    {"#US", S::FahrenheitScaleOnly, DegreesFahrenheit, FineFahrenheitPattern, -491.71_fx, 589.79_fx, 0_fx, 589.81_fx, 2},
}};

std::optional<Fixed> checkedSum(Fixed a, Fixed b)
{
    qint64 sum = 0;
    // Fixed's own addition doesn't check for overflow, so the sums of a conversion are made here.
    if (qAddOverflow(a.raw(), b.raw(), &sum))
        return std::nullopt;
    return Fixed::fromRaw(sum);
}
} // namespace

QString TemperatureUnits::detect(const QString& text) const
{
    // The candidates as literals: the suffix handed back is a copy of one,
    // not a text built anew at every unit switch.
    static const QString candidates[] = {QStringLiteral("#SI"), QStringLiteral("#US_diff"), QStringLiteral("#US")};
    for (const QString& candidate : candidates) {
        if (text.contains(candidate, Qt::CaseSensitive))
            return knows(candidate) ? candidate : candidates[2];
    }
    return QString();
}

namespace {
// Whether a text is the given suffix; compared mark by mark, the suffixes
// being a few ASCII characters.
bool isSuffix(QStringView text, const char* suffix)
{
    qsizetype i = 0;
    for (; suffix[i] != '\0'; ++i) {
        if (i == text.size() || text[i] != QLatin1Char(suffix[i]))
            return false;
    }
    return i == text.size();
}
} // namespace

const TemperatureUnitSystem* TemperatureUnits::find(const QString& suffix) const
{
    for (const TemperatureUnitSystem& s : m_systems) {
        if (isSuffix(suffix, s.suffix))
            return &s;
    }
    return nullptr;
}

const TemperatureUnitSystem& TemperatureUnits::system(const QString& suffix) const
{
    const TemperatureUnitSystem* s = find(suffix);
    // The fallback relies on the first row being the metric one, and front() needs at least one
    // row.
    return s ? *s : m_systems.front();
}

const TemperatureUnits& absoluteTemperatureUnits()
{
    // The object holds only a span, so the array must outlive it, as a constant at namespace scope
    // does.
    static const TemperatureUnits units(absoluteSystems);
    return units;
}

const TemperatureUnits& temperatureDifferenceUnits()
{
    static const TemperatureUnits units(differenceSystems);
    return units;
}

const TemperatureUnits& fineTemperatureDifferenceUnits()
{
    static const TemperatureUnits units(fineDifferenceSystems);
    return units;
}

std::optional<Fixed> convertTemperature(Fixed value, TemperatureScale from, TemperatureScale to, FahrenheitBias bias)
{
    // Equal scales return early, so the bias isn't added to a value already in Fahrenheit.
    if (from == to)
        return value;
    constexpr Fixed offset = 32_fx;
    std::optional<Fixed> result;
    if (from == S::Celsius) {
        const double scaled = value.toDouble() * 1.8;
        result = Fixed::fromDouble(to == S::Fahrenheit ? scaled + 32.0 : scaled);
        // With the bias, 20.5 °C gives 68.9 and then 68.905.
        if (result && bias == FahrenheitBias::HalfHundredth)
            result = checkedSum(*result, 0.005_fx);
    } else if (to == S::Celsius) {
        if (from == S::Fahrenheit) {
            // The offset comes off before the division: 212 gives 180, then 100.
            const auto shifted = checkedSum(value, -offset);
            result = shifted ? Fixed::fromDouble(shifted->toDouble() / 1.8) : std::nullopt;
        } else {
            result = Fixed::fromDouble(value.toDouble() / 1.8);
        }
    } else {
        // Between the two Fahrenheit systems only the offset differs.
        result = checkedSum(value, from == S::Fahrenheit ? -offset : offset);
    }
    return result;
}

} // namespace orvalis
