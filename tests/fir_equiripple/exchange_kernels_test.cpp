// The exchange's inner loops in their portable and AVX2 builds: both give
// the bits of the one-at-a-time interpolation and weight, and whole designs
// come out the same on either.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "design_support.h"
#include "fir_equiripple/exchange_internal.h"

namespace velkor::test {
namespace {

bool SameBits(double p, double q) { return std::memcmp(&p, &q, sizeof p) == 0; }

// Descending abscissae in (-1, 1) with alternating values, as an extremal
// set gives them, and their weights.
struct Set {
    std::vector<double> x, a, y;
};

Set MakeSet(int nz, std::mt19937& rng) {
    std::uniform_real_distribution<double> jitter(-0.3, 0.3);
    Set s{std::vector<double>(nz + 2), std::vector<double>(nz + 2), std::vector<double>(nz + 2)};
    for (int j = 1; j <= nz; ++j) {
        s.x[j] = std::cos(M_PI * (j - 0.5 + jitter(rng)) / nz);
        s.y[j] = (j % 2 ? 1.0 : -1.0) * 0.01 + (j < nz / 2 ? 1.0 : 0.0);
    }
    const int stride = (nz - 2) / 15 + 1;
    for (int j = 1; j <= nz; ++j) s.a[j] = LagrangeCoefficient(s.x.data(), j, nz, stride);
    return s;
}

const KernelPath kPaths[] = {KernelPath::Portable, KernelPath::Vector};

TEST(ExchangeKernels, BatchInterpolationHasTheBitsOfOneAtATime) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> where(-1.0, 1.0);
    for (int nz : {2, 3, 5, 8, 17, 64, 501}) {
        const Set s = MakeSet(nz, rng);
        for (KernelPath path : kPaths) {
            const ExchangeKernels k = SelectExchangeKernels(path);
            for (int count = 1; count <= kInterpolationBatch; ++count) {
                double c[kInterpolationBatch];
                double out[kInterpolationBatch];
                for (int q = 0; q < count; ++q) c[q] = where(rng);
                k.interpolate(c, count, s.x.data(), s.a.data(), s.y.data(), nz, out);
                for (int q = 0; q < count; ++q) {
                    const double want =
                        InterpolateResponse(c[q], s.x.data(), s.a.data(), s.y.data(), nz);
                    EXPECT_TRUE(SameBits(out[q], want))
                        << "nz " << nz << " lane " << q << ": " << out[q] << " vs " << want;
                }
            }
        }
    }
}

// The coefficient step interpolates its samples in batches and looks for an
// extremal only where a sample comes out not finite: an abscissa on the
// extremal set must come out so, in any lane, on either build.
TEST(ExchangeKernels, AnAbscissaOnTheExtremalSetComesOutNotFinite) {
    std::mt19937 rng(5);
    for (int nz : {3, 17, 200}) {
        const Set s = MakeSet(nz, rng);
        for (KernelPath path : kPaths) {
            const ExchangeKernels k = SelectExchangeKernels(path);
            for (int lane = 0; lane < kInterpolationBatch; ++lane) {
                double c[kInterpolationBatch];
                double out[kInterpolationBatch];
                for (int q = 0; q < kInterpolationBatch; ++q) c[q] = 0.5 * (s.x[1] + s.x[2]);
                const int j = 1 + lane % nz;
                c[lane] = s.x[j];
                k.interpolate(c, kInterpolationBatch, s.x.data(), s.a.data(), s.y.data(), nz, out);
                EXPECT_FALSE(std::isfinite(out[lane])) << "nz " << nz << " lane " << lane;
                EXPECT_TRUE(std::isfinite(out[(lane + 1) % kInterpolationBatch])) << nz;
            }
        }
    }
}

TEST(ExchangeKernels, WeightsHaveTheBitsOfLagrangeCoefficient) {
    std::mt19937 rng(11);
    for (int n : {2, 3, 7, 9, 16, 33, 1001}) {
        const Set s = MakeSet(n, rng);
        for (int stride : {1, 2, (n - 2) / 15 + 1}) {
            for (KernelPath path : kPaths) {
                std::vector<double> a(n + 2, 0.0);
                SelectExchangeKernels(path).lagrange(s.x.data(), a.data(), n, stride);
                for (int j = 1; j <= n; ++j)
                    ASSERT_TRUE(SameBits(a[j], LagrangeCoefficient(s.x.data(), j, n, stride)))
                        << "n " << n << " stride " << stride << " j " << j;
                EXPECT_EQ(a[n + 1], 0.0) << "nothing written past n";
            }
        }
    }
}

TEST(ExchangeKernels, DesignsAreTheSameOnEitherBuild) {
    const BandSpec cases[] = {
        {31, {0, 0.2, 0.25, 0.5}, {1, 0}, {1, 1}},
        {50, {0, 0.1, 0.16, 0.3, 0.36, 0.5}, {0, 1, 0}, {2, 1, 2}},
        {245, {0.0348268002, 0.224985138, 0.237109274, 0.5}, {1, 0}, {4.20890331, 11.1325178}},
        {1001, {0, 0.1, 0.105, 0.5}, {1, 0}, {1, 1}},
    };
    for (const BandSpec& b : cases) {
        const Design p = RunDesign(b, {}, KernelPath::Portable);
        const Design v = RunDesign(b, {}, KernelPath::Vector);
        ASSERT_TRUE(p.exchange.ok) << b.length;
        EXPECT_EQ(p.exchange.outcome, v.exchange.outcome) << b.length;
        EXPECT_EQ(p.exchange.iterations, v.exchange.iterations) << b.length;
        EXPECT_EQ(p.exchange.errorEvaluations, v.exchange.errorEvaluations) << b.length;
        EXPECT_TRUE(p.ext == v.ext) << b.length;
    }
    // Where the processor has AVX2 the best build is that one.
    EXPECT_EQ(SelectExchangeKernels(KernelPath::Best).vector,
              SelectExchangeKernels(KernelPath::Vector).vector);
    EXPECT_FALSE(SelectExchangeKernels(KernelPath::Portable).vector);
}

// Whole designs keep the iterations, the search's evaluations and the
// deviation the exchange gave before its inner loops were vectorized and its
// batches chosen ahead (the figures below were taken from that build), on
// either build, and interpolate no more points than the search reads.
// Bounds: iterations, evaluations and outcome exactly; the deviation to
// 1e-10 relative; the outermost and the centre tap to 1e-6 of their own
// size, a few roundings of the 32-bit taps.
TEST(ExchangeKernels, DesignsKeepTheirIterationsAndDeviation) {
    struct Case {
        const char* name;
        BandSpec spec;
        ExchangeOutcome outcome;
        int iterations;
        long long evaluations;
        double deviation;
        double outer;   // h(1)
        double centre;  // h(M)
    };
    // The lowpass designs of the benchmark: stop band from 0.2 + 2.5 / N.
    auto lowpass = [](int n) {
        return BandSpec{n, {0, 0.2f, 0.2f + 2.5f / static_cast<float>(n), 0.5}, {1, 0}, {1, 1}};
    };
    const BandSpec fiveBands{255,
                             {0, 0.05, 0.06, 0.15, 0.16, 0.25, 0.26, 0.35, 0.36, 0.5},
                             {0, 1, 0, 1, 0},
                             {1, 1, 1, 1, 1}};
    const BandSpec threeBands{50, {0, 0.1, 0.16, 0.3, 0.36, 0.5}, {0, 1, 0}, {2, 1, 2}};
    const BandSpec bandLimited{
        245, {0.0348268002, 0.224985138, 0.237109274, 0.5}, {1, 0}, {4.20890331, 11.1325178}};
    const BandSpec narrow{1001, {0, 0.1, 0.105, 0.5}, {1, 0}, {1, 1}};
    const BandSpec bandpass{600, {0, 0.1, 0.12, 0.3, 0.32, 0.5}, {0, 1, 0}, {1, 1, 1}};
    const ExchangeOutcome conv = ExchangeOutcome::Converged;
    const ExchangeOutcome fell = ExchangeOutcome::NoConvergence;
    const Case cases[] = {
        {"lowpass 31", lowpass(31), conv, 5, 721, 0.0049040715823065687, -0.00191791763,
         0.480929136},
        {"lowpass 127", lowpass(127), conv, 8, 3889, 0.0038175128808858633, 0.00197095633,
         0.419683307},
        {"lowpass 2000", lowpass(2000), conv, 18, 126324, 0.0036834471864023569, -0.000430854765,
         0.375206053},
        {"five bands 255", fiveBands, conv, 31, 30354, 0.0037383668500307679, -0.000652755029,
         0.400114298},
        {"three bands 50", threeBands, conv, 16, 3167, 0.002562855805980192, -0.00107501482,
         0.290608078},
        {"band-limited 245", bandLimited, conv, 20, 14944, 0.010548937717067773, -0.00280980882,
         898876.938},
        {"lowpass 1001", narrow, conv, 14, 53148, 5.243258771001511e-05, 2.79553569e-05,
         0.205001369},
        {"bandpass 600", bandpass, fell, 96, 138078, 5.8554661421857353e-08, 2.83982729e-07,
         0.279539585},
    };
    for (const Case& c : cases) {
        for (KernelPath path : kPaths) {
            const Design d = RunDesign(c.spec, {}, path);
            const int m = CosineTermCount(c.spec.length);
            const bool vector = path == KernelPath::Vector;
            EXPECT_EQ(d.exchange.outcome, c.outcome) << c.name << " vector " << vector;
            EXPECT_EQ(d.exchange.iterations, c.iterations) << c.name << " vector " << vector;
            EXPECT_EQ(d.exchange.errorEvaluations, c.evaluations) << c.name << " vector " << vector;
            // Each grid point at most once a pass, and batches of points the
            // search asks for: fewer points interpolated than evaluations read.
            EXPECT_GT(d.exchange.pointsInterpolated, 0) << c.name;
            EXPECT_LE(d.exchange.pointsInterpolated, c.evaluations) << c.name;
            EXPECT_NEAR(d.ext.Deviation, c.deviation, 1e-10 * c.deviation) << c.name;
            EXPECT_NEAR(d.ext.HalfImpulseResponse(1), c.outer, 1e-6 * std::fabs(c.outer)) << c.name;
            EXPECT_NEAR(d.ext.HalfImpulseResponse(m), c.centre, 1e-6 * std::fabs(c.centre))
                << c.name;
        }
    }
}

}  // namespace
}  // namespace velkor::test
