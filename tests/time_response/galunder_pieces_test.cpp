// The time-response program's screen-free pieces: the coefficient words of
// the implementation table, the range check of the set-up, the stop lines,
// the status lines and the column order of the buffer listings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "time_response/compfxfp/coefficients.h"
#include "time_response/galunder/buffer_options.h"
#include "time_response/galunder/coefficient_range.h"
#include "time_response/galunder/describe.h"
#include "time_response/galunder/implementation_table.h"
#include "time_response/galunder/program_flow.h"
#include "time_response/galunder/snapshot.h"
#include "platform/screen.h"
#include "platform/test_keys.h"

namespace velkor::galunder {
namespace {

TEST(FormatCoefficientWord, IntegerHexAndMark) {
    struct Case {
        int b;
        float v;
        std::string integer, hex, mark;
    } cases[] = {
        {15, 32768, "", "", "   "},         // exactly 1
        {15, -65536, "", "", "   "},        // exactly -2
        {15, 49152, "   49152", "C000", " *2"},
        {15, -1, "      -1", "FFFF", "   "},
        {15, 0, "       0", "0000", "   "},
        {15, 1234, "    1234", "04D2", "   "},
        {11, -2048 + 1, "   -2047", "801", "   "},
        {23, 8388607, " 8388607", "7FFFFF", "   "},
        {2, 3, "       3", "3", "   "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.b) + " " + std::to_string(c.v));
        CoefficientWord w = FormatCoefficientWord(c.b, c.v);
        EXPECT_EQ(w.integer, c.integer);
        EXPECT_EQ(w.hex, c.hex);
        EXPECT_EQ(w.mark, c.mark);
    }
}

TimeResponseState TwoSections(int order) {
    TimeResponseState st;
    EXPECT_TRUE(DimensionIirArrays(st, order).ok);
    st.PlacementFactor = 1;
    return st;
}

TEST(CheckCoefficientRange, MaximumCountsEverySectionsB) {
    TimeResponseState st = TwoSections(4);
    st.AForm = 2;
    st.WorkB(1) = -1.5f;  // the B of a section other than the last one counts
    st.WorkC(2) = 0.9f;
    CoefficientRange r = CheckCoefficientRange(st);
    EXPECT_FLOAT_EQ(r.maximum, 1.5f);
    EXPECT_FALSE(r.a1TooLarge);
    EXPECT_EQ(JudgeCoefficientRange(st, r), RangeVerdict::kScalingRequired);

    // The first-order section's B is a placeholder and never counts.
    TimeResponseState odd = TwoSections(3);
    odd.AForm = 2;
    odd.WorkB(2) = 1.8f;
    odd.WorkC(2) = -0.5f;
    EXPECT_FLOAT_EQ(CheckCoefficientRange(odd).maximum, 0.5f);
}

TEST(CheckCoefficientRange, Verdicts) {
    TimeResponseState st = TwoSections(4);
    st.AForm = 1;
    st.WorkA1(1) = -1.25f;  // |A1| above 1 with the first form
    EXPECT_EQ(JudgeCoefficientRange(st, CheckCoefficientRange(st)), RangeVerdict::kA1TooLarge);
    st.WorkA1(1) = 0.5f;
    st.WorkB(2) = 2.5f;
    EXPECT_EQ(JudgeCoefficientRange(st, CheckCoefficientRange(st)), RangeVerdict::kAboveTwo);
    st.PlacementFactor = 2;  // lower placement halves what counts
    EXPECT_EQ(JudgeCoefficientRange(st, CheckCoefficientRange(st)), RangeVerdict::kScalingImpossible);
    st.WorkB(2) = 0.5f;
    EXPECT_EQ(JudgeCoefficientRange(st, CheckCoefficientRange(st)), RangeVerdict::kNoScaling);
    st.PlacementFactor = 1;
    EXPECT_EQ(JudgeCoefficientRange(st, CheckCoefficientRange(st)), RangeVerdict::kScalingOptional);
}

TEST(StopLines, ReasonsAndCounts) {
    TimeResponseState st;
    st.ResponseWord = "time";
    st.TimeIndex = 151;
    st.StopReason = "XKEY";
    EXPECT_EQ(StopReasonText(st), "Esc key was struck. ");
    EXPECT_EQ(StopCountText(st), "Time index = 150 .   Buffer contains 151 values.");
    st.StopReason = "BUFFIL";
    EXPECT_EQ(StopReasonText(st), "time response sample buffer is full. ");
    st.TimeIndex = 0;
    EXPECT_EQ(StopCountText(st), "Time index = 0.   Buffer contains 0 values.");
}

TEST(DescribeParameterLines, FixedPointTexts) {
    TimeResponseState st;
    st.IsIir = -1;
    st.BiquadTopology = "C";
    st.AForm = 1;
    st.CoefficientState = "R";
    st.CoefficientWordlength = 12;
    st.ComputationWordlength = 15;
    st.CoefficientPlacement = "LOWER";
    st.ScalingOption = "FACT2BD";
    st.ArithmeticType = "FX";
    st.AdditionMode = "S";
    st.QuantizationMode = "SM";
    st.AccumulationMode = "D";
    auto lines = DescribeParameterLines(st);
    EXPECT_EQ(lines[0].text, "Canonic Form -- A1 = A/A2, A2 = 1-2^(1-b)");
    EXPECT_EQ(lines[1].text, "fix-pt, 12  bits + sign. Position: LOWER. Scaling: FACT2BD");
    EXPECT_EQ(lines[2].text, "fix-pt,saturated,SM truncn,dbl-len accum, 15  bits + sign");
    st.IsFir = -1;
    st.IsIir = 0;
    st.CoefficientState = "F";
    st.ArithmeticType = "FP";
    lines = DescribeParameterLines(st);
    EXPECT_EQ(lines[0].text, "Direct Form");
    EXPECT_EQ(lines[1].text, "floating point.... Scaling: FACT2BD");
    EXPECT_EQ(lines[2].text, "floating point");
}

TEST(ColumnCells, ColumnsReadDownwards) {
    EXPECT_EQ(ColumnCells(0, 80, 20, 4, 0), (std::vector<long>{0, 20, 40, 60}));
    EXPECT_EQ(ColumnCells(80, 5, 20, 4, 0), (std::vector<long>{80}));
    EXPECT_EQ(ColumnCells(0, 10, 3, 4, 2), (std::vector<long>{2, 5, 8}));
    EXPECT_EQ(ColumnCells(0, 10, 3, 4, 0), (std::vector<long>{0, 3, 6, 9}));
}

TEST(FileTitleText, CentredOrCut) {
    EXPECT_EQ(FileTitleText(std::string(73, 'A')), "FILE " + std::string(73, 'A'));
    EXPECT_EQ(FileTitleText("B" + std::string(73, 'A')), "FILE " + std::string(73, 'A'));
    EXPECT_EQ(FileTitleText("C:\\X.FDF"), std::string(32, ' ') + "FILE C:\\X.FDF");
}

// FIR rows hold the integer as a number in its numeric field; -1 exactly
// (the only whole value the grid keeps) leaves the integer and hex blank.
TEST(ImplementationRows, FirRows) {
    TimeResponseState st;
    ASSERT_TRUE(DimensionFirArrays(st, 3).ok);
    st.ComputationWordlength = 15;
    st.CoefficientWordlength = 15;
    st.FirCoefficientScaled(0) = 49152;
    st.FirCoefficientScaled(1) = -1;
    st.FirCoefficientScaled(2) = -32768;
    const auto rows = ImplementationRows(st);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][0], "H(   0)      1.5000000        49152        C000  *2  ");
    EXPECT_EQ(rows[1][0], "H(   1)     -0.0000305           -1        FFFF" + std::string(6, ' '));
    EXPECT_EQ(rows[2][0], "H(   2)     -1.0000000" + std::string(5 + 8 + 8 + 1 + 3 + 2, ' '));
}

