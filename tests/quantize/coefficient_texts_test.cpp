// The integer and hexadecimal texts of quantized coefficients: the worked
// cases by hand, the sign-bit limit, and a table over every wordlength from
// an independent script.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "freq_response/quantize_value.h"
#include "quantize/coefficient_texts.h"

namespace {

using velkor::HexCoefficient;
using velkor::IntegerValueText;

// Pads on the right to the 14-character column of the decimal listing. The text must not be longer
// than 14, because the unsigned subtraction would wrap; an empty text gives 14 blanks.
std::string Field(const std::string& text) { return text + std::string(14 - text.size(), ' '); }

// A value of magnitude above 1 is listed halved with the marker " *2": -1.5 at 12 bits is -6144,
// listed as -3072. Hex digits cover b bits plus sign, rounded up to whole digits: 13 bits take
// four, so -3072 is 65536 - 3072 = F400, while 12 bits take three, so -1536 is A00. Exactly 1, -1,
// 2 and -2 leave their texts blank.
TEST(CoefficientTexts, WorkedCases) {
    const struct {
        float x;
        int b;
        std::string integerField;  // the 14-character field of the decimal listing
        std::string integer;       // the hexadecimal listing's integer text (8 wide)
        std::string hex;
        std::string marker;
    } table[] = {
        {-1.5f, 12, "-3072 *2", "   -3072", "F400", " *2"},
        {-1.5f, 11, "-1536 *2", "   -1536", "A00", " *2"},
        {1.0f, 12, "", "", "", "   "},
        {-1.0f, 8, "", "", "", "   "},
        {2.0f, 23, "", "", "", "   "},
        {-2.0f, 2, "", "", "", "   "},
        {0.25f, 8, " 64", "      64", "040", "   "},
        {-0.25f, 8, "-64", "     -64", "FC0", "   "},
        {0.0f, 8, " 0", "       0", "000", "   "},
        {0.75f, 2, " 3", "       3", "3", "   "},
        {-1.0f + 1.0f / 4096, 12, "-4095", "   -4095", "F001", "   "},
        // A positive value never reaches the sign bit.
        {511.0f / 256, 8, " 255 *2", "     255", "0FF", " *2"},
        {static_cast<float>((1 << 24) - 1) / (1 << 23), 23, " 8388607 *2", " 8388607", "7FFFFF", " *2"},
        // Negative values reach -2^b.
        {-511.0f / 256, 8, "-256 *2", "    -256", "F00", " *2"},
    };
    for (const auto& t : table) {
        SCOPED_TRACE(testing::Message() << t.x << " at " << t.b);
        // IntegerValueText takes the scale 2^b, whereas HexCoefficient takes b itself. ldexp gives
        // the power of two exactly.
        EXPECT_EQ(IntegerValueText(t.x, std::ldexp(1.0f, t.b)), Field(t.integerField));
        const velkor::HexTexts h = HexCoefficient(t.x, t.b);
        EXPECT_EQ(h.integer, t.integer);
        EXPECT_EQ(h.hex, t.hex);
        EXPECT_EQ(h.marker, t.marker);
    }
}

// Every line of the script's table: b x quantized|integer|hex|marker.
TEST(CoefficientTexts, AgreeWithTheReferenceOverEveryWordlength) {
    std::ifstream in(VELKOR_QUANTIZE_TEST_DATA "/quantized_texts.txt");
    ASSERT_TRUE(in) << "missing fixture";
    std::string line;
    int cases = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line.substr(0, line.find('|')));
        int b = 0;
        std::string xs, qs;
        fields >> b >> xs >> qs;
        // The texts after the first bar are cut out by hand, not with stream extraction, because a
        // field may be empty and the blanks in the marker are significant.
        std::string rest = line.substr(line.find('|') + 1);
        const std::string integer = rest.substr(0, rest.find('|'));
        rest = rest.substr(rest.find('|') + 1);
        const std::string hex = rest.substr(0, rest.find('|'));
        const std::string marker = rest.substr(rest.find('|') + 1);
        const float x = std::strtof(xs.c_str(), nullptr);
        const float expected = std::strtof(qs.c_str(), nullptr);
        const float s = std::ldexp(1.0f, b);
        SCOPED_TRACE(line);
        const float q = velkor::QuantizeValue(x, s);
        // The quantized value must match exactly, bit rounding included. A mismatch ends the test
        // here, since both texts below are made from q and would only repeat the error.
        ASSERT_EQ(q, expected);
        // The decimal listing carries the marker inside its field, directly after the integer; the
        // hexadecimal listing keeps it apart. A marker of three blanks adds nothing, as the
        // padding covers it.
        EXPECT_EQ(IntegerValueText(q, s), Field(integer + (marker == " *2" ? " *2" : "")));
        const velkor::HexTexts h = HexCoefficient(q, b);
        // An absent integer stays an empty string instead of eight blanks. Otherwise it is
        // right-aligned: " 64" gets five more blanks.
        EXPECT_EQ(h.integer, integer.empty() ? "" : std::string(8 - integer.size(), ' ') + integer);
        EXPECT_EQ(h.hex, hex);
        EXPECT_EQ(h.marker, marker);
        ++cases;
    }
    // A fixture holding nothing but comments would otherwise pass without comparing anything.
    EXPECT_GT(cases, 0);
}

}  // namespace
