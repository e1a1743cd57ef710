// Axis ranges: the worked ranges of the axis rules (values by hand from
// the rules), the refused ranges, and the helpers of the scale dialog.
#include "plot/plot_scales.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using velkor::AxisScale;
using velkor::CheckAxisRange;

// In each row the results hang together: axisTop is top x step, axisBottom lies ten steps lower,
// and digits x 10^exp is the step. For 12.3..3.1 that is 13 x 1 = 13, 13 - 10 = 3 and 10 x 10^-1 =
// 1. A new row has to keep these relations.
TEST(CheckAxisRange, AcceptedRanges) {
    struct Case {
        double max, min;
        float ratio;
        double step;
        int32_t top;
        double axisTop, axisBottom;
        const char* digits;
        int16_t exp;
    };
    const Case cases[] = {
        {5000, 0, 1e6f, 500, 10, 5000, 0, "5", 2},
        {0.4, -83.2, 1000, 10, 1, 10, -90, "10", 0},
        {1.0, 0, 1000, 0.1, 10, 1.0, 0, "1", -1},
        {1.005, 0, 1000, 0.15, 10, 1.5, 0, "15", -2},  // widened, then shifted to start at 0
        {0.5, -60, 1000, 8, 1, 8, -72, "8", 0},        // 6 leaves too much below: 8
        {-10, -50, 1000, 5, -2, -10, -60, "5", 0},     // negative maximum truncates
        {12.3, 3.1, 1000, 1, 13, 13, 3, "10", -1},
        {1e-6, -1e-6, 1000, 2e-7, 5, 1e-6, -1e-6, "2", -7},
    };
    for (const Case& c : cases) {
        AxisScale a;
        // ASSERT ends the test at the first refused row, because the checks below read the fields
        // of a, which count only for an accepted range.
        ASSERT_TRUE(CheckAxisRange(c.max, c.min, a, c.ratio)) << c.min << ".." << c.max;
        // The tolerances scale with the step: steps here run from 2e-7 to 500, and one absolute
        // margin could not suit both ends.
        EXPECT_NEAR(a.Step, c.step, c.step * 1e-12) << c.min << ".." << c.max;
        EXPECT_EQ(a.TopIndex, c.top) << c.min << ".." << c.max;
        EXPECT_NEAR(a.Top, c.axisTop, c.step * 1e-9) << c.min << ".." << c.max;
        EXPECT_NEAR(a.Bottom, c.axisBottom, c.step * 1e-9) << c.min << ".." << c.max;
        EXPECT_EQ(a.StepDigits, c.digits) << c.min << ".." << c.max;
        EXPECT_EQ(a.LabelExponent, c.exp) << c.min << ".." << c.max;
        EXPECT_LE(a.Bottom, c.min + a.Step / 5)
            << "the data is not cut by more than a fifth of a step";
        EXPECT_GE(a.Top, c.max - a.Step * 0.011)
            << "a fraction below about 0.01 of a step rounds down";
    }
}

TEST(CheckAxisRange, RefusedRanges) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    struct Case {
        const char* what;
        double max, min;
        float ratio;
    };
    // 100.05 is about 2001 times its span of 0.05, against a ratio argument of 1000. 1e308 less
    // -1e308 exceeds the largest double and becomes infinite. The last three rows pass a ratio of
    // 1e30 so that it does not catch them: a span of 1 at 1e12 has steps near 0.1 and so a top
    // index near 1e13, far beyond int32_t.
    const Case cases[] = {
        {"narrow for its size", 100.05, 100.00, 1000},
        {"zero", 3, 3, 1000},
        {"zero at 0", 0, 0, 1000},
        {"reversed", 0, 10, 1000},
        {"infinite top", inf, 0, 1e6f},
        {"infinite bottom", 0, -inf, 1e6f},
        {"not a number", nan, 0, 1e6f},
        {"span overflows", 1e308, -1e308, 1e6f},
        {"too many steps above zero", 1e12, 1e12 - 1, 1e30f},
        {"too many steps below zero", -1e12, -1e12 - 1, 1e30f},
        {"tiny around a huge negative value", -1e300, -1e300 * (1 + 1e-15), 1e30f},
    };
    for (const Case& c : cases) {
        AxisScale a;
        EXPECT_FALSE(CheckAxisRange(c.max, c.min, a, c.ratio)) << c.what;
    }
}

TEST(CheckAxisRange, EveryMantissaAndScaleEnds) {
    // Ranges over many decades end with a table step, ten intervals, and
    // labels that fit 32 bits; a sweep also shows no input loops for ever.
    for (int e = -30; e <= 30; e += 3)
        for (double m : {1.0, 1.3, 2.2, 2.9, 3.7, 4.4, 5.5, 6.6, 7.7, 9.9}) {
            // The offsets put the span from zero up, centred on zero, wholly above zero, and
            // ending at zero. With m = 1.3 and e = 0 the span is 13, and -0.5 gives -6.5..6.5.
            for (double offset : {0.0, -0.5, 0.3, -1.0}) {
                const double span = m * std::pow(10.0, e) * 10;
                const double min = offset * span, max = min + span;
                AxisScale a;
                // Refused ranges are passed over: the sweep checks the shape of accepted axes, not
                // which ranges are accepted.
                if (!CheckAxisRange(max, min, a, 1e6f)) continue;
                EXPECT_NEAR(a.Top - a.Bottom, 10 * a.Step, 10 * a.Step * 1e-9);
                EXPECT_LE(a.Bottom, min + a.Step / 5 + 1e-9 * span);
                EXPECT_GE(a.Top, max - 0.011 * a.Step - 1e-9 * span);
                bool inTable = false;
                for (const auto& t : velkor::kTickStepTable)
                    inTable = inTable || a.StepDigits == t.Digits;
                EXPECT_TRUE(inTable);
            }
        }
}

