#include "controls/core/Fixed.h"
#include <gtest/gtest.h>
using namespace orvalis;
TEST(Fixed, Placeholder) { EXPECT_EQ((6553.4_fx).raw(), 65534000); }
