// The band-edge check of each type, when two transition widths count as
// equal, and the deviation and attenuation or ripple recorded per band.
#include <gtest/gtest.h>

#include "fir_kaiser/kaiser_bands.h"
#include "fir_kaiser/kaiser_formulas.h"

namespace velkor {
namespace {

TEST(KaiserBandEdges, EachTypeInItsOrderInsideTheBand) {
    struct Case {
        const char* what;
        int type;
        KaiserEdges e;
        bool ok;
    } cases[] = {
        {"low-pass", kBandLowpass, {.fp = 1000, .fa = 1500}, true},
        {"low-pass fa below fp", kBandLowpass, {.fp = 1500, .fa = 1000}, false},
        {"low-pass fp 0", kBandLowpass, {.fp = 0, .fa = 1000}, false},
        {"low-pass fa at fs/2", kBandLowpass, {.fp = 1000, .fa = 5000}, false},
        {"high-pass", kBandHighpass, {.fp = 1500, .fa = 1000}, true},
        {"high-pass the low-pass way", kBandHighpass, {.fp = 1000, .fa = 1500}, false},
        {"band-pass", kBandBandpass, {.fa1 = 800, .fp1 = 1000, .fp2 = 2000, .fa2 = 2300}, true},
        {"band-pass equal edges",
         kBandBandpass,
         {.fa1 = 1000, .fp1 = 1000, .fp2 = 2000, .fa2 = 2300},
         false},
        {"band-stop", kBandBandstop, {.fa1 = 1000, .fp1 = 800, .fp2 = 2300, .fa2 = 2000}, true},
        {"band-stop fp2 at fs/2",
         kBandBandstop,
         {.fa1 = 1000, .fp1 = 800, .fp2 = 5000, .fa2 = 2000},
         false},
        {"band-stop fa2 above fs/2",
         kBandBandstop,
         {.fa1 = 1000, .fp1 = 800, .fp2 = 4900, .fa2 = 5100},
         false},
        {"band-stop negative fp1 (mode S)",
         kBandBandstop,
         {.fa1 = 100, .fp1 = -400, .fp2 = 2300, .fa2 = 2000},
         false},
    };
    for (const auto& c : cases) EXPECT_EQ(CheckKaiserBandEdges(c.type, c.e, 10000), c.ok) << c.what;
}

TEST(KaiserTransitions, WidthsEqualWithinTheRoundingOfTheEdges) {
    // 0.001 Hz is the floor; four units in the last place of the largest
    // edge where 32-bit edges cannot hold 0.001 Hz.
    EXPECT_TRUE(TransitionWidthsEqual(200, 200.0005f, 2300));
    EXPECT_FALSE(TransitionWidthsEqual(200, 200.002f, 2300));
    EXPECT_TRUE(TransitionWidthsEqual(50294.031f, 50294.016f, 284861.8f));
    EXPECT_FALSE(TransitionWidthsEqual(50294.031f, 50293.8f, 284861.8f));
    // The mode-"S" band-pass case at 1 MHz whose widths the rounding makes unequal.
    KaiserEdges e{.fp1 = 123456.7f, .fp2 = 234567.8f};
    const KaiserDeviation d = DeviationFromAttenuation(60);
    TransitionFromLength(d.A, 73, 1e6f, kBandBandpass, e);
    EXPECT_NE(e.fp1 - e.fa1, e.fa2 - e.fp2);
    EXPECT_FALSE(ProposeEqualTransitions(kBandBandpass, e, 1e6f).needed);
}

TEST(KaiserBandValues, DeviationAndLossPerBand) {
    const KaiserDeviation d = DeviationFromAttenuation(60);
    KaiserBandTable t = BuildKaiserBandTable(
        kBandBandpass, {.fa1 = 800, .fp1 = 1000, .fp2 = 2000, .fa2 = 2200}, 10000);
    t.weight = {0, 1, 1, 1};
    const KaiserBandValues v = ComputeKaiserBandValues(t, d.delta);
    for (int b = 1; b <= 3; ++b) EXPECT_FLOAT_EQ(v.deviation[b], 0.001f) << b;
    EXPECT_NEAR(v.loss[1], 60.0f, 1e-4);
    EXPECT_NEAR(v.loss[2], 0.008686f, 1e-6);
    EXPECT_NEAR(v.loss[2], d.Ap, 1e-6);  // the pass band's ripple is Ap
    EXPECT_NEAR(v.loss[3], 60.0f, 1e-4);
}

}  // namespace
}  // namespace velkor
