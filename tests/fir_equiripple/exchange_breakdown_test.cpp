// A design the exchange hands on has broken down when its taps approximate
// the desired response no better than taps all 0, by the weighted and the
// plain error alike: the rule, the errors of no filter at all, and a long
// design whose deviation collapses.
#include <gtest/gtest.h>

#include <cmath>

#include "design_support.h"
#include "fir_equiripple/handed_on_design.h"

namespace velkor::test {
namespace {

TEST(ExchangeBreakdown, TapsMustDoBetterThanNoFilterAtAllByOneMeasure) {
    struct Case {
        const char* what;
        TapErrors taps, zeroTaps;  // {weighted, plain}
        bool brokeDown;
    };
    const Case cases[] = {
        {"an ordinary design", {0.01, 0.01}, {1, 1}, false},
        // The 55 taps whose deviation falls: the stop band worse than no
        // filter, but by the weights the exchange works with a better filter.
        {"poor but weighted better", {0.0207, 1.69}, {0.05876, 1}, false},
        // Accepted after one iteration, the stop band weighted by 28: worse
        // than no filter by the weights, a filter of 20 dB rejection all the same.
        {"weighted worse, plainly better", {2.97, 0.106}, {1, 1}, false},
        {"no better by both", {1, 1}, {1, 1}, true},
        {"hundreds off", {744, 744}, {1, 1}, true},
        {"nothing to approximate", {0, 0}, {0, 0}, true},
        {"not a number", {NAN, NAN}, {1, 1}, true},
        {"infinite", {INFINITY, INFINITY}, {1, 1}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(ExchangeBrokeDown(c.taps, c.zeroTaps), c.brokeDown) << c.what;
}

TEST(ExchangeBreakdown, NoFilterMissesByTheLargestDesiredValues) {
    struct Case {
        BandSpec b;
        double weighted, plain;
    };
    const Case cases[] = {
        {{35, {0, 0.125, 0.1875, 0.5}, {1, 0}, {1, 27.97}}, 1.0, 1.0},
        // An even length: the grid's cos(pi f) in the weight and 1/cos(pi f)
        // in the desired value are undone.
        {{36, {0, 0.125, 0.1875, 0.5}, {1, 0}, {2, 0.5}}, 2.0, 1.0},
        {{61, {0, 0.15, 0.2, 0.3, 0.35, 0.5}, {1, 0, 1}, {1, 5, 3}}, 3.0, 1.0},
    };
    for (const Case& c : cases) {
        EquirippleExtension ext;
        SizeEquirippleArrays(ext, c.b.length);
        GridBandRange ranges;
        const GridResult g = BuildDenseGrid(MakeSpec(c.b), DesiredPointTable{}, ext, ranges);
        ASSERT_EQ(g.status, GridStatus::Ok) << c.b.length;
        const TapErrors zero = ZeroTapsErrors(ext, c.b.length, g.gridPoints);
        EXPECT_NEAR(zero.weighted, c.weighted, 1e-6) << c.b.length;
        EXPECT_NEAR(zero.plain, c.plain, 1e-6) << c.b.length;
        // The same as the measurement of taps all 0.
        for (float& h : ext.HalfImpulseResponse.items) h = 0.0f;
        const TapErrors measured = MeasureTapErrors(ext, c.b.length, g.gridPoints);
        EXPECT_EQ(measured.weighted, zero.weighted) << c.b.length;
        EXPECT_EQ(measured.plain, zero.plain) << c.b.length;
        EXPECT_EQ(ZeroTapsErrors(ext, c.b.length, 0).weighted, 0.0);
    }
}

TEST(ExchangeBreakdown, AStateAcceptedAfterOneIterationIsStillAFilter) {
    // The stop band weighted by 28: after one iteration its error, weighted,
    // is worse than that of taps all 0, but the filter passes and rejects.
    const BandSpec b{35, {0, 0.125, 0.1875, 0.5}, {1, 0}, {1, 27.97}};
    const Design d =
        RunDesign(b, [](int it, double) { return it == 2 ? ExchangeAction::Accept : ExchangeAction::Continue; });
    ASSERT_EQ(d.exchange.outcome, ExchangeOutcome::Accepted);
    EXPECT_EQ(d.exchange.iterations, 1);
    EXPECT_GT(d.handedOn.measuredError, 1.0);
    EXPECT_FALSE(d.handedOn.brokeDown);
}

TEST(ExchangeBreakdown, ALongDesignWhoseDeviationCollapsesIsAFailedDesign) {
    // 2000 taps, pass band to 1000 Hz and stop band from 1100 Hz at 8 kHz
    // (scipy's remez gives up on it too): the deviation collapses to 1E-29
    // and falls, and the taps miss the bands by hundreds.
    const BandSpec b{2000, {0, 0.125, 0.1375, 0.5}, {1, 0}, {1, 1}};
    Design d = RunDesign(b);
    ASSERT_EQ(d.exchange.outcome, ExchangeOutcome::NoConvergence) << d.exchange.message;
    EXPECT_TRUE(d.exchange.ok);
    EXPECT_EQ(d.exchange.iterations, 2);
    EXPECT_LT(d.ext.Deviation, 1e-20);
    EXPECT_TRUE(d.handedOn.brokeDown);
    EXPECT_GT(d.handedOn.measuredError, 100.0);

    // Handed on as failed: deviation 0, the taps kept to be looked at.
    const auto taps = d.ext.HalfImpulseResponse;
    MarkExchangeBrokeDown(d.ext);
    EXPECT_EQ(d.ext.Deviation, 0.0);
    EXPECT_EQ(d.ext.HalfImpulseResponse, taps);
    double sum = 0;
    for (int j = 1; j <= 1000; ++j) sum += std::fabs(d.ext.HalfImpulseResponse(j));
    EXPECT_GT(sum, 0.0);
}

}  // namespace
}  // namespace velkor::test
