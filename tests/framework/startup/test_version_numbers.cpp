// Version texts as the newer-version check compares them.
#include "framework/registration/VersionNumbers.h"

#include <QList>
#include <tuple>
#include <gtest/gtest.h>

namespace {

// Checks how a version text is split into a major and a minor number and how two such texts
// compare. A one-digit minor counts in tens, so "2.1" gives 2 and 10 while "2.05" gives 2 and 5; a
// part without digits gives 0, and a major too big for 16 bits stops at 32767.
TEST(ParseVersion, MajorAndMinorWithAOneDigitMinorInTens)
{
    const QList<std::tuple<QString, int, int>> cases = {
        {"2.0", 2, 0},
        {"2.1", 2, 10},
        {"2.5", 2, 50},
        {"2.05", 2, 5},
        {"2.10", 2, 10},
        {"3.15 beta", 3, 15},
        {"1.2.3", 1, 20},
        {"", 0, 0},
        {"7", 7, 0},
        {"2.", 2, 0},
        {"2. 3", 2, 30},
        {"x.y", 0, 0},
        {"99999.1", 32767, 10},
        {"-1.0", -1, 0},
    };
    for (const auto& [text, major, minor] : cases) {
        // No case expects -99, so an output that ParseVersion leaves unset is noticed.
        std::int16_t ma = -99, mi = -99;
        fw::ParseVersion(text, ma, mi);
        EXPECT_EQ(ma, major) << text.toStdString();
        EXPECT_EQ(mi, minor) << text.toStdString();
    }
}

TEST(ParseVersion, NewerComparesMajorThenMinor)
{
    EXPECT_TRUE(fw::isNewerVersion("2.1", "2.0"));
    EXPECT_TRUE(fw::isNewerVersion("3.0", "2.0"));
    EXPECT_FALSE(fw::isNewerVersion("2.0", "2.0"));
    EXPECT_FALSE(fw::isNewerVersion("1.9", "2.0"));
    EXPECT_FALSE(fw::isNewerVersion("", "2.0"));
    // Minor 5 against 0; "2.1" would be newer still with its 10.
    EXPECT_TRUE(fw::isNewerVersion("2.05", "2.0"));
}

TEST(InRangeOrOne, SetsAValueOutsideTheBoundsToOne)
{
    // The value is passed by reference and corrected in place: below goes in as -2 and holds 1
    // afterwards. The bounds themselves count as inside, so -1 stays.
    std::int16_t inside = -1, below = -2, above = 2;
    EXPECT_EQ(fw::InRangeOrOne(-1, 1, inside), -1);
    EXPECT_EQ(fw::InRangeOrOne(-1, 1, below), 1);
    EXPECT_EQ(below, 1);
    EXPECT_EQ(fw::InRangeOrOne(-1, 1, above), 1);
}

} // namespace
