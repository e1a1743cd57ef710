// The Kaiser window formulas on their worked examples: deviation, beta, the
// Bessel series, the length estimate with its rounding and limits, and the
// transition a given length allows.
#include "fir_kaiser/kaiser_formulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace velkor {
namespace {

TEST(KaiserDeviation, SixtyDecibels) {
    const KaiserDeviation d = DeviationFromAttenuation(60.0f);
    ASSERT_TRUE(d.ok);
    EXPECT_FLOAT_EQ(d.delta, 0.001f);
    EXPECT_NEAR(d.A, 60.0f, 1e-4f);
    // 10 log10((1 + d) / (1 - d)), not the peak-to-peak 20 log10 (0.01737).
    EXPECT_NEAR(d.Ap, 0.008686f, 1e-6f);
}

TEST(KaiserDeviation, RefusesAttenuationsWithoutAUsableDeviation) {
    for (float as : {0.0f, -3.0f, NAN, 700.5f, 1e30f}) {
        const KaiserDeviation d = DeviationFromAttenuation(as);
        EXPECT_FALSE(d.ok) << as;
        EXPECT_FALSE(d.message.empty()) << as;
    }
    EXPECT_EQ(DeviationFromAttenuation(0.0f).message, "*** ERROR *** Attenuation must be non-zero");
    // The largest accepted attenuation still gives a finite window.
    const KaiserDeviation top = DeviationFromAttenuation(kKaiserMaxAttenuation);
    ASSERT_TRUE(top.ok);
    EXPECT_GT(top.delta, 0.0f);
    EXPECT_TRUE(std::isfinite(WindowBesselI0(KaiserBeta(top.A))));
}

TEST(KaiserBeta, EachFormulaOnItsRange) {
    const std::pair<float, float> cases[] = {
        {60.0f, 5.65326f},                 // 0.1102 * 51.3
        {50.0f, 4.53351f},                 // middle formula at its upper end
        {30.0f, 2.11663f}, {21.0f, 0.0f},  // rectangular from 21 dB down
        {10.0f, 0.0f},
    };
    for (const auto& [a, beta] : cases) EXPECT_NEAR(KaiserBeta(a), beta, 1e-5f) << a;
}

TEST(KaiserBessel, SeriesMatchesTheReferenceValues) {
    std::ifstream file(std::string(VELKOR_TEST_DATA) + "/kaiser_reference.txt");
    int checked = 0;
    for (std::string line; std::getline(file, line);) {
        std::istringstream in(line);
        std::string key;
        double x = 0, want = 0;
        if (!(in >> key) || key != "i0" || !(in >> x >> want)) continue;
        EXPECT_NEAR(WindowBesselI0(static_cast<float>(x)) / want, 1.0, 1e-6) << "I0(" << x << ")";
        ++checked;
    }
    EXPECT_GT(checked, 0) << "reference file not found";
    EXPECT_EQ(WindowBesselI0(0.0f), 1.0);
    EXPECT_NEAR(WindowBesselI0(5.65326f), 49.048, 1e-3);
}

TEST(KaiserLength, EstimateOfTheWorkedExample) {
    // FS 10000 Hz, fp 1000 Hz, fa 1500 Hz, As 60 dB: dF 0.05, L 73.423.
    const KaiserLengthResult r = EstimateKaiserLength(60.0f, 0.05f);
    EXPECT_EQ(r.status, KaiserLengthStatus::Ok);
    EXPECT_NEAR(r.estimate, 73.423f, 1e-3f);
    EXPECT_EQ(r.length, 73);
    // Up to 21.24 dB the rectangular window's formula: 0.922 / 0.1 + 1.
    EXPECT_NEAR(EstimateKaiserLength(21.0f, 0.1f).estimate, 10.22f, 1e-4f);
    EXPECT_EQ(EstimateKaiserLength(21.0f, 0.1f).length, 11);
}

TEST(KaiserLength, RoundsToAnOddLengthWithinThreeTo8191) {
    const std::string tooLarge = "********** Filter length of  32001  is too large.";
    const std::string tooShort = "**** Filter length is less than 3; change specifications.";
    struct Case {
        float L;
        KaiserLengthStatus status;
        int length;
        std::string message;
    };
    const Case cases[] = {
        {73.423f, KaiserLengthStatus::Ok, 73, ""},
        {73.6f, KaiserLengthStatus::Ok, 73, ""},  // 74 is even and above L
        {74.4f, KaiserLengthStatus::Ok, 75, ""},  // 74 is even and below L
        {4.0f, KaiserLengthStatus::Ok, 5, ""},  // an even whole estimate takes the longer neighbour
        {3.0f, KaiserLengthStatus::Ok, 3, ""},
        {8191.4f, KaiserLengthStatus::Ok, 8191, ""},
        {8192.0f, KaiserLengthStatus::Ok, 8191, ""},  // ... unless that passes the limit
        {8192.3f, KaiserLengthStatus::TooLarge, 8193,
         "********** Filter length of  8193  is too large."},
        {40000.0f, KaiserLengthStatus::TooLarge, 32001, tooLarge},
        {2.9f, KaiserLengthStatus::LessThan3, 3, tooShort},  // tested on L, not on N
        {-5.0f, KaiserLengthStatus::LessThan3, -5, tooShort},
        {INFINITY, KaiserLengthStatus::TooLarge, 32001, tooLarge},  // a zero transition width
        {NAN, KaiserLengthStatus::TooLarge, 32001, tooLarge},
    };
    for (const Case& c : cases) {
        const KaiserLengthResult r = RoundKaiserLength(c.L);
        EXPECT_EQ(r.status, c.status) << c.L;
        EXPECT_EQ(r.ok, c.status == KaiserLengthStatus::Ok) << c.L;
        EXPECT_EQ(r.length, c.length) << c.L;
        EXPECT_EQ(r.message, c.message) << c.L;
        if (r.status == KaiserLengthStatus::Ok) {
            EXPECT_EQ(r.length % 2, 1) << c.L;
            EXPECT_GE(r.length, 3);
            EXPECT_LE(r.length, 8191);
        }
    }
}

TEST(KaiserTransition, GivenLengthSetsTheEdgesTheFormDidNotAsk) {
    // N = 73, As = 60: dF = 52 / (14.36 * 72) = 0.050294, 502.94 Hz at 10 kHz.
    struct Case {
        int type;
        KaiserEdges in;
        KaiserEdges want;
    };
    const float d = 502.94f;
    const Case cases[] = {
        {kBandLowpass, {1000, 0, 0, 0, 0, 0}, {1000, 1000 + d, 0, 0, 0, 0}},
        {kBandHighpass, {0, 1000, 0, 0, 0, 0}, {1000 + d, 1000, 0, 0, 0, 0}},
        {kBandBandpass, {0, 0, 0, 1000, 2000, 0}, {0, 0, 1000 - d, 1000, 2000, 2000 + d}},
        {kBandBandstop, {0, 0, 1000, 0, 0, 2000}, {0, 0, 1000, 1000 - d, 2000 + d, 2000}},
    };
    for (const Case& c : cases) {
        KaiserEdges e = c.in;
        EXPECT_NEAR(TransitionFromLength(60.0f, 73, 10000.0f, c.type, e), 0.050294f, 1e-6f);
        EXPECT_NEAR(e.fp, c.want.fp, 0.01f) << c.type;
        EXPECT_NEAR(e.fa, c.want.fa, 0.01f) << c.type;
        EXPECT_NEAR(e.fa1, c.want.fa1, 0.01f) << c.type;
        EXPECT_NEAR(e.fp1, c.want.fp1, 0.01f) << c.type;
        EXPECT_NEAR(e.fp2, c.want.fp2, 0.01f) << c.type;
        EXPECT_NEAR(e.fa2, c.want.fa2, 0.01f) << c.type;
    }
    KaiserEdges e{1000, 0, 0, 0, 0, 0};
    EXPECT_NEAR(TransitionFromLength(20.0f, 11, 1.0f, kBandLowpass, e), 0.0922f, 1e-6f);
}

}  // namespace
}  // namespace velkor