// A section per group: 6 rows with the first form's A1, else 5; the
// first-order section last with 4 or 3; pages of 3 or 4 sections.
TEST(ImplementationRows, SectionsAndPages) {
    TimeResponseState st;
    ASSERT_TRUE(DimensionIirArrays(st, 5).ok);
    st.ComputationWordlength = 15;
    st.CoefficientWordlength = 15;
    st.BiquadTopology = "C";
    st.AForm = 1;
    auto rows = ImplementationRows(st);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].size(), 6u);
    EXPECT_EQ(rows[2].size(), 4u);
    EXPECT_EQ(rows[2][0].substr(0, 7), " A1( 3)");
    EXPECT_EQ(ImplementationSectionsPerPage(st), 3);
    st.AForm = 2;
    rows = ImplementationRows(st);
    EXPECT_EQ(rows[0].size(), 5u);
    EXPECT_EQ(rows[2].size(), 3u);
    EXPECT_EQ(ImplementationSectionsPerPage(st), 4);

    // Lower placement in 10 bits: A2D and B rows beyond the 10-bit word are
    // marked, other rows and the first-order section never.
    st.CoefficientPlacement = "LOWER";
    st.CoefficientWordlength = 10;
    st.WorkB(1) = 1024;
    st.WorkA2D(1) = -1024;
    st.WorkA2D(2) = -1025;
    st.WorkA2(1) = 4000;
    st.WorkC(3) = 4000;
    rows = ImplementationRows(st);
    const std::string note = " <-- scale this by 1/2";
    auto marked = [&](const std::string& row) { return row.size() > note.size() && row.ends_with(note); };
    EXPECT_TRUE(marked(rows[0][3])) << rows[0][3];   // B(1) = 1024 > 1023
    EXPECT_FALSE(marked(rows[0][1])) << rows[0][1];  // A2D(1) = -1024 fits
    EXPECT_TRUE(marked(rows[1][1])) << rows[1][1];   // A2D(2) = -1025
    EXPECT_FALSE(marked(rows[0][0])) << rows[0][0];  // A2
    EXPECT_FALSE(marked(rows[2][2])) << rows[2][2];  // C of the first-order section
}

