// The quantizer's design: the approximation name, the wordlength entry, the
// rounding of a whole design and the FIR specification from the band table.
#include <gtest/gtest.h>

#include <cmath>

#include "quantize/quantizer_design.h"

namespace {

using velkor::QuantizerDesign;

TEST(QuantizerDesign, ApproximationNameFromTheFileNamePart) {
    const struct {
        const char* file;
        const char* name;
    } table[] = {
        {"C:\\FILTERS\\ELLIP04B.FDF", " ELLIPTIC  "},
        {"C:\\FILTERS\\ellip06a.fdf", " ELLIPTIC  "},
        {"BUTTR5A.FDF", "BUTTERWORTH"},
        {"C:\\CHEB2\\CHEBY3A.FDF", "CHEBYSHEV 1"},  // the folder does not count
        {"C:\\BUTTR\\MYFILT.FDF", ""},
        {"C:\\X\\KSR31A.FDF", "KAISER WINDOW FIR"},
        {"C:\\X\\EQR07B.FDF", "EQUIRIPPLE FIR"},
        {"C:\\X\\CHEB204A.FDF", "CHEBYSHEV 2"},
        {"", ""},
    };
    for (const auto& t : table) EXPECT_EQ(velkor::ApproximationName(t.file), t.name) << t.file;
}

TEST(QuantizerDesign, WordlengthEntries) {
    const struct {
        const char* text;
        int b;
        bool accepted;
    } table[] = {
        {"12", 12, true},  {"12.5", 12, true}, {"13.5", 14, true}, {"2", 2, true},
        {"24", 24, true},  {"1", 1, false},    {"25", 25, false},  {"ab", 0, false},
        {"", 0, false},    {"1.5", 2, true},   {"-3", -3, false},  {"9E9", 2147483647, false},
    };
    for (const auto& t : table) {
        EXPECT_EQ(velkor::WordlengthFromEntry(t.text), t.b) << t.text;
        EXPECT_EQ(velkor::WordlengthAccepted(velkor::WordlengthFromEntry(t.text)), t.accepted) << t.text;
    }
}

QuantizerDesign TwoSections() {
    QuantizerDesign d;
    d.Kind = "IIR";
    d.DesignSections = {{.A = 0.3f, .D = 2.0f, .E = 1.0f, .B = -1.5f, .C = 0.9f},
                        {.A = 0.001f, .D = -1.0f, .E = 0.0f, .B = 0.3f, .C = 0.0f}};
    d.QuantizedSections = d.DesignSections;
    return d;
}

TEST(QuantizerDesign, RoundingAndBackToFloatingPoint) {
    QuantizerDesign d = TwoSections();
    velkor::QuantizeDesign(d, 12);
    EXPECT_EQ(d.Wordlength, 12);
    EXPECT_EQ(d.Scale, 4096.0f);
    velkor::QuantizeDesign(d, 2);
    const velkor::Section& q = d.QuantizedSections[0];
    EXPECT_EQ(q.A, 0.25f);
    EXPECT_EQ(q.C, 0.75f);  // 0.9 is held below 1
    EXPECT_EQ(q.D, 2.0f);   // exactly 2 and 1 stay exact
    EXPECT_EQ(q.E, 1.0f);
    EXPECT_EQ(q.B, -1.5f);
    // A gain that rounds to 0 is kept, without any refusal.
    EXPECT_EQ(d.QuantizedSections[1].A, 0.0f);
    velkor::QuantizeDesign(d, 24);
    EXPECT_EQ(d.QuantizedSections, d.DesignSections);
    EXPECT_EQ(d.Scale, 16777216.0f);
}

TEST(QuantizerDesign, TapsRoundedAndRestored) {
    QuantizerDesign d;
    d.Kind = "FIR";
    d.DesignTaps = {0.3f, 0.9f, -0.125f, 1.0f};
    d.QuantizedTaps = d.DesignTaps;
    velkor::QuantizeDesign(d, 2);
    EXPECT_EQ(d.QuantizedTaps, (std::vector<float>{0.25f, 0.75f, -0.25f, 1.0f}));
    velkor::QuantizeDesign(d, 24);
    EXPECT_EQ(d.QuantizedTaps, d.DesignTaps);
}

TEST(QuantizerDesign, FirSpecificationFromTheBandTable) {
    QuantizerDesign d;
    d.Fs = 1000.0f;
    d.BandLow = {0.0f, 0.2f, 0.35f};
    d.BandHigh = {0.1f, 0.3f, 0.5f};
    d.BandLoss = {40.0f, 0.5f, 45.0f};
    const struct {
        int16_t band;
        float fp1, fp2, fa1, fa2, amax, amin;
    } table[] = {
        {1, 100, 0, 200, 0, 40, 0.5f},   // lowpass: edges 2 and 3
        {2, 200, 0, 100, 0, 0.5f, 40},   // highpass
        {3, 200, 300, 100, 350, 0.5f, 40},
        {4, 100, 350, 200, 300, 40, 0.5f},
        {5, 0, 0, 0, 0, 0, 0},           // multiband
    };
    for (const auto& t : table) {
        d.BandIndex = t.band;
        velkor::SetFirSpecificationFromBands(d);
        EXPECT_FLOAT_EQ(d.FP1, t.fp1) << t.band;
        EXPECT_FLOAT_EQ(d.FP2, t.fp2) << t.band;
        EXPECT_FLOAT_EQ(d.FA1, t.fa1) << t.band;
        EXPECT_FLOAT_EQ(d.FA2, t.fa2) << t.band;
        EXPECT_FLOAT_EQ(d.Amax, t.amax) << t.band;
        EXPECT_FLOAT_EQ(d.Amin, t.amin) << t.band;
    }
    // A band table of two bands has no fifth edge.
    d.BandLow.resize(2), d.BandHigh.resize(2), d.BandLoss.resize(2);
    d.BandIndex = 3;
    velkor::SetFirSpecificationFromBands(d);
    EXPECT_EQ(d.FA2, 0.0f);
    EXPECT_FLOAT_EQ(d.FP2, 300.0f);
}

}  // namespace
