/*
 * Checks number formatting and parsing, first separately and then as a round trip. One text form
 * is limited to 7 significant digits for floats, the other uses as many digits as reading back
 * needs. The round trip feeds the exact form of many floats to the parser and compares bit
 * patterns, so it depends on both sides agreeing on sign, blank and exponent.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "platform/number_format.h"
#include "platform/number_parse.h"

namespace {

struct TextCase {
    float value;
    const char* runtime;   // 7 significant digits
    const char* shortest;  // fewest digits that read back
};

TEST(NumberText, FixedAndExponentForms) {
    // A blank stands in the sign position of non-negative values. The two forms part where 7
    // digits are too few: 16777216 needs 8, so the limited form rounds it to 1.677722E+07.
    const TextCase cases[] = {
        {0.0f, " 0", " 0"},
        {7.0f, " 7", " 7"},
        {-7.0f, "-7", "-7"},
        {0.05f, " .05", " .05"},
        {-0.5f, "-.5", "-.5"},
        {0.0005f, " 5E-04", " 5E-04"},
        {12345680.0f, " 1.234568E+07", " 1.234568E+07"},
        {1234567.0f, " 1234567", " 1234567"},
        {1000000.0f, " 1000000", " 1000000"},
        {10000000.0f, " 1E+07", " 1E+07"},
        {0.1f, " .1", " .1"},
        {1.0f / 3.0f, " .3333333", " .33333334"},
        {16777216.0f, " 1.677722E+07", " 16777216"},
        {-1.5e-7f, "-1.5E-07", "-1.5E-07"},
        {3.4028235e38f, " 3.402823E+38", " 3.4028235E+38"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(pc::NumberText(c.value), c.runtime) << c.shortest;
        EXPECT_EQ(pc::NumberTextExact(c.value), c.shortest) << c.runtime;
    }
    EXPECT_EQ(pc::PrintForm(0.05f), " .05 ");
    // An unsuffixed literal is a double, which gets up to 16 digits here and D as its exponent
    // letter.
    EXPECT_EQ(pc::NumberText(0.1), " .1");
    EXPECT_EQ(pc::NumberText(1e20), " 1D+20");
    EXPECT_EQ(pc::NumberText(1.0 / 3.0), " .3333333333333333");
}

TEST(NumberText, ShortestFormReadsBackBitExact) {
    // Every finite float of a pseudo-random sample of bit patterns, plus the
    // extremes, survives text and back unchanged.
    std::mt19937 gen(12345);
    std::vector<float> values = {1.17549435e-38f, 1.4e-45f, -1.4e-45f, 3.4028235e38f, 0.1f, 0.3f,
                                 2.0f / 3.0f};
    for (int i = 0; i < 200000; ++i) {
        uint32_t bits = gen();
        float f;
        std::memcpy(&f, &bits, sizeof f);
        // Random bits also form infinities and NaNs, which have no number text to read back.
        if (std::isfinite(f)) values.push_back(f);
    }
    for (float f : values) {
        const std::string text = pc::NumberTextExact(f);
        float back = 0;
        ASSERT_TRUE(pc::ParseNumber(text, back)) << text;
        uint32_t a, b;
        // Comparing bits also tells -0 from 0, which == treats as equal.
        std::memcpy(&a, &f, sizeof a);
        std::memcpy(&b, &back, sizeof b);
        ASSERT_EQ(a, b) << text;
        // The search starts at index 1 to pass over the sign position; a blank after that would be
        // padding as in PrintForm.
        ASSERT_EQ(text.find(' ', 1), std::string::npos) << text;
    }
}

TEST(ParseNumber, RuntimeNumberForms) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    const Case cases[] = {
        {".05", true, 0.05},
        {"-.05", true, -0.05},
        {"+3", true, 3},
        {"1.5E-07", true, 1.5e-7},
        {"1.5e-07", true, 1.5e-7},
        {"1D+02", true, 100},
        {"2d3", true, 2000},
        {"1E5", true, 1e5},
        {"12.", true, 12},
        {"007", true, 7},
        {"", false, 0},
        {"-", false, 0},
        {".", false, 0},
        {"E5", false, 0},
        {"1E", false, 0},
        {"1E+", false, 0},
        {"1.2.3", false, 0},
        {"1,5", false, 0},
        {"abc", false, 0},
        {"1 2", false, 0},
        {"0x10", false, 0},
        {"inf", false, 0},
        {"nan", false, 0},
        {"1E999", false, 0},
    };
    for (const Case& c : cases) {
        double v = -99;
        EXPECT_EQ(pc::ParseNumber(c.text, v), c.ok) << c.text;
        // After a refusal the content of v is left unchecked, so callers should rely on the result
        // alone.
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        }
    }
    float f = 0;
    // The target type decides: 1E39 fits a double but exceeds the float maximum of about 3.4E38.
    EXPECT_FALSE(pc::ParseNumber("1E39", f));  // beyond float
    EXPECT_TRUE(pc::ParseNumber("1E-45", f));  // subnormal
    EXPECT_EQ(f, 1.4e-45f);
}

}  // namespace
