#pragma once
#include <QList>
#include <QObject>
#include <QStringList>

namespace orvalis {

// The table of the discrete levels: the level numbers and their names, in
// parallel, six entries each. For the five real levels (ST_OFF 0 to ST_ON 4)
// the index equals the level number; the sixth entry is the invalid level
// ST_NUL (-1). Registered with the meta-object system so hosts can use it.
struct LEVDISCTab {
    Q_GADGET
    Q_PROPERTY(QList<qint32> discrete_levels_t MEMBER discrete_levels_t)
    Q_PROPERTY(QStringList names MEMBER names)

public:
    static constexpr int Size = 6;
    static constexpr qint32 NoLevel = -1;

    QList<qint32> discrete_levels_t;
    QStringList names;

    // The six levels: 0 "ST_OFF", 1 "ST_LOW", 2 "ST_MED", 3 "ST_HIGH",
    // 4 "ST_ON", -1 "ST_NUL".
    static LEVDISCTab standard();

    // The level of a name, compared without regard to letter case and without
    // trimming; -1 for no match, and so also for "ST_NUL" itself.
    qint32 levelOf(const QString& name) const;
    // The name of a level; "ST_NUL" for -1 and every number outside -1 to 4.
    QString nameOf(qint32 level) const;
};

} // namespace orvalis
