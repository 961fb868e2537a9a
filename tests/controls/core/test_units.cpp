/*
 * Checks the mapping between unit codes and their display texts in both directions, and the level
 * names that Qt's meta-object system exposes. Text lookup ignores case.
 */
#include "controls/core/Units.h"

#include <QMetaEnum>
#include <gtest/gtest.h>

using namespace orvalis;

TEST(Units, TextsAndCodes)
{
    EXPECT_EQ(UnitText(Unknown), QStringLiteral("???"));
    EXPECT_EQ(UnitText(Unused), QString());
    // A code without a unit gives the same empty text as Unused, so it cannot be recovered from
    // its text: 12345 comes back as Unused below.
    EXPECT_EQ(UnitText(5), QString());
    EXPECT_EQ(UnitText(DegreesCelsius), QStringLiteral("\u00B0C"));
    EXPECT_EQ(UnitText(DegreesFahrenheit), QStringLiteral("\u00B0F"));
    EXPECT_EQ(UnitCode(QStringLiteral("SEC")), Second);
    EXPECT_EQ(UnitCode(QStringLiteral("\u00B0c")), DegreesCelsius);
    EXPECT_EQ(UnitCode(QString()), Unused);
    EXPECT_EQ(UnitCode(QStringLiteral("???")), Unknown);
    EXPECT_EQ(UnitCode(QStringLiteral("m")), Unknown);
}

TEST(Units, EveryCodeOfTheTableSurvivesARoundTrip)
{
    const QMetaEnum units = QMetaEnum::fromType<eUnits>();
    // Pins the size of the table that the loop walks, so an added or removed unit shows up here.
    ASSERT_EQ(units.keyCount(), 12);
    for (int i = 0; i < units.keyCount(); ++i) {
        SCOPED_TRACE(units.key(i));
        EXPECT_EQ(UnitCode(UnitText(units.value(i))), units.value(i));
    }
    EXPECT_EQ(UnitCode(UnitText(12345)), Unused);
}

TEST(Units, LevelsAreKnownByName)
{
    const QMetaEnum levels = QMetaEnum::fromType<eLevel>();
    EXPECT_EQ(levels.keyToValue("ST_HIGH"), 3);
    EXPECT_EQ(levels.keyToValue("ST_NUL"), -1);
    EXPECT_STREQ(levels.valueToKey(ST_ON), "ST_ON");
}
