// The number text of floats and doubles, FormatUsing through numeric masks
// and the formatted print's fields.
#include "platform/number_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <random>
#include <string>

#include "platform/number_parse.h"

namespace {

// Copying the bytes keeps the exact pattern. A cast from uint32_t to float would convert the
// number, so 0x3F800000 would become about 1.07E+09 instead of 1.
float FromBits(uint32_t b) {
    float f;
    std::memcpy(&f, &b, sizeof f);
    return f;
}
// Lets two floats be compared by pattern, because == calls 0 and -0 equal.
uint32_t Bits(float f) {
    uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

TEST(NumberText, SingleForms) {
    struct Case {
        float v;
        const char* text;
    } cases[] = {
        {0.0f, " 0"},
        {-0.0f, " 0"},
        {1.0f, " 1"},
        {-3.0f, "-3"},
        {12.5f, " 12.5"},
        {8000.0f, " 8000"},
        {0.25f, " .25"},
        {0.05f, " .05"},
        {-0.05f, "-.05"},
        {0.001f, " .001"},
        {0.0005f, " 5E-04"},
        {12345680.0f, " 1.234568E+07"},
        {9999999.0f, " 9999999"},
        {1e7f, " 1E+07"},
        {0.1f, " .1"},
        {1.0f / 3.0f, " .3333333"},
        {123.456f, " 123.456"},
        {3.4028235e38f, " 3.402823E+38"},
        {1.17549435e-38f, " 1.175494E-38"},
        {1.4e-45f, " 1.401298E-45"},
        {-2.5e-10f, "-2.5E-10"},
    };
    for (const Case& c : cases) EXPECT_EQ(pc::NumberText(c.v), c.text) << c.v;
    // The print form is the number text with one blank after it, so that numbers printed in a row
    // stay apart.
    EXPECT_EQ(pc::PrintForm(12.5f), " 12.5 ");
}

// The limit moves from seven to sixteen digits: 1234567890123456 just fits and stays plain, while
// 1E16 would need seventeen and gets an exponent.
TEST(NumberText, DoubleFormsUseSixteenDigitsAndD) {
    struct Case {
        double v;
        const char* text;
    } cases[] = {
        {0.0, " 0"},      {0.1, " .1"},        {1.0 / 3.0, " .3333333333333333"},
        {-2.5, "-2.5"},   {1e16, " 1D+16"},    {1234567890123456.0, " 1234567890123456"},
        {5e-4, " 5D-04"}, {1e-300, " 1D-300"},
    };
    for (const Case& c : cases) EXPECT_EQ(pc::NumberText(c.v), c.text) << c.v;
    EXPECT_EQ(pc::PrintForm(2.0), " 2 ");
}

// Bit patterns over the whole float range against an independent layout.
TEST(NumberText, MatchesReferenceFixture) {
    // The macro has to be a string literal, since it is joined with the file name at compile time.
    std::ifstream f(VELKOR_LIB_TEST_DATA "/number_text_cases.txt");
    ASSERT_TRUE(f) << "fixture missing";
    std::string line;
    int n = 0;
    while (std::getline(f, line)) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t bar = line.find('|');
        // A fixture line is the float's pattern in hex, a bar, then the expected text. The text is
        // used untrimmed, because its leading blank is part of the result.
        const float v =
            FromBits(static_cast<uint32_t>(std::stoul(line.substr(0, bar), nullptr, 16)));
        EXPECT_EQ(pc::NumberText(v), line.substr(bar + 1)) << line;
        ++n;
    }
    // Without this count an empty or cut-off fixture would pass with no comparison made.
    EXPECT_GT(n, 1000);
}

// Data files hold the exact number text: every finite float must read back
// bit for bit, over random bit patterns (subnormals included), the float
// neighbours of round decimals and values of typical coefficient sizes.
TEST(NumberTextExact, EveryFloatReadsBackToItsBits) {
    // The fixed seed gives the same raw bit patterns on every run, so a failure among them can be
    // repeated.
    std::mt19937 rng(12345);
    std::vector<float> values = {
        0.0f,          -0.0f,          1.4e-45f,    -1.4e-45f, 1.17549435e-38f,
        3.4028235e38f, -3.4028235e38f, 16777217.0f, 0.1f,      1.0f / 3.0f};
    for (int i = 0; i < 3000; ++i) {
        const uint32_t b = rng();
        // An exponent field of all ones means infinity or NaN, which have no number text to read
        // back. Subnormals have a field of zero and stay in.
        if (((b >> 23) & 0xFF) != 0xFF) values.push_back(FromBits(b));
    }
    std::uniform_real_distribution<float> coeff(-2.0f, 2.0f);
    for (int i = 0; i < 2000; ++i) values.push_back(coeff(rng));
    for (int k = -8; k <= 8; ++k) {
        // The factor gives a value with many digits in each decade from 1E-08 to 1E+08. The second
        // arguments of nextafter, 0 and 1E+30, merely set the direction, so the list gets the
        // float just below, the value itself and the float just above.
        const float d = std::pow(10.0f, static_cast<float>(k)) * 1.2345678f;
        values.push_back(std::nextafter(d, 0.0f));
        values.push_back(d);
        values.push_back(std::nextafter(d, 1e30f));
    }
    for (float v : values) {
        const std::string t = pc::NumberTextExact(v);
        // Patterns are compared and not values, otherwise a lost sign of -0 would go unseen.
        EXPECT_EQ(Bits(pc::ValSingle(t)), Bits(v)) << t;
        // The search starts at index 1 because index 0 may hold the blank of a positive number.
        EXPECT_EQ(t.find(' ', 1), std::string::npos) << t;  // one item: no blank inside
        EXPECT_TRUE(t[0] == ' ' || t[0] == '-') << t;
    }
}

// Digits are added only until the text reads back. 16777216 needs eight, since its seven-digit
// form means 16777220, a different float. The sign of zero is kept here, whereas NumberText writes
// -0 as a plain 0.
TEST(NumberTextExact, ShortestDigitsThatReadBack) {
    EXPECT_EQ(pc::NumberTextExact(0.1f), " .1");
    EXPECT_EQ(pc::NumberTextExact(12.5f), " 12.5");
    EXPECT_EQ(pc::NumberTextExact(16777216.0f),
              " 16777216");  // 1.677722E+07 reads back as another float
    EXPECT_EQ(pc::NumberTextExact(-0.0f), "-0");
    EXPECT_EQ(pc::NumberTextExact(0.0f), " 0");
}

// The input is number text and not a float, so exponents are first spread out: 9.5E-05 is .000095,
// and with four decimals the dropped 9 rounds it up to 0.0001. A dropped 5 rounds away from zero,
// so 2.5 gives 3 and 1.5 gives 2.
TEST(FormatUsing, MasksAndRounding) {
    // A result wider than its mask keeps its last characters behind a percent sign. 99.99 in ##.#
    // rounds to 100.0, five characters for four places, and becomes %0.0. Rounding therefore has
    // to come before the width check. With ** the spare places on the left are filled with stars,
    // and a minus goes before the dollar sign.
    struct Case {
        const char* number;
        const char* mask;
        const char* result;
    } cases[] = {
        {" 4.567", "#####.##", "    4.57"},
        {" 4", "####", "   4"},
        {" .05", "#.###", "0.050"},
        {" .05", ".###", ".050"},
        {" .996", "#.##", "1.00"},
        {" .996", ".##", "%00"},
        {" 1234567", "#,###,###", "  1234567"},
        {" 12345", "###,###", " 12,345"},
        {"-12.5", "**$##.##", "*-$12.50"},
        {" 12.5", "$$###.##", "  $12.50"},
        {" 12.5", "+##.##", "+12.50"},
        {"-12.5", "+##.##", "-12.50"},
        {" 2.5", "#", "3"},
        {" .5", "#", "1"},
        {" 1.5", "#", "2"},
        {" 1.234568E+07", "##########", "  12345680"},
        {" 12345", "###", "%45"},
        {" 99.99", "##.#", "%0.0"},
        {"-5", "#", "%"},
        {" 9.996", "##.##", "10.00"},
        {" .0015", "#.####", "0.0015"},
        {" 9.5E-05", "#.####", "0.0001"},
        {" 5E-04", "#.###", "0.001"},
        {" 4.44449", "#.###", "4.444"},  // only the first dropped digit decides
        {" 0", "##.##", " 0.00"},
        {" 0", "##", " 0"},
        {" .25", "**##.#", "***0.3"},
        {" 1.5D+02", "####", " 150"},
        {" 999.5", "#,###", "1,000"},
        {" 7", "$$#", " $7"},
        {" 123", "**$#####", "****$123"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pc::FormatUsing(c.number, c.mask), c.result) << c.number << " " << c.mask;
}

// Even a number too wide for its mask yields at least a percent sign, so the empty text can stand
// for a refused mask. Carets are refused here, although UsingText accepts them.
TEST(FormatUsing, InvalidMasksGiveTheEmptyText) {
    for (const char* mask : {"", "+", "##^^^^", "#-#", "$#", "*#", "+$#", "**$$#", "#A"})
        EXPECT_EQ(pc::FormatUsing(" 5", mask), "") << mask;
}

// In an exponent field without a plus sign the first place belongs to the sign, and the rest set
// the digits before the point. ###.#### leaves two, so 50000 is 50.0000E+03. Rounding can add a
// digit: 9.999 in ##.##^^^^ would be 10.00, so it is scaled again to 1.00E+01.
TEST(UsingText, FieldsLiteralsAndExponents) {
    // For strings, a pair of backslashes is a field as wide as the pair and the blanks between
    // them: two blanks make four characters, and longer text is cut while shorter text is padded.
    // & takes the whole string, ! its first character, and an underscore makes the next mask
    // character literal.
    struct Case {
        const char* mask;
        pc::UsingValue v;
        const char* result;
    } cases[] = {
        {" = ###.##", 3.14159f, " =   3.14"},
        {"##.#####^^^^", 5000.0f, " 5.00000E+03"},
        {"###.####^^^^", 50000.0f, " 50.0000E+03"},
        {"####.###^^^^", 0.0005f, " 500.000E-06"},
        {"####.###^^^^", 0.0001f, " 100.000E-06"},
        {"##.#####^^^^", 0.000001f, " 1.00000E-06"},
        {"##.#####^^^^", -1.5e-6f, "-1.50000E-06"},
        {"##.#####^^^^", 0.0f, " 0.00000E+00"},
        {"##.##^^^^", 9.999f, " 1.00E+01"},
        {"+#.##^^^^", 2.5f, "+2.50E+00"},
        {"#####.##", 0.1f, "    0.10"},
        {"##.##", 2.0, " 2.00"},
        {"[\\  \\]", "ABCDEF", "[ABCD]"},
        {"[\\   \\]", "AB", "[AB   ]"},
        {"<&>", "text", "<text>"},
        {"!", "Yes", "Y"},
        {"_#_# ##", 7.0f, "##  7"},
    };
    for (const Case& c : cases) EXPECT_EQ(pc::UsingText(c.mask, {c.v}), c.result) << c.mask;
}

// When the values run out, the literal text up to the next unfilled field is still written, so A
// ## B ## with one value ends after "B ". A mask without fields is written once and not repeated,
// as it could never use up a value.
TEST(UsingText, ValuesTakeFieldsInTurnAndTheMaskRepeats) {
    EXPECT_EQ(pc::UsingText("## & ##", {1.0f, "x", 2.0f}), " 1 x  2");
    EXPECT_EQ(pc::UsingText("##;", {1.0f, 2.0f, 3.0f}), " 1; 2; 3;");
    EXPECT_EQ(pc::UsingText("A ## B ##", {5.0f}), "A  5 B ");
    EXPECT_EQ(pc::UsingText("no fields", {1.0f}), "no fields");
}

}  // namespace
