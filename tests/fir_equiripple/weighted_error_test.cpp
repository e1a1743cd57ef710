// The measured weighted error of the final taps: equal to the exchange's
// deviation where it converged, the true figure where it did not.
#include <gtest/gtest.h>

#include <cmath>

#include "design_support.h"
#include "fir_equiripple/weighted_error.h"

namespace velkor::test {
namespace {

// The weighted error on the design grid summed tap by tap with a plain
// cosine per term, the grid's even-length transform undone by hand.
double PlainGridError(const Design& d, int n) {
    double worst = 0.0;
    for (int i = 1; i <= d.grid.gridPoints; ++i) {
        const double f = d.ext.GridFrequency(i);
        double desired = d.ext.GridDesired(i), weight = d.ext.GridWeight(i);
        if (n % 2 == 0) {
            const double c = std::cos(M_PI * f);
            if (c <= 0) continue;
            desired *= c;
            weight /= c;
        }
        double sum = 0.0;
        for (int k = 0; k < n; ++k)
            sum += d.taps[static_cast<std::size_t>(k)] * std::cos(2.0 * M_PI * f * (k - (n - 1) / 2.0));
        worst = std::max(worst, std::fabs(weight * (sum - desired)));
    }
    return worst;
}

TEST(MeasureWeightedError, AgreesWithTheDeviationOfConvergedDesignsAndAPlainSum) {
    const BandSpec cases[] = {
        {31, {0, 0.2, 0.25, 0.5}, {1, 0}, {1, 1}},
        {32, {0, 0.2, 0.25, 0.5}, {1, 0}, {1, 10}},
        {35, {0, 0.125, 0.1875, 0.5}, {1, 0}, {1, 27.97f}},
        {4, {0, 0.1, 0.3, 0.5}, {1, 0}, {1, 1}},
        {25, {0, 0.1, 0.15, 0.3, 0.35, 0.5}, {0, 1, 0}, {1, 1, 2}},
    };
    for (const BandSpec& b : cases) {
        const Design d = RunDesign(b);
        ASSERT_EQ(d.exchange.outcome, ExchangeOutcome::Converged) << b.length;
        const double e = MeasureWeightedError(d.ext, b.length, d.grid.gridPoints);
        EXPECT_NEAR(e, d.ext.Deviation, 0.01 * d.ext.Deviation) << b.length;
        EXPECT_NEAR(e, PlainGridError(d, b.length), 1e-9) << b.length;
        EXPECT_EQ(MeasureTapErrors(d.ext, b.length, d.grid.gridPoints).weighted, e) << b.length;
    }
}

TEST(MeasureWeightedError, GivesTheTrueErrorWhereTheDeviationCollapsed) {
    // The exchange stops with NO CONVERGENCE at a deviation near 0; the taps
    // it leaves miss the bands by about 2 %.
    const BandSpec b{55, {0, 0.2135, 0.4888, 0.5}, {1, 0}, {0.05876, 0.01222}};
    const Design d = RunDesign(b);
    ASSERT_EQ(d.exchange.outcome, ExchangeOutcome::NoConvergence);
    EXPECT_LT(d.ext.Deviation, 1e-12);
    const double e = MeasureWeightedError(d.ext, b.length, d.grid.gridPoints);
    EXPECT_NEAR(e, 0.0207, 0.0005);
    EXPECT_NEAR(e, PlainGridError(d, b.length), 1e-9);
}

TEST(MeasureWeightedError, NoGridNoError) {
    EquirippleExtension ext;
    SizeEquirippleArrays(ext, 11);
    EXPECT_EQ(MeasureWeightedError(ext, 11, 0), 0.0);
}

}  // namespace
}  // namespace velkor::test
