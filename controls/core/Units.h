#pragma once
#include <QObject>
#include <QString>

namespace orvalis {
Q_NAMESPACE

// Unit codes of the editors' unit labels: mostly the standard type index
// times 1000 plus 1. Registered with the meta-object system so hosts can use
// the names.
enum eUnits : qint32 {
    Unknown = 0,
    Unused = 100000,
    Counts = 8001,
    DiscLevels = 22001,
    DegreesCelsius = 39001,
    VOLT = 44001,
    Ohm = 60001,
    Percent = 81001,
    PartsPerMillion = 81002,
    States = 83001,
    Second = 107001,
    DegreesFahrenheit = 999001,
};
Q_ENUM_NS(eUnits)

// The discrete levels; their names are also the level texts of the
// discrete-level editor.
enum eLevel : qint32 {
    ST_OFF = 0,
    ST_LOW = 1,
    ST_MED = 2,
    ST_HIGH = 3,
    ST_ON = 4,
    ST_NUL = -1,
};
Q_ENUM_NS(eLevel)

// The label text of a unit code; empty for every code without one.
QString UnitText(qint32 code);
// The code of a label text, compared without regard to letter case; an empty
// text is Unused, any other unknown text (also "???") Unknown.
qint32 UnitCode(const QString& text);

} // namespace orvalis
