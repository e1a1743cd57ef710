// The results program's band figures, coefficient scale and trusted deviation.
#include <gtest/gtest.h>

#include <cmath>

#include "fir_equiripple/juskelan/design.h"

namespace velkor::juskelan {
namespace {

SpecExtension Bands(const char* type, std::initializer_list<float> desired,
                    std::initializer_list<float> weights) {
    SpecExtension s;
    s.BandTypeName = type;
    int b = 0;
    for (float d : desired) s.BandDesired[++b] = d;
    s.BandCount = static_cast<int16_t>(b);
    b = 0;
    for (float w : weights) s.BandWeights[++b] = w;
    return s;
}

TEST(JuskelanFigures, RippleRejectionAndScale) {
    // Lowpass, deviation 0.01 in the pass band: 1/1.01, -20 log10(0.99/1.01).
    const SpecExtension lp = Bands("LOWPASS", {1, 0}, {1, 10});
    auto f = BandFigures(lp, 0.01);
    EXPECT_NEAR(f[0].loss, -20 * std::log10(0.99 / 1.01), 1e-4);
    EXPECT_NEAR(f[1].loss, -20 * std::log10(0.001 / 1.01), 1e-3);
    EXPECT_EQ(f[1].label, "STOP");
    EXPECT_FLOAT_EQ(CoefficientScale(lp, f), 1.0f / 1.01f);
    // Multiband: plain deviations in dB, taps unscaled.
    const SpecExtension mb = Bands("MULTIBAND", {1, 0, 1}, {1, 1, 2});
    f = BandFigures(mb, 0.01);
    EXPECT_NEAR(f[1].loss, 40.0, 1e-4);
    EXPECT_EQ(CoefficientScale(mb, f), 1.0f);
    // Bandstop: scaled by its first band, though its third is a pass band too.
    const SpecExtension bs = Bands("BANDSTOP", {1, 0, 1}, {1, 1, 2});
    f = BandFigures(bs, 0.01);
    EXPECT_FLOAT_EQ(CoefficientScale(bs, f), 1.0f / 1.01f);
    // Highpass: its second band.
    const SpecExtension hp = Bands("HIGHPASS", {0, 1}, {1, 2});
    f = BandFigures(hp, 0.01);
    EXPECT_FLOAT_EQ(CoefficientScale(hp, f), 1.0f / 1.005f);
}

TEST(JuskelanFigures, ADeviationTooSmallForTheLogarithmTakesItsFloor) {
    // 0, and a stop band deviation of 1E-37: both 600 dB, the floor.
    const SpecExtension lp = Bands("LOWPASS", {1, 0}, {1, 10});
    for (double dev : {0.0, 1e-36}) {
        const auto f = BandFigures(lp, dev);
        EXPECT_FLOAT_EQ(f[1].loss, 600.0f) << dev;
        EXPECT_FLOAT_EQ(f[0].loss, 0.0f) << dev;
    }
}

TEST(JuskelanFigures, TheMeasuredErrorReplacesAnUntrustedDeviation) {
    struct Case {
        int16_t outcome;
        double deviation, measured, want;
        bool note;
    };
    const Case cases[] = {
        {kExchangeEndConverged, 0.01, 0.0100999, 0.01, false},
        {kExchangeEndConverged, 0.01, 0.0102, 0.0102, true},
        {kExchangeEndNoConvergence, 6.5e-18, 0.0207, 0.0207, true},
        {kExchangeEndIterationLimit, 0.01, 0.01, 0.01, true},
        {kExchangeEndAccepted, 0.01, 0.02, 0.02, true},
        {kExchangeEndNone, 0.01, 0, 0.01, false},  // no exchange's end handed on
    };
    for (const Case& c : cases) {
        EquirippleExtension e;
        e.ExchangeOutcomeCode = c.outcome;
        e.Deviation = c.deviation;
        e.MeasuredError = c.measured;
        e.ExchangeReason = "no convergence in 100 iterations";
        const TrustedDeviation t = ChooseDeviation(e);
        EXPECT_EQ(t.value, c.want) << c.outcome;
        EXPECT_EQ(!t.note.empty(), c.note) << c.outcome;
        EXPECT_LE(t.note.size(), 80u);
    }
}

}  // namespace
}  // namespace velkor::juskelan
