// The order formulas, their helpers and the bounds of an order, on values
// worked out by hand or taken from exact elliptic integrals.
#include <gtest/gtest.h>

#include <cmath>

#include "iir_spec/fir_length_estimate.h"
#include "iir_spec/order_estimate.h"
#include "spec_builder.h"

namespace velkor {
namespace {

using testing::MakeSpec;

TEST(LimitOrder, BoundsParityAndLimit) {
    struct Case {
        bool doubled;
        float order;
        float nominal;
        int16_t minimum, maximum;
        bool cut;
    };
    const Case cases[] = {
        {false, 4.0f, 4.0f, 4, 4, false},  // an integer order is its own bounds
        {false, 4.2f, 4.2f, 4, 5, false},
        {false, 0.3f, 0.3f, 0, 1, false},
        {true, 6.2f, 6.2f, 6, 8, false},  // 7 is odd and raised
        {true, 7.2f, 7.2f, 6, 8, false},  // 7 is odd and lowered
        {true, 6.0f, 6.0f, 6, 6, false},
        {true, 7.0f, 7.0f, 6, 8, false},
        {false, 99.0f, 99.0f, 99, 99, false},
        {false, 99.5f, 99.0f, 99, 99, true},  // a file name holds two digits
        {false, 5000.0f, 99.0f, 99, 99, true},
        {true, 97.5f, 97.5f, 96, 98, false},
        {true, 98.0f, 98.0f, 98, 98, false},
        {true, 98.5f, 98.0f, 98, 98, true},  // the largest even order, not 100
        {true, 1500.0f, 98.0f, 98, 98, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.order << (c.doubled ? " doubled" : ""));
        float order = c.order;
        int16_t minimum = -5, maximum = -5;
        EXPECT_EQ(LimitOrder(c.doubled, order, minimum, maximum), c.cut);
        EXPECT_EQ(order, c.nominal);
        EXPECT_EQ(minimum, c.minimum);
        EXPECT_EQ(maximum, c.maximum);
    }
}

TEST(OrderHelpers, ArcCoshAndNome) {
    EXPECT_EQ(ArcCosh(1.0f), 0.0f);
    EXPECT_NEAR(ArcCosh(2.0f), 1.3169578969f, 2e-7f);
    EXPECT_NEAR(ArcCosh(1e6f), 14.508657738f, 2e-6f);
    // Exact nome exp(-pi K'(k)/K(k)) from scipy.special.ellipk; the four-term
    // series on q0 agrees to float precision even for k near 1.
    const struct {
        double k, nome;
    } nomes[] = {
        {0.5, 0.01797238700896725}, {0.9, 0.10235242351354437}, {0.99, 0.22819021013036422}};
    for (const auto& n : nomes) {
        SCOPED_TRACE(n.k);
        const double root = std::sqrt(std::sqrt(1.0 - n.k * n.k));
        const double q0 = 0.5 * (1.0 - root) / (1.0 + root);
        const float q = EllipticNome(static_cast<float>(q0), static_cast<float>(q0 * q0 * q0 * q0));
        EXPECT_NEAR(q, n.nome, 2e-7 * n.nome);
    }
}

TEST(OrderFormulas, AgainstClosedFormsInDouble) {
    // k, Amax, Amin and the orders in double: Butterworth ln(es/ep)/ln(1/k),
    // Chebyshev acosh(es/ep)/acosh(1/k), elliptic ln(16 D)/ln(1/q) with the
    // exact nome for k = 0.5 and 0.9 (above).
    const struct {
        float k, amax, amin;
        double nome;
    } cases[] = {{0.5f, 0.5f, 60.0f, 0.01797238700896725},
                 {0.9f, 1.0f, 40.0f, 0.10235242351354437},
                 {0.5f, 0.001f, 300.0f, 0.01797238700896725}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.k << " " << c.amax << " " << c.amin);
        const double ep2 = std::pow(10.0, c.amax / 10.0) - 1.0;
        const double es2 = std::pow(10.0, c.amin / 10.0) - 1.0;
        const double ratio = std::sqrt(es2 / ep2);
        const double butter = std::log(ratio) / std::log(1.0 / c.k);
        const double cheby = std::acosh(ratio) / std::acosh(1.0 / c.k);
        const double ellip = std::log(16.0 * es2 / ep2) / std::log(1.0 / c.nome);
        float n = -1.0f;
        int16_t flag = 0;
        ButterworthOrder(c.k, c.amax, c.amin, n, flag);
        EXPECT_NEAR(n, butter, 1e-4 * butter);  // 32-bit steps: 10^(0.0001) - 1 loses digits
        ChebyshevOrder(c.k, c.amax, c.amin, n, flag);
        EXPECT_NEAR(n, cheby, 1e-4 * cheby);
        EllipticOrder(c.k, c.amax, c.amin, n, flag);
        EXPECT_NEAR(n, ellip, 1e-4 * ellip);
        EXPECT_EQ(flag, 0);
    }
}

TEST(OrderFormulas, ChebyshevIsZeroWhenStopbandRippleIsSmaller) {
    float n = -1.0f;
    int16_t flag = 0;
    ChebyshevOrder(0.5f, 3.0f, 1.0f, n, flag);
    EXPECT_EQ(n, 0.0f);
    EXPECT_EQ(flag, 0);
}

TEST(OrderFormulas, FailureLeavesOrderAndSetsFlag) {
    // Selectivities outside (0, 1), NaN, and one whose square vanishes beside 1
    // (only the elliptic formula needs k' below 1).
    const float nan = std::nanf("");
    using Formula = void (*)(float, float, float, float&, int16_t&);
    const struct {
        const char* name;
        Formula formula;
        float k;
    } cases[] = {
        {"butterworth k=1", ButterworthOrder, 1.0f},
        {"butterworth k>1", ButterworthOrder, 1.5f},
        {"butterworth k=0", ButterworthOrder, 0.0f},
        {"butterworth k<0", ButterworthOrder, -0.5f},
        {"butterworth NaN", ButterworthOrder, nan},
        {"chebyshev k=1", ChebyshevOrder, 1.0f},
        {"chebyshev k>1", ChebyshevOrder, 2.0f},
        {"chebyshev k<0", ChebyshevOrder, -0.1f},
        {"chebyshev NaN", ChebyshevOrder, nan},
        {"elliptic k=1", EllipticOrder, 1.0f},
        {"elliptic k>1", EllipticOrder, 1.01f},
        {"elliptic k<0", EllipticOrder, -0.5f},
        {"elliptic NaN", EllipticOrder, nan},
        {"elliptic k'=1", EllipticOrder, 1e-9f},
        {"butterworth 1/k=inf", ButterworthOrder, 1e-40f},
        {"chebyshev acosh(1/k)=inf", ChebyshevOrder, 1e-30f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        float n = 42.0f;
        int16_t flag = 0;
        c.formula(c.k, 0.5f, 60.0f, n, flag);
        EXPECT_EQ(flag, -1);
        EXPECT_EQ(n, 42.0f);
    }
}

TEST(FirLength, WorkedExampleAndLimits) {
    // Amax 0.5 dB, Amin 60 dB, lowpass 1000 / 1500 Hz at 8000 Hz: dF = 0.0625,
    // length about 35.36, not rounded.
    OrderEstimate out;
    OrderEvaluation eval;
    const SpecExtension lp = MakeSpec(kBandLowpass, 8000, {1000, 1500}, 0.5f, 60);
    ASSERT_EQ(EstimateFirLength(lp, kBandLowpass, out, eval).code, EstimateStatus::Ok);
    EXPECT_NEAR(out.Nominal, 35.36f, 0.005f);
    EXPECT_EQ(out.Minimum, 35);
    EXPECT_EQ(out.Maximum, 36);
    // The same transition seen from the highpass side gives the same length.
    OrderEstimate hp;
    EstimateFirLength(MakeSpec(kBandHighpass, 8000, {1000, 1500}, 0.5f, 60), kBandHighpass, hp,
                      eval);
    EXPECT_EQ(hp, out);

    EXPECT_EQ(EstimateFilterLength(0.45f, 3, 10), kMinFirLength);  // very wide transition
    EXPECT_EQ(EstimateFilterLength(1e-6f, 0.01f, 100), kMaxFirLength);
    const SpecExtension narrow = MakeSpec(kBandLowpass, 8000, {1000, 1000.01f}, 0.01f, 100);
    EXPECT_EQ(EstimateFirLength(narrow, kBandLowpass, out, eval).code, EstimateStatus::Limited);
    EXPECT_EQ(out, (OrderEstimate{9999, 9999, 9999}));
}

TEST(FirLength, NarrowerTransitionAndEqualWidths) {
    const struct {
        const char* name;
        int16_t band;
        std::array<float, 4> edges;
        float width;  // the one the length comes from
        int16_t equal;
    } cases[] = {
        // Lower transition 0.0005 Hz wider: equal, and the upper one is used.
        {"bandpass within tolerance", kBandBandpass, {999.9995f, 1100, 1500, 1600}, 100, -1},
        {"bandpass lower narrower", kBandBandpass, {1000, 1050, 1500, 1600}, 50, 0},
        {"bandpass upper narrower", kBandBandpass, {1000, 1100, 1500, 1520}, 20, 0},
        {"bandpass 0.002 Hz apart", kBandBandpass, {999.998f, 1100, 1500, 1600}, 100, 0},
        {"bandstop lower narrower", kBandBandstop, {1000, 1030, 1500, 1600}, 30, 0},
        {"bandstop upper narrower", kBandBandstop, {1000, 1100, 1500, 1510}, 10, 0},
        {"bandstop equal", kBandBandstop, {1000, 1100, 1500, 1600}, 100, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OrderEstimate out;
        OrderEvaluation eval;
        const SpecExtension s = MakeSpec(c.band, 8000, c.edges, 0.5f, 60);
        ASSERT_TRUE(EstimateFirLength(s, c.band, out, eval).ok);
        EXPECT_EQ(eval.EqualTransitionWidths, c.equal);
        const float lower = eval.LowerTransitionWidth, upper = eval.UpperTransitionWidth;
        EXPECT_NEAR(upper < lower ? upper : lower, c.width, 1e-3f);
        EXPECT_EQ(out.Nominal,
                  EstimateFilterLength((upper < lower ? upper : lower) / 8000.0f, 0.5f, 60));
    }
}

TEST(IirOrder, SpecifiedDesignsGiveExpectedOrders) {
    // Classic textbook cases, checked against scipy.signal's order functions:
    // lowpass 0.5 dB / 60 dB, 1000 / 1500 Hz at 8000 Hz: Butterworth 17,
    // Chebyshev 9, elliptic 6. The highpass mirror gives the same orders.
    const struct {
        const char* code;
        int16_t order;
    } expected[] = {{"BUTTR", 17}, {"CHEBY", 9}, {"ELLIP", 6}};
    for (int16_t band : {kBandLowpass, kBandHighpass}) {
        const SpecExtension s = MakeSpec(band, 8000, {1000, 1500}, 0.5f, 60);
        for (const auto& e : expected) {
            SCOPED_TRACE(::testing::Message() << e.code << " band " << band);
            OrderEstimate out;
            OrderEvaluation eval;
            ASSERT_TRUE(EstimateIirOrder(s, band, e.code, out, eval).ok);
            EXPECT_EQ(out.Maximum, e.order);
            EXPECT_EQ(out.Minimum, e.order - 1);
        }
    }
}

TEST(IirOrder, BandTypeTexts) {
    EXPECT_EQ(BandTypeCode("LP"), kBandLowpass);
    EXPECT_EQ(BandTypeCode("HP"), kBandHighpass);
    EXPECT_EQ(BandTypeCode("BP"), kBandBandpass);
    EXPECT_EQ(BandTypeCode("BS"), kBandBandstop);
    for (const char* t : {"", "lp", "L", "LPX", "MB"}) EXPECT_EQ(BandTypeCode(t), 0) << t;
}

TEST(IirOrder, EstimateCodesOfTheApproximations) {
    const char* const want[] = {"", "BUTTR", "CHEBY", "CHEBY", "ELLIP", ""};
    for (int i = 0; i <= 5; ++i) EXPECT_STREQ(EstimateCode(i), want[i]) << i;
    EXPECT_STREQ(EstimateCode(-1), "");
}

}  // namespace
}  // namespace velkor
