// LUMBRAZE's screen-free pieces: the parameter form of each type and mode,
// the values taken back, the filter data file of a design, the listing's
// lines; and the one-line message on a key script.
#include <gtest/gtest.h>

#include "fir_kaiser/kaiser_bands.h"
#include "fir_kaiser/kaiser_coefficients.h"
#include "fir_kaiser/lumbraze/design.h"
#include "fir_kaiser/lumbraze/screens.h"
#include "platform/screen.h"
#include "platform/test_keys.h"

namespace velkor::lumbraze {
namespace {

// Exercises the parts of the program that work on its state without a walk through the screens.
// Edges go into a LumbrazeState and come out as form rows, and typed values go back into the
// state. A helper runs a design through the formulas in their required order, and the resulting
// state is formatted as a data file and as listing lines. The last test uses the emulated text
// screen with scripted keys, and therefore resets that shared screen first.
const std::string kHz = " (Hz)";

TEST(LumbrazeForm, RowsOfEveryTypeInBothModes) {
    struct Case {
        int type;
        std::string mode;
        std::string title;
        std::vector<std::string> labels;  // without the unit; "" hidden
    } cases[] = {
        {1,
         "C",
         "PARAMETER SPECIFICATIONS FOR LOWPASS FILTER",
         {kEndOfPassband, kBeginningOfStopband}},
        {1, "S", "PARAMETER SPECIFICATIONS FOR LOWPASS FILTER: LENGTH = 73", {kEndOfPassband, ""}},
        {2, "S", "PARAMETER SPECIFICATIONS FOR HIGHPASS FILTER: LENGTH = 73", {kEndOfStopband, ""}},
        {3,
         "C",
         "PARAMETER SPECIFICATIONS FOR BANDPASS FILTER",
         {kEndOfLowerStopband, kBeginningOfPassband, kEndOfPassband, kBeginningOfUpperStopband}},
        {3,
         "S",
         "PARAMETER SPECIFICATIONS FOR BANDPASS FILTER: LENGTH = 73",
         {"", kBeginningOfPassband, kEndOfPassband, ""}},
        {4,
         "S",
         "PARAMETER SPECIFICATIONS FOR BANDSTOP FILTER: LENGTH = 73",
         {"", kBeginningOfStopband, kEndOfStopband, ""}},
    };
    for (const auto& c : cases) {
        LumbrazeState s;
        s.bandType = static_cast<int16_t>(c.type);
        s.mode = c.mode;
        s.N = 73;
        // Six different values, so two swapped edges would show up in the row order.
        s.edges = {.fp = 1, .fa = 2, .fa1 = 3, .fp1 = 4, .fp2 = 5, .fa2 = 6};
        const FormRows f = BandFormRows(s);
        EXPECT_EQ(f.title, c.title);
        // The extra row is the attenuation, which each type and mode shows last. Hidden rows keep
        // their place as empty strings, so an index means the same edge in both modes.
        ASSERT_EQ(f.labels.size(), c.labels.size() + 1) << c.title;
        for (std::size_t i = 0; i < c.labels.size(); ++i) {
            EXPECT_EQ(f.labels[i], c.labels[i].empty() ? "" : c.labels[i] + kHz) << c.title << i;
            if (!f.labels[i].empty()) {
                // All visible edge labels have one width, so the values line up in a column: 5
                // characters of unit after 28 of padded text.
                EXPECT_EQ(f.labels[i].size(), 33u);
            }
        }
        EXPECT_EQ(f.labels.back(), std::string(kMinimumStopbandAttenuation) + " (dB)");
        // The attenuation was not set above, so 60 is the starting value of a new state.
        EXPECT_EQ(f.values.back(), 60.0f);
    }
    // The edges in the order of each form.
    LumbrazeState s;
    s.edges = {.fp = 1, .fa = 2, .fa1 = 3, .fp1 = 4, .fp2 = 5, .fa2 = 6};
    // Band-stop lists fp1, fa1, fa2, fp2, which reads 4, 3, 6, 5 from the edges above; band-pass
    // lists them as fa1, fp1, fp2, fa2.
    const std::vector<std::vector<float>> order = {
        {1, 2, 60}, {2, 1, 60}, {3, 4, 5, 6, 60}, {4, 3, 6, 5, 60}};
    for (int t = 1; t <= 4; ++t) {
        s.bandType = static_cast<int16_t>(t);
        EXPECT_EQ(BandFormRows(s).values, order[static_cast<std::size_t>(t - 1)]) << t;
    }
}

TEST(LumbrazeForm, ValuesTakenBackWithTheAttenuationsMagnitude) {
    LumbrazeState s;
    s.bandType = kBandBandstop;
    // The list follows the band-stop form, pass edge first and last, with the attenuation at the
    // end. Its sign is dropped, so -70 is stored as 70.
    const std::vector<float> v = {800, 1000, 2000, 2300, -70};
    TakeFormValues(s, v);
    EXPECT_EQ(s.edges.fp1, 800);
    EXPECT_EQ(s.edges.fa1, 1000);
    EXPECT_EQ(s.edges.fa2, 2000);
    EXPECT_EQ(s.edges.fp2, 2300);
    EXPECT_EQ(s.As, 70);
}

// The worked low-pass design, computed as the program does.
LumbrazeState WorkedDesign(int type = kBandLowpass) {
    LumbrazeState s;
    s.fs = 10000;
    s.bandType = static_cast<int16_t>(type);
    s.edges = type == kBandLowpass ? KaiserEdges{.fp = 1000, .fa = 1500}
                                   : KaiserEdges{.fa1 = 800, .fp1 = 1000, .fp2 = 2000, .fa2 = 2200};
    s.deviation = DeviationFromAttenuation(60);
    // The order matters: the table supplies dF for the length, the deviation supplies A for both
    // beta and the length, and the coefficient call needs them all and also completes the table.
    // The low-pass edges give 73 taps; the others, with dF 0.02, give an estimate near 182.06,
    // which becomes 183 because the length must be odd.
    s.table = BuildKaiserBandTable(type, s.edges, s.fs);
    s.beta = KaiserBeta(s.deviation.A);
    s.N = EstimateKaiserLength(s.deviation.A, s.table.dF).length;
    EXPECT_TRUE(ComputeKaiserCoefficients(type, s.N, s.edges, s.fs, s.beta, s.h, s.table).ok);
    return s;
}

TEST(LumbrazeFile, TheSpecificationAndCoefficientBlocks) {
    const LumbrazeState s = WorkedDesign();
    std::string text;
    ASSERT_TRUE(FormatFilterDataFile(KaiserDataFile(s), text).ok);
    // Band edges are written as fractions of the sampling rate, 1000 / 10000 as .1, although the
    // heading names Hz. Numbers below 1 have no leading zero.
    const std::string head =
        "\"<S>FIR Filter Specifications -- Kaiser Window Linear Phase\"\r\n"
        "\"   Type = \",\"LOWPASS\"\r\n"
        "\"   Length = \",73\r\n"
        "\"   Sampling Frequency = \",10000\r\n"
        "\"   No. of bands = \",2\r\n"
        "\"   Band Data: #,Flow(Hz),Type,Fhigh(Hz),Att/Ripple(dB),Deviation,Weight\"\r\n"
        "1,0,\"PASS\",.1,.00868604,.001,1\r\n"
        "2,.15,\"STOP\",.5,60,.001,1\r\n"
        "\"<C>Coefficients (first half only...rest by symmetry) for wordlength \",24\r\n";
    EXPECT_EQ(text.substr(0, head.size()), head);
    // The last ten characters are the centre tap, the closing 0 and the line end, so this also
    // shows that nothing follows the run.
    EXPECT_EQ(text.substr(text.size() - 10), " .25  0 \r\n");
}

TEST(LumbrazeListing, HeadLinesOnThePrinter) {
    LumbrazeState s = WorkedDesign(kBandBandpass);
    // The helper stores no file, so the name the listing prints has to be set by hand.
    s.block.LatestDesignFile = "C:\\KSR0183A.FDF";
    const std::vector<std::string> lines =
        ListingHeadLines(s, ListingDevice::Printer, "06-15-1992", "10:30:00");
    ASSERT_EQ(lines.size(), 18u);
    // (78 - 46) / 2 = 16 blanks, then the date at column 69.
    EXPECT_EQ(lines[0], std::string(16, ' ') + "KAISER WINDOW FIR BANDPASS FILTER OF LENGTH 183" +
                            std::string(5, ' ') + "06-15-1992");
    EXPECT_EQ(lines[1],
              "                              FILE C:\\KSR0183A.FDF                  10:30:00");
    EXPECT_EQ(lines[5], "                       End of lower stopband (Hz) 800.000    ");
    EXPECT_EQ(lines[8], "                 Beginning of upper stopband (Hz) 2.20000E+03");
    // A plus, a backspace and an underscore print over each other as a plus-minus sign. The ripple
    // of about 0.0087 dB is rounded to 0.01.
    EXPECT_EQ(lines[16],
              "    2   1.00000E+03  PASS   2.00000E+03  +\b_ 0.01 dB    1.00E-03    1.000E+00");
    // The 41 characters end at the equals sign, so the sums themselves are not checked here.
    EXPECT_EQ(ListingSumLines(s)[0].substr(0, 41), "                 Filter response to d-c =");
    EXPECT_EQ(ListingSumLines(s)[1].substr(0, 41), "    Filter response to worst case input =");
}

TEST(LumbrazeMessageLine, ShownWithTheWaitThenBlankedAgain) {
    // The emulated screen is shared by the whole process; starting from a new one keeps text and
    // cursor of other tests out.
    pc::Screen() = pc::TextScreen{};
    pc::Color(15, 1);
    pc::Cls();
    pc::Locate(7, 1);
    pc::PrintItem("Sampling Frequency (Hz) = 0");
    std::vector<std::string> rows;
    // The callback copies row 7 when the scripted key is fetched, the only moment the message is
    // visible. One entry in rows means that exactly one key was waited for.
    pc::UseKeyScript("x", [&] { rows.push_back(pc::RowText(7)); });
    ShowMessageLine(7, "...invalid entry...try again...");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].substr(0, 54), "...invalid entry...try again...strike a key when ready");
    // The prompt that stood on the row is gone too, and the cursor is back at its start, so the
    // caller must print its prompt again.
    EXPECT_EQ(pc::RowText(7), std::string(80, ' '));
    EXPECT_EQ(pc::CsrLin(), 7);
    EXPECT_EQ(pc::Pos(), 1);
}

}  // namespace
}  // namespace velkor::lumbraze
