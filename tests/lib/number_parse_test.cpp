// The runtime's text-to-number conversion.
#include "platform/number_parse.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>

namespace {

// Reading stops at the first character that cannot continue a number, but blanks are skipped even
// between digits, so "1 2 3" is 123. An exponent letter without digits is ignored. Overflow gives
// the largest finite value and not infinity, and a zero stays zero however large its exponent.
TEST(Val, LeadingNumericPart) {
    struct Case {
        const char* text;
        double v;
    } cases[] = {
        {"", 0},
        {"abc", 0},
        {"12", 12},
        {" 12.5 ", 12.5},
        {"-3", -3},
        {"+4", 4},
        {".25", 0.25},
        {"5.", 5},
        {".", 0},
        {"-", 0},
        {"1 2 3", 123},
        {"\t7\n", 7},
        {"1E3", 1000},
        {"1e-2", 0.01},
        {"2D2", 200},
        {"2d+2", 200},
        {"1.5E", 1.5},
        {"1.5E+", 1.5},
        {"12abc", 12},
        {"1.2.3", 1.2},
        {"--5", 0},
        {" 1.234568E+07", 12345680},
        {"-.05", -0.05},
        {"1,000", 1},
        {"1E400", DBL_MAX},
        {"-1E400", -DBL_MAX},
        {"1E-400", 0},
        {"0E999999999999", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(pc::Val(c.text), c.v) << "[" << c.text << "]";
}

TEST(ValSingle, RangeLimits) {
    // Too large a value is held at the float limit. 1E-46 is less than half the smallest
    // subnormal, about 1.4E-45, and so becomes 0.
    EXPECT_EQ(pc::ValSingle("1E39"), FLT_MAX);
    EXPECT_EQ(pc::ValSingle("-1E39"), -FLT_MAX);
    EXPECT_EQ(pc::ValSingle("1E-46"), 0.0f);
    EXPECT_EQ(pc::ValSingle("1.4E-45"), 1.4e-45f);  // subnormals are kept
    EXPECT_EQ(pc::ValSingle("0.1"), 0.1f);
    // The sign bit is tested because -0 == 0 is true.
    EXPECT_TRUE(std::signbit(pc::ValSingle("-0")));
}

// Decimal texts of every kind against the nearest float computed exactly in
// rational arithmetic: one rounding, straight from the text.
TEST(ValSingle, MatchesExactReference) {
    std::ifstream f(VELKOR_LIB_TEST_DATA "/val_single_cases.txt");
    ASSERT_TRUE(f) << "fixture missing";
    std::string text, hex;
    int n = 0;
    std::string line;
    while (std::getline(f, line)) {
        if (line.empty() || line[0] == '#') continue;
        // The last blank separates the text from the expected pattern, so the text may contain
        // blanks itself.
        const std::size_t sp = line.rfind(' ');
        text = line.substr(0, sp);
        const uint32_t want = static_cast<uint32_t>(std::stoul(line.substr(sp + 1), nullptr, 16));
        const float v = pc::ValSingle(text);
        uint32_t got;
        // Comparing patterns catches an error in the last bit as well as a wrong sign of zero.
        std::memcpy(&got, &v, sizeof got);
        EXPECT_EQ(got, want) << text;
        ++n;
    }
    // Guards against a fixture with too few cases to prove anything.
    EXPECT_GT(n, 1000);
}

}  // namespace
