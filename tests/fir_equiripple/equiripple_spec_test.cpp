// The equiripple specification's screen-free pieces: the length estimate and
// its weights, the checks of tolerance and multiband specifications, the
// band table of a tolerance specification and the transition adjustment.
// Reference figures by hand from the formula (deviations 0.028774 and
// 0.0010288 for 0.5 and 60 dB).
#include <gtest/gtest.h>

#include <string>

#include "fir_equiripple/equiripple_spec.h"
#include "suite/codes.h"

namespace velkor {
namespace {

// The first argument is the transition width as a fraction of the sampling rate: 0.0625 is 500 Hz
// at 8000 Hz. The band with the larger permitted deviation gets weight 1 and the other the ratio
// of the two, here 0.028774 / 0.0010288 = 27.97 for the stop band.
TEST(EquirippleEstimate, TheWorkedLowpassGivesItsLengthAndWeights) {
    const EquirippleLengthEstimate e = EstimateEquirippleLength(0.0625f, 0.5f, 60);
    EXPECT_NEAR(e.nominal, 35.364, 0.002);
    EXPECT_EQ(e.length, 35);
    EXPECT_FLOAT_EQ(e.passWeight, 1);
    EXPECT_NEAR(e.stopWeight, 27.9696, 0.001);
}

// The length is the nominal figure rounded to the nearest integer, so 1.78 gives 2 rather than 1.
TEST(EquirippleEstimate, LimitsWeightsAndRounding) {
    // No clamp to 5 or 9999: a wide transition gives about 1.78, a narrow one
    // about 21938; beyond 32767 the length stands at 32000.
    EXPECT_EQ(EstimateEquirippleLength(0.4f, 0.5f, 60).length, 2);
    EXPECT_EQ(EstimateEquirippleLength(0.0001f, 0.5f, 60).length, 21938);
    // A tenth of the width above needs about ten times the length, some 219380, so the nominal
    // figure itself is replaced and not just the integer.
    EXPECT_EQ(EstimateEquirippleLength(0.00001f, 0.5f, 60).nominal, 32000);
    // A stopband deviation above the passband one weights the passband.
    const EquirippleLengthEstimate loose = EstimateEquirippleLength(0.1f, 0.001f, 10);
    // 10 dB of attenuation leaves a stopband deviation near 0.316, thousands of times what a 0.001
    // dB ripple permits, so the weights swap roles.
    EXPECT_GT(loose.passWeight, 1);
    EXPECT_FLOAT_EQ(loose.stopWeight, 1);
}

// An empty message means accepted. The ends 0.001, 50 and 300 are themselves allowed, equal
// figures (20 and 20) are refused, and negative entries are judged by their size.
TEST(EquirippleChecks, AttenuationLimits) {
    struct Case {
        float amax, amin;
        bool ok;
    } const cases[] = {
        {0.001f, 60, true}, {50, 60, true},    {0.0009f, 60, false}, {51, 60, false},
        {0.5f, 301, false}, {20, 20, false},   {-0.5f, -60, true},   {0.5f, 300, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckEquirippleAttenuations(c.amax, c.amin).empty(), c.ok) << c.amax << " " << c.amin;
}

TEST(EquirippleChecks, ToleranceEdgeOrder) {
    SpecExtension s;
    s.SamplingFrequency = 8000;
    s.FP = 1000;
    s.FA = 1500;
    EXPECT_TRUE(ToleranceEdgesInOrder(kBandLowpass, s));
    EXPECT_FALSE(ToleranceEdgesInOrder(kBandHighpass, s));
    // 4000 is exactly half the sampling rate; an edge there leaves no stop band, so the order
    // check is strict at the top as well.
    s.FA = 4000;
    EXPECT_FALSE(ToleranceEdgesInOrder(kBandLowpass, s));
    // FP and FA still hold 1000 and 4000 from the lowpass case and must not affect the types with
    // four edges.
    s.FA1 = 500, s.FP1 = 1000, s.FP2 = 2000, s.FA2 = 2500;
    EXPECT_TRUE(ToleranceEdgesInOrder(kBandBandpass, s));
    EXPECT_FALSE(ToleranceEdgesInOrder(kBandBandstop, s));
    s.FP1 = 500, s.FA1 = 1000, s.FA2 = 2000, s.FP2 = 2500;
    EXPECT_TRUE(ToleranceEdgesInOrder(kBandBandstop, s));
}

// Band tables count from 1, with band b between BandEdges[2b - 1] and BandEdges[2b] as fractions
// of the sampling rate. The value returned is the narrowest transition width, the one that governs
// the length estimate.
TEST(EquirippleBands, ToleranceBandTables) {
    SpecExtension s;
    s.SamplingFrequency = 8000;
    s.FA = 1000;
    s.FP = 1500;
    EXPECT_FLOAT_EQ(FillToleranceBandTable(kBandHighpass, s), 0.0625f);
    EXPECT_EQ(s.BandCount, 2);
    EXPECT_FLOAT_EQ(s.BandEdges[2], 0.125f);
    EXPECT_FLOAT_EQ(s.BandEdges[3], 0.1875f);
    EXPECT_FLOAT_EQ(s.BandEdges[4], 0.5f);
    EXPECT_FLOAT_EQ(s.BandDesired[1], 0);
    EXPECT_FLOAT_EQ(s.BandDesired[2], 1);
    // Weights follow each band's role, not its position: a highpass starts with its stop band, so
    // band 1 takes the 28.
    SetToleranceWeights({.passWeight = 1, .stopWeight = 28}, s);
    EXPECT_FLOAT_EQ(s.BandWeights[1], 28);
    EXPECT_FLOAT_EQ(s.BandWeights[2], 1);

    // The same block is refilled, so the three-band table has to replace all that the highpass
    // left. The transitions are 400 and 300 Hz, and the narrower is returned.
    s.FP1 = 400, s.FA1 = 800, s.FA2 = 2000, s.FP2 = 2300;
    EXPECT_FLOAT_EQ(FillToleranceBandTable(kBandBandstop, s), 300.0f / 8000);
    EXPECT_EQ(s.BandCount, 3);
    EXPECT_FLOAT_EQ(s.BandEdges[2], 0.05f);
    EXPECT_FLOAT_EQ(s.BandEdges[5], 2300.0f / 8000);
    EXPECT_FLOAT_EQ(s.BandDesired[2], 0);
    EXPECT_FALSE(TransitionsTooDissimilar(s));  // 400 against 300 Hz: 1.33
    // Only the table is changed, not FP2, so the comparison has to read the band edges.
    s.BandEdges[5] = 2280.0f / 8000;             // 400 against 280 Hz: 1.43
    EXPECT_TRUE(TransitionsTooDissimilar(s));
}

TEST(EquirippleBands, TransitionAdjustmentOptions) {
    SpecExtension s;
    s.SamplingFrequency = 8000;
    s.FA1 = 500, s.FP1 = 1000, s.FP2 = 2000, s.FA2 = 2300;  // widths 500 and 300
    const TransitionAdjustment a = ProposeTransitionAdjustment(kBandBandpass, s);
    // The passband edges stay put. Option 1 narrows the lower transition to 300 (1000 - 300),
    // option 2 widens the upper to 500 (2000 + 500), and option 3 gives both the mean, 400.
    EXPECT_FLOAT_EQ(a.option1, 700);
    EXPECT_FLOAT_EQ(a.option2, 2500);
    EXPECT_FLOAT_EQ(a.option3Lower, 600);
    EXPECT_FLOAT_EQ(a.option3Upper, 2400);
    EXPECT_FLOAT_EQ(a.width[1], 300);
    EXPECT_FLOAT_EQ(a.width[2], 500);
    EXPECT_FLOAT_EQ(a.width[3], 400);
    EXPECT_FALSE(ApplyTransitionAdjustment(kBandBandpass, 4, a, s));
    EXPECT_TRUE(ApplyTransitionAdjustment(kBandBandpass, 3, a, s));
    EXPECT_FLOAT_EQ(s.FA1, 600);
    EXPECT_FLOAT_EQ(s.FA2, 2400);

    // Option 3 with an edge out of range is removed like the others.
    SpecExtension w;
    w.SamplingFrequency = 8000;
    // In a bandstop the passband edges move instead. The mean width is 345, so option 3 would fit
    // above (3745 Hz) but not below, and one bad edge rules out the whole option.
    w.FP1 = 200, w.FA1 = 300, w.FA2 = 3400, w.FP2 = 3990;  // widths 100 and 590
    const TransitionAdjustment b = ProposeTransitionAdjustment(kBandBandstop, w);
    EXPECT_FALSE(b.allowed[1]);  // 300 - 590 < 0
    EXPECT_TRUE(b.allowed[2]);   // 3400 + 100
    EXPECT_FALSE(b.allowed[3]);  // 300 - 345 < 0
    EXPECT_FALSE(ApplyTransitionAdjustment(kBandBandstop, 3, b, w));
    // A refused option leaves the specification as it was.
    EXPECT_FLOAT_EQ(w.FP1, 200);
}

TEST(EquirippleChecks, MultibandFormAndTable) {
    EXPECT_EQ(CheckMultibandForm(8000, 31, 2), "");
    EXPECT_EQ(CheckMultibandForm(0, 31, 2), "[ERROR]   Sampling frequency must be > 0");
    EXPECT_EQ(CheckMultibandForm(8000, 3, 2), "[ERROR]   Filter Length must be >= 4, and <= 2000");
    EXPECT_EQ(CheckMultibandForm(8000, 2001, 2), "[ERROR]   Filter Length must be >= 4, and <= 2000");
    // Length 4 here and 2000 in the next line draw only the band-count message, which shows that
    // both length limits are inclusive.
    EXPECT_EQ(CheckMultibandForm(8000, 4, 1), "[ERROR]   Number of Bands must be >= 2 and <= 7");
    EXPECT_EQ(CheckMultibandForm(8000, 2000, 8), "[ERROR]   Number of Bands must be >= 2 and <= 7");

    SpecExtension s;
    s.BandCount = 2;
    // Element 0 is a filler, and the edges are in Hz at this stage, unlike the fractions in the
    // tolerance tables.
    s.BandEdges = {0, 0, 1000, 1500, 4000};
    s.BandWeights = {0, 1, 1};
    EXPECT_EQ(CheckMultibandTable(s), "");
    s.BandEdges[3] = 1000;  // touching
    EXPECT_EQ(CheckMultibandTable(s), "[ERROR]   Bands overlap");
    // Each fault is undone before the next is set, so every message has a single cause.
    s.BandEdges[3] = 1500;
    s.BandWeights[2] = 0;
    EXPECT_EQ(CheckMultibandTable(s), "[ERROR]   Band 2: weight must be > 0");
    s.BandWeights[2] = 1;
    s.BandEdges[2] = 0;  // band 1 of no width
    EXPECT_EQ(CheckMultibandTable(s), "[ERROR]   Band 1: low edge must be below high edge");
}

}  // namespace
}  // namespace velkor
