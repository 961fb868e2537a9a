/*
 * Checks the lookup between level names and numbers in both directions, with -1 and ST_NUL
 * standing for no level, and the table's entries in the Qt type information.
 */
#include "controls/core/LevelTable.h"

#include <gtest/gtest.h>

using orvalis::LEVDISCTab;

TEST(LEVDISCTab, NamesToLevelsInAnyLetterCase)
{
    const LEVDISCTab table = LEVDISCTab::standard();
    const std::pair<const char*, int> cases[] = {
        {"ST_OFF", 0}, {"st_low", 1}, {"St_Med", 2}, {"ST_HIGH", 3}, {"sT_oN", 4},
        {"ST_NUL", -1}, {"st_nul", -1}, {" ST_ON", -1}, {"ST_ON ", -1}, {"ON", -1}, {"4", -1}, {"", -1},
    };
    for (const auto& [name, level] : cases)
        EXPECT_EQ(table.levelOf(QString::fromLatin1(name)), level) << name;
}

TEST(LEVDISCTab, LevelsToNames)
{
    const LEVDISCTab table = LEVDISCTab::standard();
    EXPECT_EQ(table.nameOf(0), QStringLiteral("ST_OFF"));
    EXPECT_EQ(table.nameOf(3), QStringLiteral("ST_HIGH"));
    EXPECT_EQ(table.nameOf(4), QStringLiteral("ST_ON"));
    // Both neighbours of the valid range 0 to 4 are tried, and numbers further out; they share one
    // name, so ST_NUL does not lead back to the number given.
    for (int outside : {-1, 5, 255, -2})
        EXPECT_EQ(table.nameOf(outside), QStringLiteral("ST_NUL")) << outside;
}

TEST(LEVDISCTab, IsPartOfTheTypeInformation)
{
    const QMetaObject& meta = LEVDISCTab::staticMetaObject;
    EXPECT_GE(meta.indexOfProperty("discrete_levels_t"), 0);
    EXPECT_GE(meta.indexOfProperty("names"), 0);
}
