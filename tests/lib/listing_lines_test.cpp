// Listing lines: columns and the TAB rule, the band table on both devices
// and with both marking rules, the two-column tap table and the tap sums.
#include "lib/listing_lines.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using velkor::ListingDevice;
using velkor::ListingLine;

// Columns count from 1, so At(5) writes after four blanks. When the line is already past the
// column, a CR LF is put in and the text goes to that column of the new line; later columns are
// counted from there too, which puts y three cells after x.
TEST(ListingLine, ColumnsAndAPassedColumn) {
    EXPECT_EQ(ListingLine().At(5, "ab").At(10, "c").Text(), "    ab   c");
    EXPECT_EQ(ListingLine("abc").At(4, "d").Text(), "abcd");              // already there
    EXPECT_EQ(ListingLine("abcdef").At(3, "x").Text(), "abcdef\r\n  x");  // passed: next line
    EXPECT_EQ(ListingLine("abcdef").At(3, "x").At(6, "y").Text(), "abcdef\r\n  x  y");
}

TEST(BandTable, HeadingAndLines) {
    EXPECT_EQ(velkor::BandTableHeading1(), std::string(11, ' ') + "LOW" + std::string(17, ' ') +
                                               "HIGH" + std::string(6, ' ') + "REJECTION");
    EXPECT_EQ(velkor::BandTableHeading2(),
              "  BAND     EDGE      TYPE      EDGE      OR RIPPLE    DEVIATION    WEIGHT");
    // The two edges stand side by side in the row, though the listing prints the type between
    // them.
    const velkor::BandTableRow stop{1, 0, 1000, "STOP", 60.0f, 0.001f, 1};
    // The ripple 0.008686 is printed with two decimals, as 0.01 dB.
    const velkor::BandTableRow pass{2, 1500, 5000, "PASS", 0.008686f, 0.001f, 1};
    // The stop band has no mark. For a pass band the screen gets the single byte F1, the
    // plus-minus sign of the PC character set, and the printer gets plus, backspace, underscore,
    // which strike one over the other. Both fill one print position, so the columns after them
    // stay in line. With markEveryPassBand off, multiband brings the mark back.
    struct Case {
        const char* what;
        velkor::BandTableRow row;
        velkor::BandTableLineOptions options;
        std::string line;
    } cases[] = {
        {"stop band",
         stop,
         {},
         "    1   0.00000      STOP   1.00000E+03   60.00 dB    1.00E-03    1.000E+00"},
        {"pass band on the screen",
         pass,
         {},
         "    2   1.50000E+03  PASS   5.00000E+03  \xF1 0.01 dB    1.00E-03    1.000E+00"},
        {"pass band on the printer",
         pass,
         {.device = ListingDevice::Printer},
         "    2   1.50000E+03  PASS   5.00000E+03  +\b_ 0.01 dB    1.00E-03    1.000E+00"},
        {"no mark for a tolerance design",
         pass,
         {.device = ListingDevice::Printer, .markEveryPassBand = false},
         "    2   1.50000E+03  PASS   5.00000E+03    0.01 dB    1.00E-03    1.000E+00"},
        {"the mark for a multiband design",
         pass,
         {.markEveryPassBand = false, .multiband = true},
         "    2   1.50000E+03  PASS   5.00000E+03  \xF1 0.01 dB    1.00E-03    1.000E+00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(velkor::BandTableLine(c.row, c.options), c.line) << c.what;
}

TEST(CoefficientTable, RowsAndMirrorIndices) {
    // N = 73: 37 taps in 19 rows; the last row has no right column.
    std::vector<float> h(37, 0.0f);
    h[0] = -0.000123f;
    h[18] = 0.5f;
    h[19] = 0.25f;
    h[36] = 0.25f;
    // Two taps share a row, rounded up: 37 taps need 19 rows.
    EXPECT_EQ(velkor::CoefficientRowCount(37), 19);
    EXPECT_EQ(velkor::CoefficientRowCount(2), 1);
    // Row r shows tap r - 1 on the left and the tap 19 further on at the right. The mirror index
    // is N - 1 - i, so tap 0 pairs with 72 and tap 19 with 53.
    EXPECT_EQ(velkor::CoefficientRow(h, 73, 1),
              "    H(   0) = -123.000E-06 = H(  72)      H(  19) =  0.250000    = H(  53)");
    // Tap 36 is the centre of 73 and so its own mirror.
    EXPECT_EQ(velkor::CoefficientRow(h, 73, 18),
              "    H(  17) =  0.00000     = H(  55)      H(  36) =  0.250000    = H(  36)");
    EXPECT_EQ(velkor::CoefficientRow(h, 73, 19), "    H(  18) =  0.500000    = H(  54)");
    // The equiripple listing counts from 1.
    EXPECT_EQ(velkor::CoefficientRow(h, 73, 19, velkor::TapIndexBase::One),
              "    H(  19) =  0.500000    = H(  55)");
    // Two stored taps stand for a filter of three: the second one is the centre.
    const std::vector<float> three = {0.1f, 0.8f};
    EXPECT_EQ(velkor::CoefficientRow(three, 3, 1).substr(0, 36),
              "    H(   0) =  0.100000    = H(   2)");
}

TEST(TapSums, CentreTapCountedOnce) {
    // The centre tap comes last. With an odd length it is counted once: 2 * 1.25 - 1 = 1.5, and 2
    // * 1.75 - 1 = 2.5 for the absolute values. With an even length every tap has a mirror, which
    // gives 2.5 and 3.5.
    const std::vector<float> h = {-0.25f, 0.5f, 1.0f};
    const velkor::TapSums odd = velkor::SymmetricTapSums(h, true);
    EXPECT_FLOAT_EQ(odd.dc, 2 * (-0.25f + 0.5f + 1.0f) - 1.0f);
    EXPECT_FLOAT_EQ(odd.worstCase, 2 * (0.25f + 0.5f + 1.0f) - 1.0f);
    const velkor::TapSums even = velkor::SymmetricTapSums(h, false);
    EXPECT_FLOAT_EQ(even.dc, 2.5f);
    EXPECT_FLOAT_EQ(even.worstCase, 3.5f);
    // With no taps there is no centre to take off, even when the length is called odd.
    EXPECT_EQ(velkor::SymmetricTapSums({}, true).dc, 0.0f);
}

}  // namespace