// The saved block: fixed-point integers over S (16384 at b 15 is 0.5), the
// form text by AForm, the smaller wordlength.
TEST(MakeTimeResponseBlock, FixedPointValuesAndTexts) {
    TimeResponseState st;
    st.ArithmeticType = "FX";
    st.FixedPointScale = 32768;
    st.ComputationWordlength = 15;
    st.CoefficientWordlength = 12;
    st.AForm = 1;
    st.ResponseType = 2;
    st.TimeIndex = 3;
    st.SampleBuffer[0] = 16384;
    st.SampleBuffer[1] = -32768;
    st.SampleBuffer[2] = 1;
    TimeResponseBlock b = MakeTimeResponseBlock(st, "", 1);
    EXPECT_EQ(b.kind, ResponseKind::Step);
    EXPECT_EQ(b.formText, ", A1 <> 1");
    EXPECT_EQ(b.coefficientWordlength, 12);
    EXPECT_EQ(b.samples, (std::vector<float>{0.5f, -1.0f, 1.0f / 32768}));
    std::string text;
    ASSERT_TRUE(FormatTimeResponseBlock(b, text).ok);
    EXPECT_NE(text.find("\n .5 -1  3.0517578E-05  0 "), std::string::npos) << text;
}

// A fixed-point canonic section whose state overflowed shows its WN
// highlighted while its other values stay normal.
TEST(ShowSnapshot, OverflowedStateHighlightedAlone) {
    static GalunderState s;
    TimeResponseState& st = s.tr();
    ASSERT_TRUE(DimensionIirArrays(st, 4).ok);
    st.ScalingOption = "(none)";
    st.StopHint = "hint";
    st.SectionSignal(0) = 100;
    st.SectionSignal(1) = 200;
    st.WN(1) = 300;
    st.PartialTerm[1](1) = 11;
    st.PartialTerm[2](1) = -8388608;
    st.OverflowFlag[3](1) = -1;
    pc::UseKeyScript("");
    pc::Screen() = pc::TextScreen{};
    EXPECT_EQ(ShowSnapshot(s, KernelKind::kFixedCanonic, 7, false), "");
    const uint8_t normal = pc::MakeAttr(15, 1);
    const uint8_t high = pc::MakeAttr(14, 4);
    auto text = [](int col) {
        std::string t;
        for (int c = col; c < col + 8; ++c) t += static_cast<char>(pc::Screen().cells[4 * 80 + c - 1].ch);
        return t;
    };
    EXPECT_EQ(text(19), "     300");
    for (int c = 19; c < 27; ++c) EXPECT_EQ(pc::ScreenAttr(5, c), high) << c;
    for (int col : {8, 30, 40, 51}) EXPECT_EQ(pc::ScreenAttr(5, col + 7), normal) << col;
    EXPECT_EQ(text(8), "     100");
    EXPECT_EQ(text(40), "      11");
    EXPECT_EQ(text(51), "-8388608");
    // The second section's row: nothing overflowed.
    EXPECT_EQ(pc::ScreenAttr(6, 26), normal);
}

// The fixed-point FIR snapshot tells an accumulator overflow on row 12 and
// clears the row when there was none.
TEST(ShowSnapshot, FirAccumulatorOverflowLine) {
    static GalunderState s;
    TimeResponseState& st = s.tr();
    ASSERT_TRUE(DimensionFirArrays(st, 3).ok);
    st.StopHint = "hint";
    st.FirDelay(0) = 5;
    st.FirOutput = -7;
    st.OverflowFlag[1](1) = -1;
    pc::UseKeyScript("");
    pc::Screen() = pc::TextScreen{};
    ShowSnapshot(s, KernelKind::kFixedFir, 3, false);
    auto row = [](int r) {
        std::string t;
        for (int c = 1; c <= 80; ++c) t += static_cast<char>(pc::Screen().cells[(r - 1) * 80 + c - 1].ch);
        return t;
    };
    const std::string line = "Accumulator overflowed/saturated during computation of this output sample";
    EXPECT_EQ(row(12).substr(3, line.size()), line);
    EXPECT_EQ(pc::ScreenAttr(12, 4), pc::MakeAttr(12, 4));
    EXPECT_EQ(row(5).substr(28, 21), "       5           -7");  // input at 29, output at 42
    st.OverflowFlag[1](1) = 0;
    ShowSnapshot(s, KernelKind::kFixedFir, 4, false);
    EXPECT_EQ(row(12), std::string(80, ' '));
    EXPECT_EQ(pc::ScreenAttr(12, 4), 31);
}

}  // namespace
}  // namespace velkor::galunder
