// The floored logarithm behind every dB value, and the grid check the
// response kernels share.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "freq_response/log10_floor.h"
#include "freq_response/response_grid.h"

namespace velkor {
namespace {

// The tolerance grows with the result: 2e-6 at 0 and about 6.2e-5 at -30. Unfloored, 1e-40 would
// give -40, while 0 and negative inputs have no finite logarithm, so these cases must all end on
// the floor.
TEST(Log10Floor, FloorsAtMinusThirty) {
    struct Case {
        float x, expected;
    };
    const Case cases[] = {
        {0.0f, -30.0f},   {-1.0f, -30.0f},
        {1e-40f, -30.0f}, {1e-30f, -30.0f},
        {1.0f, 0.0f},     {10.0f, 1.0f},
        {1e-20f, -20.0f}, {0.5f, -0.30103f},
        {1e6f, 6.0f},     {-std::numeric_limits<float>::infinity(), -30.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Log10Floor(c.x), c.expected, 2e-6f * (1.0f + std::fabs(c.expected))) << c.x;
    // Single precision throughout: ln x / ln 10 in float.
    EXPECT_EQ(Log10Floor(3.0f), std::log(3.0f) / std::log(10.0f));
}

TEST(CheckResponseGrid, NeedsTwoPointsAndAStep) {
    double step = -1.0;
    ASSERT_TRUE(CheckResponseGrid(0.0f, 500.0f, 500, step).ok);
    EXPECT_EQ(step, 1.0);
    // The last index counts intervals, not points: 100 to 200 with index 3 means four points,
    // 33.33 apart, with the division done in double precision.
    ASSERT_TRUE(CheckResponseGrid(100.0f, 200.0f, 3, step).ok);
    EXPECT_EQ(step, 100.0 / 3.0);
    struct Bad {
        float low, high;
        int16_t last;
    };
    const Bad bad[] = {{0, 500, 0},
                       {0, 500, -1},
                       {250, 250, 10},
                       {0, std::numeric_limits<float>::infinity(), 10},
                       {std::nanf(""), 500, 10}};
    for (const Bad& b : bad) {
        // Set again for each case, so that a refusal which still writes the step is noticed.
        step = 42.0;
        EXPECT_EQ(CheckResponseGrid(b.low, b.high, b.last, step).code, FreqCode::InvalidInput)
            << b.low << " " << b.high;
        EXPECT_EQ(step, 42.0);
    }
}

}  // namespace
}  // namespace velkor
