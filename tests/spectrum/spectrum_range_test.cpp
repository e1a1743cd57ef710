// Spectra beyond the single-precision range: a transform that overflows is
// refused before it changes the state; magnitudes the T scaling takes past
// the range leave no spectrum rather than infinite values.
#include <gtest/gtest.h>

#include <cfloat>
#include <vector>

#include "spectrum/spectrum_compute.h"
#include "spectrum/spectrum_state.h"
#include "spectrum/transform_prep.h"

namespace {

using namespace velkor;

std::vector<float> Work(const std::vector<float>& samples, TransformPlan& plan) {
    EXPECT_TRUE(PlanFftSize(1, static_cast<int>(samples.size()), plan).ok);  // 8 points
    std::vector<float> work;
    EXPECT_TRUE(FillWorkArray(samples, static_cast<int>(samples.size()), plan, work).ok);
    return work;
}

TEST(SpectrumRange, AnOverflowingTransformIsRefusedAndTheEarlierSpectrumStays) {
    SpectrumState st;
    TransformPlan plan;
    std::vector<float> work = Work({1, 0, 0, 0, 0, 0, 0, 0}, plan);
    bool zero = false;
    ASSERT_TRUE(ComputeSpectrum(st, plan, work, {}, zero).ok);
    const std::vector<float> before = st.SpectrumMagnitude;
    ASSERT_EQ(before.size(), 5u);

    const std::vector<std::vector<float>> blocks = {
        {FLT_MAX, FLT_MAX, 0, 0, 0, 0, 0, 0},         // X(0) overflows
        {FLT_MAX, FLT_MAX, -FLT_MAX, 1, FLT_MAX, 0, 0, 0},  // infinities meet: NaN
    };
    for (const auto& b : blocks) {
        TransformPlan p;
        std::vector<float> w = Work(b, p);
        p.windowItem = 2;
        const Status s = ComputeSpectrum(st, p, w, {}, zero);
        EXPECT_FALSE(s.ok);
        EXPECT_EQ(s.message, "the transform exceeds the single-precision range");
        EXPECT_EQ(st.SpectrumComputed, -1);
        EXPECT_EQ(st.Windowed, 0);
        EXPECT_EQ(st.SpectrumMagnitude, before);
    }
}

TEST(SpectrumRange, MagnitudesScaledPastTheRangeLeaveNoSpectrum) {
    SpectrumState st;
    TransformPlan plan;
    // A finite transform (X(0) = 2E37), scaled by T = 1/fs with fs = 0.01.
    std::vector<float> work = Work({1e37f, 1e37f, 0, 0, 0, 0, 0, 0}, plan);
    bool zero = false;
    const SpectrumScaling byPeriod{SpectrumMode::kTransform, true, 0.01f};
    const Status s = ComputeSpectrum(st, plan, work, byPeriod, zero);
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(s.message, "scaled values exceed the single-precision range");
    EXPECT_EQ(st.SpectrumComputed, 0);

    // The same block unscaled is a spectrum.
    std::vector<float> again = Work({1e37f, 1e37f, 0, 0, 0, 0, 0, 0}, plan);
    ASSERT_TRUE(ComputeSpectrum(st, plan, again, {}, zero).ok);
    EXPECT_EQ(st.SpectrumComputed, -1);
    EXPECT_FLOAT_EQ(st.SpectrumMagnitude[0], 2e37f);
}

}  // namespace
