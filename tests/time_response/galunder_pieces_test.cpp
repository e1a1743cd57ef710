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

}  // namespace
}  // namespace velkor::galunder
