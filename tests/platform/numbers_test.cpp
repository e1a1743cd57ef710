/*
 * Checks the three ways a double becomes an integer here (nearest with halves to even, floor, and
 * truncation toward zero), then how results are clamped to the 16-bit and 32-bit ranges.
 */
#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(Numbers, ConversionsToIntegers) {
    const struct {
        double x;
        int cint, floorv, fix;
    } table[] = {
        {0.5, 0, 0, 0},    {1.5, 2, 1, 1},     {2.5, 2, 2, 2},     {-0.5, 0, -1, 0},  {-1.5, -2, -2, -1},
        {-2.5, -2, -3, -2}, {2.4999, 2, 2, 2}, {2.5001, 3, 2, 2}, {-7.75, -8, -8, -7}, {32767.4, 32767, 32767, 32767},
    };
    for (const auto& t : table) {
        EXPECT_EQ(pc::CInt(t.x), t.cint) << t.x;
        EXPECT_EQ(pc::Int(t.x), t.floorv) << t.x;
        EXPECT_EQ(pc::Fix(t.x), t.fix) << t.x;
    }
    EXPECT_EQ(pc::CLng(2147483646.5), 2147483646);
    // This input lies just below 2^52, where doubles are 0.5 apart, so it is a true tie and goes
    // to the even neighbour.
    EXPECT_EQ(pc::RoundHalfEven(4503599627370495.5), 4503599627370496.0);
}

TEST(Numbers, OutOfRangeSaturatesAndNanGivesZero) {
    EXPECT_EQ(pc::CInt(40000.0), 32767);
    EXPECT_EQ(pc::CInt(-40000.0), -32768);
    EXPECT_EQ(pc::CInt(std::numeric_limits<double>::infinity()), 32767);
    EXPECT_EQ(pc::CInt(std::nan("")), 0);
    EXPECT_EQ(pc::CLng(-1e300), std::numeric_limits<int32_t>::min());
}

}  // namespace
