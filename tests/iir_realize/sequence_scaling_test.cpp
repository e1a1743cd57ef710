// Section sequencing and 0 dB scaling: positions change, coefficients do not;
// scaling keeps the overall response and brings every partial cascade to at
// most 0 dB.
#include <gtest/gtest.h>

#include <algorithm>

#include "iir_realize/peak_scaling.h"
#include "iir_realize/section_sequence.h"
#include "realize_test_support.h"

namespace velkor::test {
namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

SectionCascade DesignOf(const DesignRow& row, int approx, int order) {
    Realized r = Realize(SpecOf(row), row.bandType, approx, order);
    EXPECT_TRUE(r.pravok.ok && r.realize.ok);
    return r.cascade;
}

const DesignRow* Row(const std::vector<DesignRow>& t, const std::string& name) {
    for (const DesignRow& r : t)
        if (r.name == name) return &r;
    return nullptr;
}

void ExpectGainsFollowSections(const SectionCascade& s) {
    for (int p = 1; p <= s.TotalSections; ++p)
        EXPECT_EQ(s.PositionGain[At(p)], s.A[At(s.SectionAtPosition[At(p)])]) << "position " << p;
}

TEST(Sequence, ChoicesAndUserSequencesMoveOnlyPositions) {
    const std::vector<DesignRow> table = DesignTable();
    SectionCascade s =
        DesignOf(*Row(table, "lp_speech"), 2, 7);  // three biquads and a first-order section
    ASSERT_EQ(s.BiquadCount, 3);
    ASSERT_TRUE(s.HasFirstOrder);
    const std::vector<float> coefficients = s.C;

    ChooseSequence(s, SequenceChoice::SmallestPolesFirst);
    EXPECT_EQ(s.SectionAtPosition, (std::vector<int16_t>{0, 3, 2, 1, 4}));
    EXPECT_EQ(s.DesiredPosition, (std::vector<int16_t>{0, 3, 2, 1, 4}));
    ExpectGainsFollowSections(s);

    ChooseSequence(s, SequenceChoice::LargestPolesFirst);
    EXPECT_EQ(s.SectionAtPosition, (std::vector<int16_t>{0, 1, 2, 3, 4}));
    ExpectGainsFollowSections(s);

    ASSERT_TRUE(ApplyDesiredPositions(s, {0, 2, 3, 1}));
    EXPECT_EQ(s.SectionAtPosition,
              (std::vector<int16_t>{0, 3, 1, 2, 4}));  // first-order stays last
    ExpectGainsFollowSections(s);

    // Incomplete sequences are refused and change nothing.
    const SectionCascade before = s;
    for (const std::vector<int16_t>& bad : std::vector<std::vector<int16_t>>{
             {0, 1, 1, 2}, {0, 0, 1, 2}, {0, 1, 2, 4}, {0, 1, 2}, {0, -1, 2, 3}}) {
        EXPECT_FALSE(ApplyDesiredPositions(s, bad));
        EXPECT_EQ(s.SectionAtPosition, before.SectionAtPosition);
        EXPECT_EQ(s.DesiredPosition, before.DesiredPosition);
    }
    EXPECT_EQ(s.C, coefficients);

    // Two biquads: smallest first swaps them.
    SectionCascade two = DesignOf(*Row(table, "lp_speech"), 4, 4);
    ASSERT_EQ(two.TotalSections, 2);
    ChooseSequence(two, SequenceChoice::SmallestPolesFirst);
    EXPECT_EQ(two.SectionAtPosition[1], 2);
    EXPECT_EQ(two.SectionAtPosition[2], 1);
}

TEST(Scaling, GainStepFollowsThePeak) {
    struct Case {
        const char* what;
        float peak, factor, a0;
        float gain, newFactor;
    };
    const Case cases[] = {
        {"peak exactly 0 dB keeps its gain", 1.0f, 3.0f, 0.2f, 0.2f, 3.0f},
        {"overshoot of 6 dB halves the gain", 2.0f, 1.0f, 0.5f, 0.25f, 2.0f},
        {"room but nothing to give back", 0.5f, 1.0f, 0.3f, 0.3f, 1.0f},
        {"room gives back what fits", 0.5f, 1.5f, 0.3f, 0.45f, 1.0f},
        {"room gives back up to 0 dB", 0.5f, 4.0f, 0.3f, 0.6f, 2.0f},
        {"never more than 0.99", 0.5f, 4.0f, 0.8f, 0.99f, 4.0f * 0.8f / 0.99f},
        {"a zero peak keeps the gain", 0.0f, 2.0f, 0.3f, 0.3f, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScalingWork w;
        w.ResponseCache.fill(2.0);
        w.RunningFactor = c.factor;
        const float g = AdjustSectionGain(w, c.peak, c.a0, 1.0f);
        EXPECT_FLOAT_EQ(g, c.gain);
        EXPECT_FLOAT_EQ(w.RunningFactor, c.newFactor);
        EXPECT_NEAR(w.ResponseCache[0], 2.0 * g / c.a0, 1e-12);
        EXPECT_NEAR(w.ResponseCache[kPeakGridLast], 2.0 * g / c.a0, 1e-12);
    }
}

// Largest partial-cascade magnitude up to position k: a dense grid, then
// zooming in around the grid's best point and around every pole angle, where
// the narrow peaks of high-Q sections lie.
double DensePeak(const SectionCascade& s, int k) {
    auto mag = [&](double w) { return std::abs(CascadeResponse(s, std::clamp(w, 0.0, M_PI), k)); };
    constexpr int kGrid = 5000;
    double best = 0, bestW = 0;
    for (int i = 0; i <= kGrid; ++i)
        if (const double m = mag(M_PI * i / kGrid); m > best) best = m, bestW = M_PI * i / kGrid;
    std::vector<double> centres{bestW};
    for (int i = 1; i <= s.BiquadCount; ++i) {
        const std::complex<double> p =
            (-double(s.B[At(i)]) +
             std::sqrt(std::complex<double>(double(s.B[At(i)]) * s.B[At(i)] - 4.0 * s.C[At(i)]))) /
            2.0;
        centres.push_back(std::fabs(std::arg(p)));
    }
    for (double c : centres) {
        double span = 2 * M_PI / kGrid;
        for (int pass = 0; pass < 4; ++pass, span /= 50) {
            double next = c;
            for (int i = -100; i <= 100; ++i)
                if (const double m = mag(c + span * i / 100); m > best)
                    best = m, next = c + span * i / 100;
            c = next;
        }
    }
    return best;
}

TEST(Scaling, KeepsTheResponseAndBringsEveryPositionToZeroDb) {
    constexpr double kGridTol = 1.0012;  // 0.01 dB: peaks between the search's points
    int restoredDesigns = 0, designs = 0;
    for (const DesignRow& row : DesignTable())
        for (int approx = 1; approx <= 4; ++approx) {
            if (row.orders[approx - 1] == 0) continue;
            for (SequenceChoice order :
                 {SequenceChoice::LargestPolesFirst, SequenceChoice::SmallestPolesFirst}) {
                SCOPED_TRACE(row.name + " approximation " + std::to_string(approx) +
                             (order == SequenceChoice::LargestPolesFirst ? " largest first"
                                                                         : " smallest first"));
                SectionCascade s = DesignOf(row, approx, row.orders[approx - 1]);
                ChooseSequence(s, order);
                std::vector<double> before;
                for (int i = 0; i <= 400; ++i)
                    before.push_back(std::abs(CascadeResponse(s, M_PI * i / 400)));
                const std::vector<float> a = s.A, b = s.B, c = s.C, d = s.D, e = s.E;
                const ScalingResult r = FindPeakTransmission(s);
                ++designs;
                restoredDesigns += r.restored ? 1 : 0;
                EXPECT_EQ(s.A, a);
                EXPECT_EQ(s.B, b);
                EXPECT_EQ(s.C, c);
                EXPECT_EQ(s.D, d);
                EXPECT_EQ(s.E, e);
                // Where the 0.999999 ceiling kept binding, 0.1 % of the overall gain may stay lost.
                const double tol = r.restoreIterations == 10 ? 1e-3 : 1e-5;
                for (int i = 0; i <= 400; ++i)
                    ASSERT_NEAR(std::abs(CascadeResponse(s, M_PI * i / 400)), before[At(i)],
                                tol * before[At(i)] + 1e-12)
                        << "grid point " << i;
                // Without restoration every position peaks at 0 dB at most. When
                // the 0.99 ceiling kept the reductions from being given back, the
                // restoration spreads them over the positions below 1, which lifts
                // earlier positions above 0 dB; the listing then shows it truly.
                const std::vector<PeakRow> rows = PeakTransmissionTable(s, row.fs);
                ASSERT_EQ(static_cast<int>(rows.size()), s.TotalSections);
                for (int k = 1; k <= s.TotalSections; ++k) {
                    const double peak = DensePeak(s, k);
                    if (!r.restored) {
                        EXPECT_LE(peak, kGridTol) << "position " << k;
                    }
                    if (!r.firstPositionTookRest) {
                        EXPECT_LE(s.PositionGain[At(k)], 1.0f) << "position " << k;
                    }
                    const PeakRow& pr = rows[At(k - 1)];
                    EXPECT_NEAR(pr.peakDb, 20 * std::log10(peak), 0.01) << "position " << k;
                    EXPECT_GE(pr.frequency, 0.0f);
                }
            }
        }
    EXPECT_LT(restoredDesigns, designs);  // the 0 dB check above did run
}

TEST(Scaling, PartialCascadeMagnitudeMatchesTheTransferFunctions) {
    const std::vector<DesignRow> table = DesignTable();
    SectionCascade s = DesignOf(*Row(table, "bs_speech"), 4, 8);
    ChooseSequence(s, SequenceChoice::SmallestPolesFirst);
    SectionCascade lp = DesignOf(*Row(table, "hp_speech"), 1, 15);  // with a first-order section
    for (const SectionCascade* c : {&s, &lp})
        for (int k = 0; k <= c->TotalSections; ++k)
            for (float w : {0.0f, 0.3f, 1.1f, 2.9f, 3.14159f})
                EXPECT_NEAR(PartialCascadeMagnitude(*c, k, w), std::abs(CascadeResponse(*c, w, k)),
                            1e-6 * (1 + std::abs(CascadeResponse(*c, w, k))));
}

// A cascade whose every gain stays at 1 or above after the peak search: the
// restoration has no gain below 1 to raise at first, yet ends finite with the
// overall gain kept.
TEST(Scaling, RestorationWithoutAGainBelowOneStaysFinite) {
    for (std::vector<float> gains :
         std::vector<std::vector<float>>{{10.0f}, {10.0f, 4.0f}, {3.0f, 0.5f}}) {
        SectionCascade s;
        s.BiquadCount = s.TotalSections = static_cast<int>(gains.size());
        for (auto* v : {&s.A, &s.B, &s.C, &s.D, &s.E}) v->assign(gains.size() + 1, 0.0f);
        for (std::size_t i = 0; i < gains.size(); ++i)
            s.A[i + 1] = gains[i];  // pure gains: 1 + 0 z^-1 + 0 z^-2
        ResetSequence(s);
        const ScalingResult r = FindPeakTransmission(s);
        EXPECT_TRUE(r.restored);
        double product = 1, expected = 1;
        for (std::size_t i = 0; i < gains.size(); ++i) {
            EXPECT_TRUE(std::isfinite(s.PositionGain[i + 1]));
            product *= s.PositionGain[i + 1];
            expected *= gains[i];
        }
        EXPECT_NEAR(product / expected, 1.0, 1e-3);
    }
}

}  // namespace
}  // namespace velkor::test
