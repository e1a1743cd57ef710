// The spectrum computation: the phase angle, exact spectra of simple blocks,
// prepared and transformed blocks against numpy, the -500 dB zero, and the
// state changing only once the transform has run.
#include "spectrum/spectrum_compute.h"

#include <algorithm>
#include <cmath>

#include "reference.h"
#include "spectrum/transform_prep.h"
#include "spectrum/windows.h"

namespace velkor::spectest {
namespace {

// Fifteen digits are enough, because the float comparison below needs only that this rounds to the
// same single-precision value as pi.
constexpr double kPi = 3.14159265358979;

// A part that is tiny beside the other counts as zero, so (2, 1e-21) gives exactly the angle of
// (2, 0). Two rules are easy to lose: with a negative real part the sign of a tiny imaginary part
// still picks +pi or -pi, and a zero real part with an imaginary part of 1e-25 gives 0, not pi/2.
TEST(PhaseAngle, FourQuadrantsAndTheNegligibleParts) {
    struct Row {
        float re, im;
        double expected;
    } rows[] = {
        {0, 0, 0},
        {1, 1, kPi / 4},
        {-1, 1, 3 * kPi / 4},
        {-1, -1, -3 * kPi / 4},
        {1, -1, -kPi / 4},
        {2, 0, 0},
        {2, 1e-21f, 0},
        {-2, 0, kPi},
        {-2, 1e-25f, kPi},
        {-2, -1e-25f, -kPi},
        {0, 3, kPi / 2},
        {1e-25f, -3, -kPi / 2},
        {-1e-21f, 3, kPi / 2},
        {0, 1e-25f, 0},
        {3, 4, std::atan(4.0 / 3.0)},
    };
    // Near pi neighbouring floats lie about 2.4e-7 apart, so 2e-7 admits a correctly rounded
    // result and little more.
    for (const Row& r : rows)
        EXPECT_NEAR(PhaseAngle(r.re, r.im), r.expected, 2e-7) << r.re << " " << r.im;
    // The tolerance above would also accept the float just below, which is about 1.5e-7 from pi;
    // this pins the nearest one.
    EXPECT_EQ(PhaseAngle(-2, 0), static_cast<float>(kPi));
}

struct Result {
    SpectrumState st;
    bool zero = false;
};

// Runs the steps in the order they depend on each other: plan the size, fill the work array,
// weight it, transform it. A size item k stands for 2^(k+2) points, so item 1 is 8 points and item
// 4 is 64.
Result Spectrum(const std::vector<float>& samples, int sizeItem, int window,
                SpectrumScaling scaling = {}) {
    Result r;
    TransformPlan plan;
    // The checks here are EXPECT, not ASSERT, because a fatal assertion returns without a value
    // and cannot be used in a function that returns a result. After a failure the helper therefore
    // runs on.
    EXPECT_TRUE(PlanFftSize(sizeItem, static_cast<int>(samples.size()), plan).ok);
    // The plan carries the item so that the state can report the window; the weighting itself is
    // done by the ApplyWindow call. Item 0 means no window.
    plan.windowItem = static_cast<int16_t>(window);
    std::vector<float> work;
    EXPECT_TRUE(FillWorkArray(samples, static_cast<int>(samples.size()), plan, work).ok);
    if (window) {
        EXPECT_TRUE(ApplyWindow(work, static_cast<int>(samples.size()), window).ok);
    }
    Status s = ComputeSpectrum(r.st, plan, work, scaling, r.zero);
    EXPECT_TRUE(s.ok) << s.message;
    // A successful run uses up the work array, so it has to be filled again before another
    // transform.
    EXPECT_TRUE(work.empty());
    return r;
}

TEST(SpectrumCompute, ExactSpectraOfSimpleBlocks) {
    // Constant block filling the size: all energy at 0, exact zeros elsewhere.
    Result c = Spectrum(std::vector<float>(64, 1.0f), 4, 0);
    // A real block of N samples has N/2 + 1 distinct components, here 64/2 + 1 = 33, numbered 0 to
    // 32.
    ASSERT_EQ(c.st.SpectrumMagnitude.size(), 33u);
    EXPECT_EQ(c.st.SpectrumMagnitude[0], 64.0f);
    // That is 36.12 dB. The comparison is exact, so it also depends on the rounded value of ln 10
    // used as divisor.
    EXPECT_EQ(c.st.SpectrumDb[0], static_cast<float>(20.0 * std::log(64.0) / 2.302585093));
    for (size_t k = 1; k <= 32; ++k) {
        EXPECT_EQ(c.st.SpectrumMagnitude[k], 0.0f) << k;
        EXPECT_EQ(c.st.SpectrumPhase[k], 0.0f);
        EXPECT_EQ(c.st.SpectrumDb[k], -500.0f);
    }
    EXPECT_TRUE(c.zero);
    // In series mode the constant gives A(0) = 2 (twice the mean).
    Result s = Spectrum(std::vector<float>(64, 1.0f), 4, 0, {SpectrumMode::kSeries, false, 1});
    EXPECT_EQ(s.st.SpectrumMagnitude[0], 2.0f);

    // Impulse: a flat spectrum of 1, phase 0, 0 dB, no zero.
    std::vector<float> imp(16, 0.0f);
    // Only an impulse at index 0 has phase 0 throughout; at a later index the magnitudes would
    // stay 1 but the phase would turn with k.
    imp[0] = 1.0f;
    Result i = Spectrum(imp, 2, 0);
    for (size_t k = 0; k <= 8; ++k) {
        EXPECT_EQ(i.st.SpectrumMagnitude[k], 1.0f) << k;
        EXPECT_EQ(i.st.SpectrumPhase[k], 0.0f);
        EXPECT_EQ(i.st.SpectrumDb[k], 0.0f);
    }
    EXPECT_FALSE(i.zero);

    // Alternating block: everything at N/2; starting with -1 the real X(N/2)
    // is negative, its magnitude positive and its phase 0.
    for (float first : {1.0f, -1.0f}) {
        std::vector<float> alt;
        for (int n = 0; n < 32; ++n) alt.push_back(n % 2 ? -first : first);
        Result a = Spectrum(alt, 3, 0);
        EXPECT_EQ(a.st.SpectrumMagnitude[16], 32.0f);
        EXPECT_EQ(a.st.SpectrumPhase[16], 0.0f);
        for (size_t k = 0; k < 16; ++k) EXPECT_EQ(a.st.SpectrumMagnitude[k], 0.0f) << k;
    }

    // Even block about index 0 gives real components (phase 0 or 180), an odd
    // one imaginary components (phase -90 here).
    std::vector<float> even(8, 0.0f), odd(8, 0.0f);
    even[1] = even[7] = 1.0f;
    odd[1] = 1.0f;
    odd[7] = -1.0f;
    // Here X(k) = 2 cos(45k degrees): X(1) = 1.414 has phase 0, and X(3) = -1.414 has magnitude
    // 1.414 and phase 180.
    Result e = Spectrum(even, 1, 0);
    EXPECT_NEAR(e.st.SpectrumMagnitude[3], std::sqrt(2.0), 1e-6);
    // Angles of 180 and -180 are the same direction, and a rounding residue in the imaginary part
    // may decide between them, so the sign is dropped.
    EXPECT_NEAR(std::fabs(e.st.SpectrumPhase[3]), 180.0, 1e-4);
    EXPECT_NEAR(e.st.SpectrumPhase[1], 0.0, 1e-4);
    // Here X(k) = -2j sin(45k degrees), so X(2) = -2j: magnitude 2, phase -90.
    Result o = Spectrum(odd, 1, 0);
    EXPECT_NEAR(o.st.SpectrumPhase[2], -90.0, 1e-4);
    EXPECT_NEAR(o.st.SpectrumMagnitude[2], 2.0, 1e-6);
}

TEST(SpectrumCompute, ZeroMagnitudeIsMinus500Db) {
    std::vector<float> mag = {1.0f, 0.0f, 10.0f, 0.5f};
    std::vector<float> db;
    // The return value tells whether a zero was met and replaced by -500; it is not a success
    // flag, as the false for {1, 2} below shows.
    EXPECT_TRUE(MagnitudeToDb(mag, db));
    EXPECT_EQ(db[0], 0.0f);
    EXPECT_EQ(db[1], -500.0f);
    EXPECT_NEAR(db[2], 20.0f, 1e-5);
    EXPECT_NEAR(db[3], -6.0206f, 1e-4);
    EXPECT_FALSE(MagnitudeToDb({1.0f, 2.0f}, db));
    Result z = Spectrum(std::vector<float>(8, 0.0f), 1, 0);
    for (float d : z.st.SpectrumDb) EXPECT_EQ(d, -500.0f);
    EXPECT_TRUE(z.zero);
}

TEST(SpectrumCompute, PreparedBlocksMatchNumpy) {
    std::vector<RefLine> ref = ReadReference();
    int cases = 0;
    for (size_t j = 0; j < ref.size(); ++j) {
        if (ref[j].tag != "case") continue;
        const std::vector<std::string>& w = ref[j].words;
        SCOPED_TRACE(w[0]);
        int count = std::stoi(w[1]), n = std::stoi(w[2]);
        float factor = std::stof(w[3]);
        int wl = std::stoi(w[4]), window = std::stoi(w[5]);
        bool series = w[6] == "series";
        float fs = std::stof(w[7]);
        // The five number lines are found by their distance from the case line, so their order in
        // the reference is fixed: samples, prepared samples, magnitude, phase, dB.
        std::vector<double> samples = ref[j + 1].Numbers(), prepared = ref[j + 2].Numbers(),
                            mag = ref[j + 3].Numbers(), phase = ref[j + 4].Numbers(),
                            db = ref[j + 5].Numbers();
        std::vector<float> x(samples.begin(), samples.end());
        ASSERT_EQ(static_cast<int>(x.size()), count);

        TransformPlan plan;
        ASSERT_TRUE(PlanFftSize(DefaultFftSizeItem(count), count, plan).ok);
        ASSERT_EQ(plan.fftSize, n);
        // A factor of 0 in the reference means unquantized samples; the plan then keeps its choice
        // 1, which is checked against the state below.
        if (factor > 0) {
            plan.quantizeChoice = 2;
            plan.scaleFactor = factor;
            plan.sampleWordlength = static_cast<int16_t>(wl);
        }
        plan.windowItem = static_cast<int16_t>(window);
        std::vector<float> work;
        ASSERT_TRUE(FillWorkArray(x, count, plan, work).ok);
        if (window) {
            ASSERT_TRUE(ApplyWindow(work, count, window).ok);
        }
        // The tolerance is relative, with 1e-9 added so that samples prepared to zero keep some
        // margin.
        for (int i = 0; i < count; ++i)
            ASSERT_NEAR(work[static_cast<size_t>(i)], prepared[static_cast<size_t>(i)],
                        4e-6 * std::fabs(prepared[static_cast<size_t>(i)]) + 1e-9)
                << i;

        SpectrumState st;
        SpectrumScaling scaling{series ? SpectrumMode::kSeries : SpectrumMode::kTransform, fs > 0,
                                fs};
        // Starts as true so that the false expected afterwards proves the call wrote the flag.
        bool zero = true;
        ASSERT_TRUE(ComputeSpectrum(st, plan, work, scaling, zero).ok);
        EXPECT_FALSE(zero);
        ASSERT_EQ(st.SpectrumMagnitude.size(), mag.size());
        // Rounding errors in an FFT scale with the large components and reach the small ones too,
        // so magnitudes are compared relative to the peak and not to their own size.
        double peak = *std::max_element(mag.begin(), mag.end());
        for (size_t k = 0; k < mag.size(); ++k) {
            EXPECT_NEAR(st.SpectrumMagnitude[k], mag[k], 2e-6 * peak) << "magnitude " << k;
            if (mag[k] < 1e-3 * peak) continue;  // the phase of a negligible component is noise
            // An error of 2e-6 * peak turns a component by that error over its magnitude in
            // radians, at 57.3 degrees each. At a thousandth of the peak this allows about 0.115
            // degrees.
            double phaseTol = 57.3 * 2e-6 * peak / mag[k] + 1e-4;
            if (k > 0 && k + 1 < mag.size()) {
                double d = std::fabs(st.SpectrumPhase[k] - phase[k]);
                // Takes the shorter way round the circle: 179.99 against -179.99 differs by 359.98
                // but is only 0.02 apart.
                EXPECT_LE(std::min(d, 360.0 - d), phaseTol) << "phase " << k;
            } else {
                // Components 0 and N/2 are real and are stored with phase 0 even when negative, so
                // the reference phase is not consulted.
                EXPECT_EQ(st.SpectrumPhase[k], 0.0f);
            }
            // The factor 8.7 is 20 / ln 10, the dB change per unit of relative magnitude error.
            EXPECT_NEAR(st.SpectrumDb[k], db[k], 8.7 * 2e-6 * peak / mag[k] + 1e-5) << "dB " << k;
        }
        EXPECT_EQ(st.FftSize, n);
        EXPECT_EQ(st.QuantizeChoice, factor > 0 ? 2 : 1);
        EXPECT_EQ(st.Windowed, window ? -1 : 0);
        EXPECT_EQ(st.WindowName, WindowName(window));
        ++cases;
    }
    // Without this count an empty or shortened reference would pass with nothing compared.
    EXPECT_EQ(cases, 5);
}

TEST(SpectrumCompute, SettingsChangeOnlyWhenTheTransformRuns) {
    Result r = Spectrum(std::vector<float>(16, 0.5f), 2, 3);
    SpectrumState& st = r.st;
    EXPECT_EQ(st.FftSize, 16);
    EXPECT_EQ(st.SizeItem, 2);
    EXPECT_EQ(st.SpectrumComputed, -1);
    EXPECT_EQ(st.WindowName, "Kaiser (B=5.5)");
    // A larger size is chosen and the samples prepared, but the computation is
    // abandoned: the earlier spectrum keeps its own size.
    TransformPlan plan;
    ASSERT_TRUE(PlanFftSize(6, 200, plan).ok);
    plan.quantizeChoice = 2;
    std::vector<float> work;
    ASSERT_TRUE(FillWorkArray(std::vector<float>(200, 0.5f), 200, plan, work).ok);
    EXPECT_EQ(st.FftSize, 16);
    EXPECT_EQ(st.FftHalf, 8);
    EXPECT_EQ(st.QuantizeChoice, 1);
    EXPECT_EQ(st.SpectrumMagnitude.size(), 9u);
    // A refused transform changes nothing either.
    TransformPlan broken = plan;
    // A 256-point plan needs 8 stages, since 2^8 = 256; with 3 the plan contradicts itself.
    broken.fftStages = 3;
    bool zero = false;
    // The refusal must leave work filled as well as the state unchanged, because the same array is
    // transformed successfully below.
    EXPECT_FALSE(ComputeSpectrum(st, broken, work, {}, zero).ok);
    std::vector<float> shortWork(10, 0.0f);
    EXPECT_FALSE(ComputeSpectrum(st, plan, shortWork, {}, zero).ok);
    EXPECT_EQ(st.FftSize, 16);
    EXPECT_EQ(st.SpectrumMagnitude.size(), 9u);
    // Running it takes the new settings over with the new arrays.
    ASSERT_TRUE(ComputeSpectrum(st, plan, work, {}, zero).ok);
    EXPECT_EQ(st.FftSize, 256);
    EXPECT_EQ(st.QuantizeChoice, 2);
    // The new plan has no window, so the Kaiser entry of the earlier spectrum must be cleared
    // rather than left beside the new arrays.
    EXPECT_EQ(st.Windowed, 0);
    EXPECT_EQ(st.WindowName, "");
    EXPECT_EQ(st.SpectrumMagnitude.size(), 129u);
    EXPECT_EQ(st.SpectrumDb.size(), 129u);
    // An entry of 0 is replaced by 1, while a negative entry passes through with its sign.
    EXPECT_EQ(SamplingFrequencyFromEntry(0.0f), 1.0f);
    EXPECT_EQ(SamplingFrequencyFromEntry(-8000.0f), -8000.0f);
}

}  // namespace
}  // namespace velkor::spectest
