/*
 * Checks that property lookup ignores letter case and falls back to the caller's default, and that
 * design mode is off until set.
 */
#include "common/DesignMode.h"
#include "common/PropertyBag.h"

#include <gtest/gtest.h>

using lns::PropertyBag;

TEST(PropertyBag, ReadsDefaultsForWhatItLacksAndIgnoresLetterCase)
{
    PropertyBag bag{{"RangeMax", 100}, {"Caption_1", "Ein"}};
    EXPECT_EQ(bag.read("rangemax").toInt(), 100);
    EXPECT_EQ(bag.read("RangeMin", -5).toInt(), -5);
    EXPECT_TRUE(bag.contains("CAPTION_1"));
    // A different spelling overwrites RangeMax, so names() still counts two.
    bag.write("rangeMAX", 50);
    EXPECT_EQ(bag.read("RangeMax").toInt(), 50);
    EXPECT_EQ(bag.names().size(), 2);
}

TEST(DesignMode, UserModeUnlessTheHostSaysOtherwise)
{
    EXPECT_FALSE(lns::designMode());
    lns::setDesignMode(true);
    EXPECT_TRUE(lns::designMode());
    lns::setDesignMode(false);
}
