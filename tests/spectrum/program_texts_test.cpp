// The spectrum program's screen-free menu and report texts.
#include "spectrum/program_texts.h"

#include <gtest/gtest.h>

namespace {

using velkor::ReportLine;
using velkor::SpectrumState;

// The keyboard is recognised with or without the colon. A path loses everything up to its last
// backslash, and the keyboard text alone starts with a blank.
TEST(SpectrumProgramTexts, SourceTextNamesTheKeyboardOrTheBareFileName) {
    const struct {
        const char* name;
        const char* text;
    } cases[] = {{"CON:", " (Keyboard Input)"},
                 {"CON", " (Keyboard Input)"},
                 {"C:\\DATA\\PULSE.EXC", "(File PULSE.EXC)"},
                 {"PULSE.EXC", "(File PULSE.EXC)"}};
    for (const auto& c : cases) EXPECT_EQ(velkor::SourceTextFor(c.name), c.text) << c.name;
}

// An unknown action code falls back to the transform title in the menu but gives an empty title in
// the report.
TEST(SpectrumProgramTexts, ModeTitlesAndTheMenuHighlight) {
    const SpectrumState st;
    EXPECT_EQ(velkor::MenuModeTitle(st, "FSE"), " FOURIER SERIES ANALYSIS ");
    EXPECT_EQ(velkor::MenuModeTitle(st, "XYZ"), " FOURIER TRANSFORM ANALYSIS ");
    EXPECT_EQ(velkor::ReportModeTitle(st, "FSP"), " FOURIER TRANSFORM ANALYSIS ");
    EXPECT_EQ(velkor::ReportModeTitle(st, "XYZ"), "");
    // Pairs of the item just done and the one highlighted next: 1 leads to 2 and 2 to 3, while 3
    // stays put so that it can be repeated. 0 and 6 are unchanged too.
    const int next[][2] = {{0, 0}, {1, 2}, {2, 3}, {3, 3}, {6, 6}};
    for (const auto& n : next) EXPECT_EQ(velkor::NextMenuHighlight(n[0]), n[1]) << n[0];
}

// One state is filled in three stages, and each report function is called once its own fields are
// set.
TEST(SpectrumProgramTexts, ReportLinesOfAForcedResponseAndItsSpectrum) {
    SpectrumState st;
    st.SourceKind = "IIR";
    st.ResponseKind = "T";
    st.ResponseInfo.ExcitationName = "C:\\PULSE.EXC";
    st.ResponseInfo.ScaleFactor = 0.5f;
    st.ResponseInfo.CoefficientWordlength = 12;
    st.ResponseInfo.ComputationWordlength = 16;
    const auto src = velkor::ReportSourceLines(st);
    ASSERT_EQ(src.size(), 6u);
    EXPECT_EQ(src[0].text, " (Forced Time Response)");
    EXPECT_EQ(src[0].colour, 14);
    EXPECT_TRUE(src[2].fileTitle);
    // Numbers are written without a leading zero, and the blank after them is part of the text.
    EXPECT_EQ(src[3].text, "with scale factor .5 ");
    EXPECT_EQ(src[4].text, "* Coefficients: 12 bits plus sign");
    EXPECT_EQ(src[5].text, "*  Computation: 16 bits plus sign");

    st.SampleCount = 512;
    st.SelectedCount = 100;
    st.BlockFirst = 10;
    const auto samples = velkor::ReportSampleLines(st);
    EXPECT_EQ(samples[2].text, "* File contains 512  samples beginning at index 0 ");
    EXPECT_EQ(samples[3].text, "* Selected for processing: 100  samples beginning at index 10 ");

    st.QuantizeChoice = 2;
    st.ScaleFactor = 2;
    st.SampleWordlength = 3;
    // Windowed holds -1 for yes, and the window's name then goes into the report line.
    st.Windowed = -1;
    st.WindowName = "Hamming";
    st.FftSize = 128;
    // The count reported is FftHalf + 1 = 65, as both 0 Hz and half the sampling frequency are
    // included. The spacing is 8000 / 128 = 62.5 Hz.
    st.FftHalf = 64;
    st.DataSamplingFrequency = 8000;
    const auto spec = velkor::ReportSpectrumLines(st);
    ASSERT_EQ(spec.size(), 7u);
    EXPECT_EQ(spec[1].text, ">> Spectrum" + std::string(48, '-'));
    EXPECT_EQ(spec[2].text, "* Scale factor: 2 , Wordlength: 3  bits + sign");
    EXPECT_EQ(spec[3].text, "* Hamming Window");
    EXPECT_EQ(spec[4].text, "* FFT Size:  128  real points");
    EXPECT_EQ(spec[5].text, "* Spectrum contains  65  frequency samples");
    EXPECT_EQ(spec[6].text, "spaced 62.5  Hz apart");
    // This line continues the one above it, hence its own starting column.
    EXPECT_EQ(spec[6].column, 12);
}

TEST(SpectrumProgramTexts, FloatingPointComputationAndKeyboardSource) {
    SpectrumState st;
    // A fresh state has no source kind, as with keyboard input, and so yields no source lines at
    // all.
    EXPECT_TRUE(velkor::ReportSourceLines(st).empty());
    st.SourceKind = "FIR";
    st.ResponseKind = "I";
    st.ResponseInfo.CoefficientWordlength = 24;
    // A computation wordlength of 24 is reported as floating point, and the coefficient line is
    // then left out: two lines in all, where the 12 and 16 bit case above has both wordlength
    // lines.
    st.ResponseInfo.ComputationWordlength = 24;
    const auto src = velkor::ReportSourceLines(st);
    ASSERT_EQ(src.size(), 2u);
    EXPECT_EQ(src[0].text, " (Impulse Response)");
    EXPECT_EQ(src[1].text, "*  Computation:   Floating point");
}

}  // namespace
