// How the exchange ends: convergence, a falling deviation, the iteration
// limit, the user's Accept and Modify, and the failures that must never pass
// as a design.
#include <gtest/gtest.h>

#include <cmath>

#include "design_support.h"

namespace velkor::test {
namespace {

const BandSpec kLowpass31{31, {0, 0.2, 0.25, 0.5}, {1, 0}, {1, 1}};

bool AllFinite(const Design& d) {
    for (double t : d.taps)
        if (!std::isfinite(t)) return false;
    return std::isfinite(d.ext.Deviation);
}

TEST(ExchangeOutcome, EachEndIsToldApart) {
    struct Case {
        const char* what;
        BandSpec spec;
        ExchangeOutcome want;
        int iterations;  // 0: not checked
    };
    const Case cases[] = {
        {"ordinary lowpass", kLowpass31, ExchangeOutcome::Converged, 0},
        // Transition bands wider than the pass band: the deviation falls in the
        // second iteration (the reference design program gives up there too).
        {"deviation falls",
         {55, {0, 0.2135, 0.4888, 0.5}, {1, 0}, {0.05876, 0.01222}},
         ExchangeOutcome::NoConvergence,
         2},
        {"never settles",
         {66, {0, 0.248, 0.4529, 0.5}, {1, 0}, {0.1658, 0.01589}},
         ExchangeOutcome::IterationLimit,
         kExchangeIterationLimit},
        // A gap over most of the range between two bands leaves the
        // interpolation there without any meaning: the coefficients come out
        // not finite.
        {"coefficients not finite",
         {41, {0, 0.0187, 0.4104, 0.5}, {1, 1}, {1.999, 2.642}},
         ExchangeOutcome::Failed,
         0},
    };
    for (const Case& c : cases) {
        const Design d = RunDesign(c.spec);
        EXPECT_EQ(d.exchange.outcome, c.want) << c.what << ": " << d.exchange.message;
        EXPECT_EQ(d.exchange.ok, c.want != ExchangeOutcome::Failed && c.want != ExchangeOutcome::Modify) << c.what;
        if (c.iterations != 0) {
            EXPECT_EQ(d.exchange.iterations, c.iterations) << c.what;
        }
        if (c.want == ExchangeOutcome::Failed) {
            EXPECT_FALSE(d.exchange.message.empty()) << c.what;
        } else {
            EXPECT_TRUE(AllFinite(d)) << c.what;
            EXPECT_TRUE(d.exchange.message.empty()) << c.what;
            // Poor as the ends that are not convergence are, their taps do
            // better than no filter at all.
            EXPECT_FALSE(d.handedOn.brokeDown) << c.what << ": " << d.handedOn.measuredError;
        }
    }
}

TEST(ExchangeOutcome, ZeroDeviationConvergesWithZeroCoefficients) {
    // Desired 0 everywhere: the exact answer is the zero filter.
    const Design d = RunDesign({21, {0, 0.5}, {0}, {1}});
    EXPECT_EQ(d.exchange.outcome, ExchangeOutcome::Converged);
    EXPECT_EQ(d.exchange.iterations, 1);
    EXPECT_EQ(d.ext.Deviation, 0.0);
    for (double t : d.taps) EXPECT_EQ(t, 0.0);
    // Nothing to approximate: no better than no filter, a failed design.
    EXPECT_TRUE(d.handedOn.brokeDown);
}

TEST(ExchangePoll, SeesEveryIterationWithTheDeviationSoFar) {
    std::vector<std::pair<int, double>> seen;
    EquirippleExtension ext;
    const SpecExtension spec = MakeSpec(kLowpass31);
    SizeEquirippleArrays(ext, 31);
    GridBandRange ranges;
    BuildDenseGrid(spec, DesiredPointTable{}, ext, ranges);
    ext.Deviation = 0.125;  // what the block held on entry
    ExchangeWork work;
    PrepareExchangeWork(work, 31);
    const ExchangeResult r = RemezExchange(spec, ext, work, [&](int it, double dev) {
        seen.emplace_back(it, dev);
        return ExchangeAction::Continue;
    });
    ASSERT_EQ(r.outcome, ExchangeOutcome::Converged);
    ASSERT_EQ(static_cast<int>(seen.size()), r.iterations);
    EXPECT_EQ(seen[0].second, 0.125);
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i].first, static_cast<int>(i) + 1);
    for (std::size_t i = 2; i < seen.size(); ++i) EXPECT_GE(seen[i].second, seen[i - 1].second);
}

