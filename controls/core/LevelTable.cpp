/*
 * Translates between level numbers and names by linear search, using the position found in one
 * list to read the other, so both lists must keep the same length and order.
 */
#include "controls/core/LevelTable.h"

namespace orvalis {

LEVDISCTab LEVDISCTab::standard()
{
    LEVDISCTab table;
    table.discrete_levels_t = {0, 1, 2, 3, 4, -1};
    table.names = {QStringLiteral("ST_OFF"), QStringLiteral("ST_LOW"), QStringLiteral("ST_MED"),
                   QStringLiteral("ST_HIGH"), QStringLiteral("ST_ON"), QStringLiteral("ST_NUL")};
    return table;
}

qint32 LEVDISCTab::levelOf(const QString& name) const
{
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (names[i].compare(name, Qt::CaseInsensitive) == 0)
            return discrete_levels_t[i];
    }
    return NoLevel;
}

QString LEVDISCTab::nameOf(qint32 level) const
{
    const qsizetype i = discrete_levels_t.indexOf(level);
    // A negative index means the level isn't listed.
    return i >= 0 ? names[i] : QStringLiteral("ST_NUL");
}

} // namespace orvalis
