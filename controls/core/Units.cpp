/*
 * Translates unit codes into label texts and back by searching one table in both directions. The
 * two codes without a table entry, Unknown and Unused, are handled outside the search.
 */
#include "controls/core/Units.h"

#include <array>
#include <utility>

namespace orvalis {

namespace {
struct UnitEntry {
    qint32 code;
    const char16_t* text;
};

// In the order UnitCode tries the texts.
constexpr std::array<UnitEntry, 10> unitTexts{{
    {DiscLevels, u"lev"},
    {Counts, u"cnt"},
    {DegreesCelsius, u"\u00B0C"},
    {VOLT, u"V"},
    {PartsPerMillion, u"ppm"},
    {Percent, u"%"},
    {Second, u"sec"},
    {Ohm, u"ohm"},
    {States, u"state"},
    {DegreesFahrenheit, u"\u00B0F"},
}};
} // namespace

QString UnitText(qint32 code)
{
    if (code == Unknown)
        return QStringLiteral("???");
    for (const UnitEntry& e : unitTexts)
        if (e.code == code)
            return QString::fromUtf16(e.text);
    return QString();
}

qint32 UnitCode(const QString& text)
{
    for (const UnitEntry& e : unitTexts)
        if (text.compare(QString::fromUtf16(e.text), Qt::CaseInsensitive) == 0)
            return e.code;
    // A code without a text, say 12345, gives an empty text above, and that reads back here as
    // Unused, not Unknown.
    return text.isEmpty() ? qint32(Unused) : qint32(Unknown);
}

} // namespace orvalis

#include "moc_Units.cpp"