TEST(ExchangePoll, AcceptUsesTheLastEvaluatedSetAndModifyLeavesNoCoefficients) {
    // Accept before anything was evaluated: a failure, not a design.
    const Design early = RunDesign(kLowpass31, [](int, double) { return ExchangeAction::Accept; });
    EXPECT_EQ(early.exchange.outcome, ExchangeOutcome::Failed);
    EXPECT_NE(early.exchange.message.find("accepted"), std::string::npos);

    // Accept at the start of the third iteration: two sets evaluated.
    double shown = -1;
    const Design late = RunDesign(kLowpass31, [&](int it, double dev) {
        if (it < 3) return ExchangeAction::Continue;
        shown = dev;
        return ExchangeAction::Accept;
    });
    EXPECT_EQ(late.exchange.outcome, ExchangeOutcome::Accepted);
    EXPECT_TRUE(late.exchange.ok);
    EXPECT_EQ(late.exchange.iterations, 2);
    EXPECT_EQ(late.ext.Deviation, shown);
    EXPECT_TRUE(AllFinite(late));
    EXPECT_FALSE(late.handedOn.brokeDown);
    // Not yet optimal, but a filter: its error is of the order of the deviation.
    const double fine = FineGridMaxError(kLowpass31, late.taps);
    EXPECT_GT(fine, late.ext.Deviation);
    EXPECT_LT(fine, 10 * late.ext.Deviation);

    // Modify: no coefficient step.
    EquirippleExtension ext;
    const SpecExtension spec = MakeSpec(kLowpass31);
    SizeEquirippleArrays(ext, 31);
    GridBandRange ranges;
    BuildDenseGrid(spec, DesiredPointTable{}, ext, ranges);
    for (float& h : ext.HalfImpulseResponse.items) h = 7.0f;
    ExchangeWork work;
    PrepareExchangeWork(work, 31);
    const ExchangeResult r = RemezExchange(spec, ext, work, [](int it, double) {
        return it == 2 ? ExchangeAction::Modify : ExchangeAction::Continue;
    });
    EXPECT_EQ(r.outcome, ExchangeOutcome::Modify);
    EXPECT_FALSE(r.ok);
    EXPECT_GT(ext.Deviation, 0.0);
    for (float h : ext.HalfImpulseResponse.items) EXPECT_EQ(h, 7.0f);
}

TEST(ExchangeInput, RefusesGridsItCannotWorkOn) {
    const SpecExtension spec = MakeSpec(kLowpass31);
    const int m = CosineTermCount(31);
    struct Case {
        const char* what;
        void (*spoil)(EquirippleExtension&, ExchangeWork&, int m);
        const char* message;
    };
    const Case cases[] = {
        {"extremals out of order",
         [](EquirippleExtension& e, ExchangeWork&, int) {
             std::swap(e.ExtremalIndex(2), e.ExtremalIndex(3));
         },
         "ascending"},
        {"extremal off the grid",
         [](EquirippleExtension& e, ExchangeWork&, int) { e.ExtremalIndex(1) = 0; }, "ascending"},
        {"G smaller than the set",
         [](EquirippleExtension& e, ExchangeWork&, int m) {
             e.ExtremalIndex(m + 1) = static_cast<int16_t>(m);
         },
         "fewer points"},
        {"not a number on the grid",
         [](EquirippleExtension& e, ExchangeWork&, int) { e.GridDesired(5) = NAN; }, "not finite"},
        {"work for another length",
         [](EquirippleExtension&, ExchangeWork& w, int) { PrepareExchangeWork(w, 11); },
         "working storage"},
        // Two extremals on the same frequency: the barycentric weights are
        // infinite and so is the deviation.
        {"coinciding extremals",
         [](EquirippleExtension& e, ExchangeWork&, int) {
             e.GridFrequency(e.ExtremalIndex(3)) = e.GridFrequency(e.ExtremalIndex(2));
         },
         "deviation is not finite"},
    };
    for (const Case& c : cases) {
        EquirippleExtension ext;
        SizeEquirippleArrays(ext, 31);
        GridBandRange ranges;
        ASSERT_EQ(BuildDenseGrid(spec, DesiredPointTable{}, ext, ranges).status, GridStatus::Ok);
        ExchangeWork work;
        PrepareExchangeWork(work, 31);
        c.spoil(ext, work, m);
        const ExchangeResult r = RemezExchange(spec, ext, work, {});
        EXPECT_EQ(r.outcome, ExchangeOutcome::Failed) << c.what;
        EXPECT_NE(r.message.find(c.message), std::string::npos) << c.what << ": " << r.message;
    }
}

TEST(ExchangeFailure, IsLeftAsZeroDeviationAndZeroCoefficients) {
    Design d = RunDesign(kLowpass31);
    ASSERT_GT(d.ext.Deviation, 0.0);
    MarkExchangeFailed(d.ext);
    EXPECT_EQ(d.ext.Deviation, 0.0);
    for (float h : d.ext.HalfImpulseResponse.items) EXPECT_EQ(h, 0.0f);
}

TEST(ExchangeMath, ArcCosineCoversZeroToPiAndClampsItsArgument) {
    const double pi = 3.14159265358979;
    const std::pair<float, double> cases[] = {
        {0.0f, pi / 2},    {-0.5f, 2 * pi / 3}, {0.5f, pi / 3}, {1.0f, 0.0}, {-1.0f, pi},
        {1.0000001f, 0.0}, {-1.0000001f, pi},   {1.5f, 0.0},    {-1.5f, pi},
    };
    for (const auto& [v, want] : cases) {
        const float r = ArcCosine(v);
        EXPECT_TRUE(std::isfinite(r)) << v;
        EXPECT_NEAR(r, want, 2e-7 * pi) << v;
    }
}

TEST(ExchangeMath, LagrangeCoefficientIsTheSameProductForEveryStride) {
    // Chebyshev-like abscissae, as the extremal sets give them.
    std::vector<double> x(42);
    for (int j = 1; j <= 41; ++j) x[j] = std::cos(M_PI * (j - 0.5) / 41);
    for (int j : {1, 7, 20, 41}) {
        double direct = 1.0;
        for (int i = 1; i <= 41; ++i)
            if (i != j) direct *= 2.0 * (x[j] - x[i]);
        for (int stride : {1, 2, 3, 7}) {
            const double a = LagrangeCoefficient(x.data(), j, 41, stride);
            EXPECT_NEAR(a * direct, 1.0, 1e-12) << "j " << j << " stride " << stride;
        }
    }
}

}  // namespace
}  // namespace velkor::test
