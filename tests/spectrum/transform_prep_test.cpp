// Transform preparation: FFT sizes, sample scaling and rounding, the Bessel
// series and the five windows.
#include "spectrum/transform_prep.h"

#include <algorithm>
#include <cmath>

#include "reference.h"
#include "spectrum/windows.h"

namespace velkor::spectest {
namespace {

TEST(FftSize, DefaultIsTheSmallestListedPowerOfTwoNotBelowTheCount) {
    struct Row {
        int count, size;
    } rows[] = {{1, 8},   {2, 8},     {3, 8},     {7, 8},      {8, 8},       {9, 16},     {16, 16},
                {17, 32}, {300, 512}, {512, 512}, {513, 1024}, {4097, 8192}, {8192, 8192}};
    // Count 300 lies between 256 and 512 and gets 512; counts below 8 still get 8, the smallest
    // size listed.
    for (const Row& r : rows) {
        int item = DefaultFftSizeItem(r.count);
        EXPECT_EQ(FftSizeOfItem(item), r.size) << r.count;
        TransformPlan plan;
        ASSERT_TRUE(PlanFftSize(item, r.count, plan).ok);
        EXPECT_EQ(plan.fftSize, r.size);
        EXPECT_EQ(plan.fftHalf, r.size / 2);
        // The stages belong to half the size: 512 gives 8, because 2^8 = 256.
        EXPECT_EQ(1 << plan.fftStages, r.size / 2);
    }
    // Every power of two is its own default, exactly at the boundary a float
    // logarithm can miss.
    for (int item = 1; item <= kFftSizeItems; ++item) {
        EXPECT_EQ(DefaultFftSizeItem(FftSizeOfItem(item)), item);
        if (item > 1) {
            // One sample more than the next smaller size must move up: 513 no longer fits 512 and
            // takes 1024.
            EXPECT_EQ(DefaultFftSizeItem(FftSizeOfItem(item - 1) + 1), item);
        }
    }
}

TEST(FftSize, SizeBelowTheCountOrOutsideTheListIsRefused) {
    TransformPlan plan;
    // Values that no choice below would produce, so a refusal that wrote to the plan would be
    // noticed.
    plan.fftSize = 1024;
    plan.fftHalf = 512;
    plan.fftStages = 9;
    // Item 0 is the heading of the list and 12 lies past its last entry, since the sizes are items
    // 1 to 11.
    for (int item : {0, 6, 12}) {  // 6 is 256, below 300 samples
        EXPECT_FALSE(PlanFftSize(item, 300, plan).ok) << item;
        EXPECT_EQ(plan.fftSize, 1024);  // a refused choice changes nothing
    }
    EXPECT_TRUE(PlanFftSize(7, 300, plan).ok);
    EXPECT_EQ(plan.fftSize, 512);
    std::vector<std::string> list = FftSizeList();
    ASSERT_EQ(list.size(), 12u);
    EXPECT_EQ(list[0], "SELECT FFT SIZE");
    EXPECT_EQ(list[1], " 8");
    EXPECT_EQ(list[11], " 8192");
}

TEST(SampleQuantization, RoundingScalingAndWordlength) {
    struct Row {
        float x, steps, expected;
    } rows[] = {{0.99f, 8, 0.875f},   {-0.99f, 8, -0.875f},          {0.06f, 8, 0.0f},
                {0.0625f, 8, 0.125f}, {-0.0625f, 8, -0.125f},        {1.0f, 8, 0.875f},
                {-5.0f, 8, -0.875f},  {0.3f, 32768, 9830.0f / 32768}};
    // x * steps is rounded with halves away from zero, then limited to steps - 1 on both sides.
    // 0.0625 * 8 = 0.5 goes up to 1, giving 0.125; 0.99 * 8 = 7.92 goes to 8, is cut to 7 and
    // gives 0.875.
    for (const Row& r : rows) EXPECT_EQ(RoundToWordlength(r.x, r.steps), r.expected) << r.x;

    std::vector<float> samples = {0.2f, -0.8f, 0.5f, 0.0f};
    EXPECT_EQ(SampleMaxMagnitude(samples, 3), 0.8f);
    // Zero and negative factors are replaced by 1, which leaves the samples unscaled.
    EXPECT_EQ(ScaleFactorFromEntry(0.0f), 1.0f);
    EXPECT_EQ(ScaleFactorFromEntry(-2.0f), 1.0f);
    // The factor times the largest magnitude must stay in range: 2 * 0.8 = 1.6 does not, 1.2 * 0.8
    // = 0.96 does.
    EXPECT_FALSE(ScaleFactorFits(2.0f, 0.8f));
    EXPECT_TRUE(ScaleFactorFits(1.0f, 0.8f));
    EXPECT_TRUE(ScaleFactorFits(1.2f, 0.8f));  // 0.96; a power of 0.5 is not required

    int16_t wl = 15;
    EXPECT_TRUE(SampleWordlengthFromEntry(2.0, wl).ok);
    EXPECT_EQ(wl, 2);
    EXPECT_TRUE(SampleWordlengthFromEntry(22.5, wl).ok);  // halves to even
    EXPECT_EQ(wl, 22);
    // The limits apply after rounding: 1.4 becomes 1 and 23.6 becomes 24, both refused. The output
    // keeps its last accepted value, 22.
    for (double bad : {1.0, 1.4, 23.6, 24.0, -3.0}) {
        EXPECT_FALSE(SampleWordlengthFromEntry(bad, wl).ok) << bad;
        EXPECT_EQ(wl, 22);
    }
}

TEST(SampleQuantization, WorkArrayHoldsTheSelectedSamplesThenZeros) {
    std::vector<float> samples = {0.99f, -0.99f, 0.06f, 0.5f,
                                  0.0f};  // 4 samples and the 0 behind them
    TransformPlan plan;
    ASSERT_TRUE(PlanFftSize(1, 4, plan).ok);
    std::vector<float> w;
    ASSERT_TRUE(FillWorkArray(samples, 4, plan, w).ok);
    // The array has one element more than the size, 9 for size 8, and what lies behind the
    // selected samples is zero.
    EXPECT_EQ(w, (std::vector<float>{0.99f, -0.99f, 0.06f, 0.5f, 0, 0, 0, 0, 0}));
    plan.quantizeChoice = 2;
    plan.scaleFactor = 0.5f;
    // Three bits with sign leave 2^2 = 4 steps. 0.99 * 0.5 * 4 = 1.98 rounds to 2 and gives 0.5;
    // 0.06 * 0.5 * 4 = 0.12 rounds to 0; 0.5 * 0.5 * 4 = 1 gives 0.25.
    plan.sampleWordlength = 3;
    ASSERT_TRUE(FillWorkArray(samples, 4, plan, w).ok);
    EXPECT_EQ(w, (std::vector<float>{0.5f, -0.5f, 0, 0.25f, 0, 0, 0, 0, 0}));
    // A plan for which no size has been chosen cannot be filled.
    TransformPlan none;
    EXPECT_FALSE(FillWorkArray(samples, 4, none, w).ok);
    EXPECT_FALSE(FillWorkArray(samples, 9, plan, w).ok);  // more samples than the size
}

TEST(Windows, BesselSeriesMatchesScipy) {
    int seen = 0;
    for (const RefLine& r : ReadReference()) {
        if (r.tag != "bessel") continue;
        std::vector<double> v = r.Numbers();
        float x = static_cast<float>(v[0]);
        // The tolerance is relative because the function grows roughly exponentially with x.
        EXPECT_NEAR(BesselI0(x), v[1], 2e-6 * v[1]) << x;
        ++seen;
    }
    // Makes sure the fixture really supplied its eight values; the loop alone would pass without
    // any.
    EXPECT_EQ(seen, 8);
    EXPECT_EQ(BesselI0(0.0f), 1.0f);
    EXPECT_TRUE(std::isnan(BesselI0(std::nanf(""))));  // ends instead of looping
}

// A window line holds the item, the sample count and then that many weights, which is why Numbers
// skips two words.
TEST(Windows, WeightsMatchTheReferenceDefinitions) {
    int seen = 0;
    for (const RefLine& r : ReadReference()) {
        if (r.tag != "window") continue;
        int item = std::stoi(r.words[0]);
        int count = std::stoi(r.words[1]);
        std::vector<double> ref = r.Numbers(2);
        ASSERT_EQ(static_cast<int>(ref.size()), count);
        // Weighting ones leaves the weights themselves in the array. The three extra elements must
        // still be 1 afterwards, which shows that nothing past count is touched.
        std::vector<float> work(static_cast<size_t>(count) + 3, 1.0f);
        ASSERT_TRUE(ApplyWindow(work, count, item).ok);
        for (int i = 0; i < count; ++i) {
            double tol = item >= 3 ? 3e-6 : 1e-7;  // Kaiser: the float Bessel series
            EXPECT_NEAR(work[static_cast<size_t>(i)], ref[static_cast<size_t>(i)], tol)
                << WindowName(item) << " L " << count << " i " << i;
            EXPECT_NEAR(WindowWeight(item, i, count), ref[static_cast<size_t>(i)], tol);
        }
        for (size_t i = static_cast<size_t>(count); i < work.size(); ++i) EXPECT_EQ(work[i], 1.0f);
        ++seen;
    }
    EXPECT_EQ(seen, 40);
}

TEST(Windows, ShapesNamesAndRefusals) {
    std::vector<float> w(5, 1.0f);
    ASSERT_TRUE(ApplyWindow(w, 5, 1).ok);
    // Weights are 0.5 - 0.5 cos(2 pi i / 4): the divisor is L - 1 = 4, so index 4 comes back to 0.
    EXPECT_EQ(w, (std::vector<float>{0, 0.5f, 1, 0.5f, 0}));  // symmetric, zero at both ends
    std::vector<float> h(4, 1.0f);
    ASSERT_TRUE(ApplyWindow(h, 4, 2).ok);
    // Here the divisor is L = 4 and not 3: 0.54 - 0.46 cos(2 pi i / 4) gives 0.08, 0.54, 1, 0.54.
    EXPECT_NEAR(h[0], 0.08f, 1e-7);
    EXPECT_NEAR(h[1], 0.54f, 1e-7);
    EXPECT_NEAR(h[2], 1.0f, 1e-7);
    EXPECT_NEAR(h[3], 0.54f, 1e-7);  // periodic: the last value is not 0.08
    // Kaiser peaks at M = L/2 rounded half to even: 7 samples give M = 4, 5 give M = 2.
    for (int count : {5, 7, 8}) {
        std::vector<float> k(static_cast<size_t>(count), 1.0f);
        ASSERT_TRUE(ApplyWindow(k, count, 4).ok);
        int peak = static_cast<int>(std::max_element(k.begin(), k.end()) - k.begin());
        // With an even L, or an L/2 rounded up, the peak lies right of the middle: for 7 samples
        // it is at index 4, leaving two samples after it.
        EXPECT_EQ(peak, count == 5 ? 2 : 4) << count;
        EXPECT_EQ(k[static_cast<size_t>(peak)], 1.0f);
        // At index 0 the Bessel argument is 0 and BesselI0(0) is 1, so the weight is 1 /
        // BesselI0(B), with B = 6.9 for item 4.
        EXPECT_NEAR(k[0], 1.0f / BesselI0(6.9f), 1e-9);
    }
    EXPECT_EQ(WindowTable().size(), 6u);
    for (const std::string& row : WindowTable()) EXPECT_EQ(row.size(), 58u);
    EXPECT_EQ(WindowName(1), "Raised-Cosine");
    EXPECT_EQ(WindowName(5), "Kaiser (B=8.2)");
    std::vector<float> keep = {0.5f, 0.25f};
    // Three refusals: an item past the last window, a count larger than the array, and a count of
    // 0. In each case the samples must stay as they were, not half weighted.
    EXPECT_FALSE(ApplyWindow(keep, 2, 6).ok);
    EXPECT_FALSE(ApplyWindow(keep, 3, 1).ok);
    EXPECT_FALSE(ApplyWindow(keep, 0, 1).ok);
    EXPECT_EQ(keep, (std::vector<float>{0.5f, 0.25f}));
}

}  // namespace
}  // namespace velkor::spectest
