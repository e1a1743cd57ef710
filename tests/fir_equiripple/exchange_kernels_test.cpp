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

}  // namespace
}  // namespace velkor::test
