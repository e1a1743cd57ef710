// The bounds of the programs' arrays hold in every build: inside them the
// items are reached, outside them the program stops with the runtime's
// error 9 instead of touching other memory.
#include "platform/bounded_array.h"

#include <gtest/gtest.h>

namespace {

TEST(BoundedArray, IndicesInsideTheBoundsReachTheirItems) {
    pc::BoundedArray<float> a;
    EXPECT_FALSE(a.Dimensioned());
    a.Redim(-2, 3);
    EXPECT_EQ(a.Count(), 6);
    for (int i = -2; i <= 3; ++i) a(i) = static_cast<float>(i * 10);
    EXPECT_EQ(a.items.front(), -20.0f);
    EXPECT_EQ(a.items.back(), 30.0f);
    const pc::BoundedArray<float>& c = a;
    EXPECT_EQ(c(0), 0.0f);
    a.Redim(1, 0);  // upper below lower: not dimensioned, no items
    EXPECT_FALSE(a.Dimensioned());
    EXPECT_EQ(a.Count(), 0);
}

TEST(BoundedArrayDeathTest, AnIndexOutsideTheBoundsStopsTheProgram) {
    struct Case {
        int lower, upper, index;
        const char* message;
    } cases[] = {
        {1, 5, 0, "index 0, bounds 1 to 5"},
        {1, 5, 6, "index 6, bounds 1 to 5"},
        {-3, -1, 0, "index 0, bounds -3 to -1"},
        {0, -1, 0, "index 0, bounds 0 to -1"},  // never dimensioned
    };
    for (const auto& c : cases) {
        pc::BoundedArray<int> a;
        if (c.upper >= c.lower) a.Redim(c.lower, c.upper);
        EXPECT_EXIT(a(c.index) = 1, ::testing::ExitedWithCode(9),
                    std::string("Subscript out of range \\(") + c.message)
            << c.index;
        const pc::BoundedArray<int>& r = a;
        EXPECT_EXIT((void)r(c.index), ::testing::ExitedWithCode(9), "Subscript out of range");
    }
    // Bounds that disagree with the items (a block put together by hand) are
    // refused as well.
    pc::BoundedArray<int> odd;
    odd.lower = 1;
    odd.upper = 4;
    odd.items.resize(2);
    EXPECT_EQ((odd(2) = 7), 7);
    EXPECT_EXIT(odd(3) = 1, ::testing::ExitedWithCode(9), "index 3, bounds 1 to 4");
}

}  // namespace