TEST(ArrayMinMax, StrictComparisonsAndBadIndices) {
    const std::vector<float> v = {3, -1, 7, 7, -1, 2};
    float hi = 0, lo = 0;
    // Both indices are inclusive, so 0..5 covers the six values and 6 is already past the end.
    ASSERT_TRUE(velkor::ArrayMinMax(v, 0, 5, hi, lo));
    EXPECT_EQ(hi, 7);
    EXPECT_EQ(lo, -1);
    ASSERT_TRUE(velkor::ArrayMinMax(v, 2, 2, hi, lo));
    EXPECT_EQ(hi, 7);
    EXPECT_EQ(lo, 7);
    ASSERT_TRUE(velkor::ArrayMinMax(v, 5, 5, hi, lo));
    EXPECT_EQ(hi, 2);
    // 99 does not occur in v, so a write during one of the three refusals (reversed, past the end,
    // negative) would show.
    hi = lo = 99;
    EXPECT_FALSE(velkor::ArrayMinMax(v, 3, 2, hi, lo));
    EXPECT_FALSE(velkor::ArrayMinMax(v, 0, 6, hi, lo));
    EXPECT_FALSE(velkor::ArrayMinMax(v, -1, 2, hi, lo));
    EXPECT_EQ(hi, 99) << "outputs untouched on refusal";
}

TEST(ClipValue, UpperFirstThenLower) {
    EXPECT_EQ(velkor::ClipValue(5, 0, 3), 3);
    EXPECT_EQ(velkor::ClipValue(-5, 0, 3), 0);
    EXPECT_EQ(velkor::ClipValue(2, 0, 3), 2);
    // 2 is above the upper bound 1 and comes back as 1; going on to compare that with the lower
    // bound 3 would give 3.
    EXPECT_EQ(velkor::ClipValue(2, 3, 1), 1)
        << "with lower above upper, upper wins for a value above it";
}

TEST(ScaleDialogHelpers, GridIndicesAndTheDbFloor) {
    // Grid 0..1000 Hz in steps of 10 (indices 0..100).
    struct Case {
        float f;
        int16_t low, high;
    };
    // Halves go to the even index: 1.5 and 2.5 steps both give 2. Values moderately outside are
    // clipped to the nearer end, 0 or 100.
    const Case cases[] = {
        {0, 0, 0},   {14, 1, 1},       {15, 2, 2},     {25, 2, 2},
        {-50, 0, 0}, {2000, 100, 100}, {1e9f, 0, 100}, {-1e9f, 0, 100}};  // far off: the whole grid
    for (const Case& c : cases) {
        EXPECT_EQ(velkor::GridIndexLow(c.f, 0, 10, 100), c.low) << c.f;
        EXPECT_EQ(velkor::GridIndexHigh(c.f, 0, 10, 100), c.high) << c.f;
    }
    struct Floor {
        float max, min, amin, want;
    };
    // The floor lies 10 dB below -Amin, taken down to a multiple of ten: 60 gives -70, 65 gives
    // -75 and so -80. A minimum above the floor stays (-50), and so does one whose maximum is not
    // above the floor (-70).
    const Floor floors[] = {
        {-1, -120, 60, -70}, {-1, -120, 65, -80}, {-1, -50, 60, -50}, {-70, -120, 60, -120}};
    for (const Floor& f : floors) {
        float min = f.min;
        velkor::ApplyDbFloor(f.max, min, f.amin);
        EXPECT_EQ(min, f.want) << f.amin;
    }
    std::vector<float> db(101, -3.0f);
    db[50] = -150;
    db[3] = 0.5f;
    float hi = 0, lo = 0;
    ASSERT_TRUE(velkor::AmplitudeRange(db, 0, 1000, 0, 10, 100, 60, hi, lo));
    EXPECT_EQ(hi, 0.5f);
    EXPECT_EQ(lo, -70.0f);
    // 100..400 Hz is indices 10..40, which leaves out both the 0.5 at 30 Hz and the -150 at 500
    // Hz.
    ASSERT_TRUE(velkor::AmplitudeRange(db, 100, 400, 0, 10, 100, 60, hi, lo));
    EXPECT_EQ(lo, -3.0f);
    EXPECT_FALSE(velkor::AmplitudeRange(db, 0, 1000, 0, 0, 100, 60, hi, lo)) << "no grid step";
}

}  // namespace
