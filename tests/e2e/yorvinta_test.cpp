// Walks of the equiripple specification program: tolerance specifications
// handed over by the specification program, the refusals of its forms, the
// equal-transition adjustment, the length prompt, the multiband table and
// the ways out.
#include <gtest/gtest.h>

#include <string>

#include "e2e_util.h"

namespace {

// A lowpass handed over by the specification program: 8 kHz, 1000/1500 Hz,
// 0.5/60 dB.
const std::string kLowpassBlock =
    "SpecBandType = 1\nLastBandType = 1\nDesignTypeCode = \"EQR\"\nFP = 1000\nFA = 1500\n"
    "Amax = .5\nAmin = 60\nSamplingFrequency = 8000\n";

// The caller's fields go in last, after the defaults for Amax, Amin and the sampling frequency.
// Cases such as "Amax = .0009" rely on this: the block then holds Amax twice, and the expected
// refusal comes about when the later line wins. Putting the fields first would leave .5 and 60 in
// force. The type is written to LastBandType as well as SpecBandType, as if the specification
// program had just handed it over.
std::string Block(int type, const std::string& fields) {
    return "SpecBandType = " + std::to_string(type) + "\nLastBandType = " + std::to_string(type) +
           "\nSamplingFrequency = 8000\nAmax = .5\nAmin = 60\n" + fields;
}

// Each walk replaces the results that run, screens and Field() read, so a test with several walks
// has to check one before it starts the next.
class YorvintaWalk : public e2e::WalkTest {
  protected:
    // The stop program must be the one the keys lead to: NIBARLOW when a design is accepted,
    // VELKOR25 when the walk backs out. A new test that leaves by Esc therefore has to pass its
    // own stop.
    const e2e::Run& From(const std::string& block, const std::string& keys,
                         const std::string& stop = "NIBARLOW") {
        return WalkWithBlock("yorvinta", block, {.keys = keys, .env = {e2e::StopAt(stop)}});
    }
};

// The first Enter accepts the offered length and the second takes the first entry of the
// next-action menu. Band edges are handed on as fractions of the sampling frequency: 1000/8000 =
// 0.125 and 1500/8000 = 0.1875, closed by 0 and 0.5.
TEST_F(YorvintaWalk, ALowpassFromTheSpecificationGoesOnWithItsEstimateAndWeights) {
    From(kLowpassBlock, "{Enter}{Enter}");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(e2e::ChainTarget(run.log), "NIBARLOW");
    EXPECT_EQ(Field("FirLength"), "35");
    EXPECT_EQ(Field("SpecBandType"), "1");
    EXPECT_EQ(Field("DesignTypeCode"), "EQR");
    EXPECT_EQ(Field("BandCount"), "2");
    EXPECT_EQ(Field("BandTypeName"), "LOWPASS");
    EXPECT_TRUE(e2e::Has(Field("BandEdges"), "0 0.125 0.1875 0.5")) << Field("BandEdges");
    // The stopband weight fits the ratio of the two ripples: with g = 10^(0.5/20) = 1.05925, (g -
    // 1) / (2g * 10^(-60/20)) is about 27.969. The test looks for the leading digits, 27.96, so
    // the last places of the single-precision result do not matter.
    EXPECT_TRUE(e2e::Has(Field("BandWeights"), "1 27.96")) << Field("BandWeights");
    EXPECT_TRUE(e2e::Has(Field("BandDesired"), "1 0")) << Field("BandDesired");
    ScreenWith("SPECIFICATIONS FOR A LOWPASS EQUIRIPPLE FIR FILTER OF LENGTH 35");
    ScreenWith("[Max = 2000]  (Estimated).... Filter length  35");
}

// Four walks cover the prompt: a plain even length, an even length where it matters, one below the
// minimum and one just over the limit of 2000 that the prompt shows. Too small is corrected and
// the design goes on; too large ends the prompt, so that walk has to leave through the form.
TEST_F(YorvintaWalk, TheLengthPromptTakesATypedLengthAndRefusesTooLargeOrSmallOnes) {
    // 36: even lowpass, no warning; a highpass of even length warns.
    From(kLowpassBlock, "36{Enter}{Enter}");
    EXPECT_EQ(Field("FirLength"), "36");
    EXPECT_FALSE(e2e::Has(screens, "Even length filter is not recommended"));
    From(Block(2, "FA = 1000\nFP = 1500\n"), "36{Enter}{Enter}");
    EXPECT_EQ(Field("FirLength"), "36");
    EXPECT_EQ(Field("BandTypeName"), "HIGHPASS");
    ScreenWith("     *** WARNING:  Even length filter is not recommended--design may fail.");
    // 3 becomes 5 after the message; 2001 goes back to the form.
    From(kLowpassBlock, "3{Enter}x{Enter}{Enter}");
    EXPECT_EQ(Field("FirLength"), "5");
    ScreenWith(" Filter length is too small to be reliably estimated...using minimum length 5");
    // The x answers the message and the two Escs back out from the reopened form, which is why
    // this walk stops at VELKOR25 and not at NIBARLOW.
    From(kLowpassBlock, "2001{Enter}x{Esc}{Esc}", "VELKOR25");
    ScreenWith(" Filter length 2001 is too large; change specifications.");
    ScreenWith("PARAMETER SPECIFICATIONS FOR LOWPASS FILTER");
    EXPECT_EQ(e2e::ChainTarget(run.log), "VELKOR25");
}

TEST_F(YorvintaWalk, UnusableSpecificationsAreRefusedAndTheFormOpens) {
    struct Case {
        const char* what;
        std::string block;
        const char* message;
    };
    // Several values sit just past a limit or exactly on it: .0009, 51 and 301 for the losses,
    // Amax equal to Amin, and FA = 4000, which is half of 8000 and so leaves no stopband. The
    // bandpass case breaks the rising order FA1 < FP1 < FP2 < FA2 at its first pair, 1000 against
    // 900.
    const Case cases[] = {
        {"Amax 0.0009", Block(1, "FP = 1000\nFA = 1500\nAmax = .0009\n"),
         " Amax and/or Amin values are unrealistic...redo"},
        {"Amax 51", Block(1, "FP = 1000\nFA = 1500\nAmax = 51\n"),
         " Amax and/or Amin values are unrealistic...redo"},
        {"Amin 301", Block(1, "FP = 1000\nFA = 1500\nAmin = 301\n"),
         " Amax and/or Amin values are unrealistic...redo"},
        {"Amax = Amin", Block(1, "FP = 1000\nFA = 1500\nAmax = 20\nAmin = 20\n"),
         " Amax and/or Amin values are unrealistic...redo"},
        {"lowpass edges reversed", Block(1, "FP = 1500\nFA = 1000\n"),
         "Frequency values are inconsistent...redo"},
        {"stopband at fs/2", Block(1, "FP = 1000\nFA = 4000\n"),
         "Frequency values are inconsistent...redo"},
        {"bandpass out of order", Block(3, "FA1 = 1000\nFP1 = 900\nFP2 = 2000\nFA2 = 2500\n"),
         "Frequency values are inconsistent...redo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        From(c.block, "x{Esc}{Esc}", "VELKOR25");
        // ASSERT leaves the whole test, so a walk that fails to run hides the cases after it; the
        // trace above names the case that stopped it. The checks below let the loop go on.
        ASSERT_EQ(run.status, 0) << run.log;
        ScreenWith(c.message);
        EXPECT_EQ(e2e::ChainTarget(run.log), "VELKOR25");
        EXPECT_GE(e2e::Tones(run.log), 1);
    }
}

// Equalising makes the wider transition as narrow as the other, or the narrower one as wide.
// Option 1 moves the lower stopband edge to 1000 - 300 = 700, option 2 the upper one to 2000 + 500
// = 2500. The keys after the choice accept the length and the next action.
TEST_F(YorvintaWalk, TheEqualTransitionAdjustmentOffersItsOptionsAndTheirLengths) {
    // Lower transition 500 Hz, upper 300 Hz.
    const std::string bp = Block(3, "FA1 = 500\nFP1 = 1000\nFP2 = 2000\nFA2 = 2300\n");
    From(bp, "1{Enter}{Enter}{Enter}");
    ASSERT_EQ(run.status, 0) << run.log;
    ScreenWith("    * Stopband edges should be adjusted to get equal width transition bands *");
    ScreenWith("1. " + std::string("       End of lower stopband (Hz) = 700"));
    ScreenWith("(Esc to redo specs)   Choice (1,2,3, or N) ?");
    EXPECT_EQ(Field("FA1"), "700");
    // 700/8000 and 2300/8000 have no exact single-precision value, so the expected text carries
    // the nearest float, 0.0874999985 and 0.287499994, where 0.125 and 0.25 come out exact.
    EXPECT_TRUE(e2e::Has(Field("BandEdges"), "0 0.0874999985 0.125 0.25 0.287499994 0.5")) << Field("BandEdges");
    EXPECT_EQ(Field("BandCount"), "3");
    // N keeps the edges; 2 moves the upper one; an invalid answer sounds the tone.
    From(bp, "N{Enter}{Enter}{Enter}");
    EXPECT_EQ(Field("FA1"), "500");
    From(bp, "7{Enter}2{Enter}{Enter}{Enter}");
    EXPECT_EQ(Field("FA2"), "2500");
    EXPECT_GE(e2e::Tones(run.log), 1);
    // Option 1 outside 0 .. fs/2 is not allowed.
    From(Block(3, "FA1 = 100\nFP1 = 200\nFP2 = 2000\nFA2 = 2500\n"), "1{Enter}3{Enter}2{Enter}{Enter}{Enter}");
    ScreenWith("  <-- Not allowed");
    EXPECT_EQ(Field("FA2"), "2100");
    EXPECT_GE(e2e::Tones(run.log), 2);
}

// LastBandType is 2 on entry, yet a bare Enter must still choose the first category. The block
// given sets neither a design type nor a sampling frequency, so the EQR and the 1 checked below
// are not echoes of the input.
TEST_F(YorvintaWalk, TheTitleMenuSendsTheFirstCategoryToTheSpecificationProgram) {
    WalkWithBlock("yorvinta", "SpecBandType = 0\nLastBandType = 2\n",
                  {.keys = "{Enter}", .env = {e2e::StopAt("ARMINTOK")}});
    ASSERT_EQ(run.status, 0) << run.log;
    ScreenWith(">> EQUIRIPPLE FIR DIGITAL FILTER DESIGN <<");
    ScreenWith("CHOOSE FILTER RESPONSE CATEGORY");
    EXPECT_EQ(e2e::ChainTarget(run.log), "ARMINTOK");
    EXPECT_EQ(Field("SpecBandType"), "0");
    EXPECT_EQ(Field("DesignTypeCode"), "EQR");
    EXPECT_EQ(Field("SamplingFrequency"), "1");
    WalkWithBlock("yorvinta", "SpecBandType = 0\n", {.keys = "{Esc}", .env = {e2e::StopAt("VELKOR25")}});
    EXPECT_EQ(e2e::ChainTarget(run.log), "VELKOR25");
}

// The multiband form from the title: fs, length, band count, then the table.
std::string Multiband(const std::string& fs, const std::string& n, const std::string& bands) {
    // {Down} moves to the title's second category. The three values are strings so that a test can
    // type ones the form refuses. The keys end with the cursor on band 1's PASS/STOP field, where
    // the caller's table keys have to begin.
    return "{Down}{Enter}" + fs + "{Enter}" + n + "{Enter}" + bands + "{Enter}";
}

TEST_F(YorvintaWalk, AMultibandTableIsEditedCheckedAndHandedOnAsFractions) {
    // Band 1: PASS 0..1000 weight 1; band 2: STOP 1500..4000 weight 10.
    const std::string table =
        "{Enter}{Enter}1000{Enter}{Enter}{Enter}1500{Enter}{Enter}10{Enter}";
    // A table row has four fields, PASS/STOP, low edge, high edge and weight, and each takes one
    // Enter, so two bands need eight. A bare Enter keeps the value shown. The extra Enter at the
    // end answers the next-action menu; one key too few or too many in the table would shift
    // everything after it.
    WalkWithBlock("yorvinta", "SpecBandType = 0\n",
                  {.keys = Multiband("8000", "31", "2") + table + "{Enter}",
                   .env = {e2e::StopAt("NIBARLOW")}});
    ASSERT_EQ(run.status, 0) << run.log;
    ScreenWith(">> MULTIBAND EQUIRIPPLE FIR FILTER DESIGN  <<");
    ScreenWith("SPECIFICATIONS FOR 2 BAND EQUIRIPPLE FIR FILTER OF LENGTH 31");
    EXPECT_EQ(e2e::ChainTarget(run.log), "NIBARLOW");
    EXPECT_EQ(Field("SpecBandType"), "5");
    EXPECT_EQ(Field("BandTypeName"), "MULTIBAND");
    EXPECT_EQ(Field("FirLength"), "31");
    EXPECT_TRUE(e2e::Has(Field("BandEdges"), "0 0.125 0.1875 0.5")) << Field("BandEdges");
    EXPECT_TRUE(e2e::Has(Field("BandWeights"), "1 10")) << Field("BandWeights");
    EXPECT_TRUE(e2e::Has(Field("BandDesired"), "1 0")) << Field("BandDesired");
}

// Limits are tested from just outside: 3 and 2001 for the length, 1 and 8 for the bands. A length
// of 3 is refused here, while the estimated-length prompt raises it to 5. Bands that share an
// edge, 1000 and 1000, count as overlapping, so a gap is required between neighbours.
TEST_F(YorvintaWalk, MultibandRefusalsReopenTheForm) {
    struct Case {
        const char* what;
        std::string keys;
        const char* message;
    };
    const std::string esc = "x{Esc}{Esc}";
    const Case cases[] = {
        {"fs 0", Multiband("0", "31", "2") + esc, " Sampling frequency must be > 0"},
        {"length 3", Multiband("8000", "3", "2") + esc, " Filter Length must be >= 4, and <= 2000"},
        {"length 2001", Multiband("8000", "2001", "2") + esc, " Filter Length must be >= 4, and <= 2000"},
        {"1 band", Multiband("8000", "31", "1") + esc, " Number of Bands must be >= 2 and <= 7"},
        {"8 bands", Multiband("8000", "31", "8") + esc, " Number of Bands must be >= 2 and <= 7"},
        {"touching", Multiband("8000", "31", "2") +
                         "{Enter}{Enter}1000{Enter}{Enter}{Enter}1000{Enter}{Enter}{Enter}" + esc,
         " Bands overlap"},
        {"reversed", Multiband("8000", "31", "2") +
                         "{Enter}{Enter}2000{Enter}{Enter}{Enter}1500{Enter}{Enter}{Enter}" + esc,
         " Bands overlap"},
        {"weight 0", Multiband("8000", "31", "2") +
                         "{Enter}{Enter}1000{Enter}{Enter}{Enter}1500{Enter}{Enter}0{Enter}" + esc,
         " Band 2: weight must be > 0"},
        {"empty band", Multiband("8000", "31", "3") +
                           "{Enter}{Enter}1000{Enter}{Enter}{Enter}1500{Enter}1200{Enter}{Enter}"
                           "{Enter}2000{Enter}{Enter}{Enter}" + esc,
         " Band 2: low edge must be below high edge"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WalkWithBlock("yorvinta", "SpecBandType = 0\n",
                      {.keys = c.keys, .env = {e2e::StopAt("VELKOR25")}});
        ASSERT_EQ(run.status, 0) << run.log;
        ScreenWith(c.message);
        EXPECT_EQ(e2e::ChainTarget(run.log), "VELKOR25");
    }
}

// The 5 typed as the first low edge would read 5/8000 = 0.000625 and the 99 as the last high edge
// 0.012375; the edges handed on are still 0 and 0.5. Both bands end up as PASS, hence the desired
// values 1 1.
TEST_F(YorvintaWalk, TheBandTableTogglesPassAndStopAndForcesItsOuterEdges) {
    // Space twice on band 1 restores it; once on band 2 makes it PASS. The
    // typed outer edges have no effect.
    const std::string table =
        "  {Enter}5{Enter}1000{Enter}{Enter} {Enter}1500{Enter}99{Enter}{Enter}";
    WalkWithBlock("yorvinta", "SpecBandType = 0\n",
                  {.keys = Multiband("8000", "31", "2") + table + "{Enter}",
                   .env = {e2e::StopAt("NIBARLOW")}});
    ASSERT_EQ(run.status, 0) << run.log;
    ScreenWith("Use space bar to toggle between PASS and STOP");
    EXPECT_TRUE(e2e::Has(Field("BandEdges"), "0 0.125 0.1875 0.5")) << Field("BandEdges");
    EXPECT_TRUE(e2e::Has(Field("BandDesired"), "1 1")) << Field("BandDesired");
}

TEST_F(YorvintaWalk, RedoAndEscInTheNextActionMenu) {
    // Redo of a lowpass: the edges back in Hz in the editable form.
    From(kLowpassBlock, "{Enter}{Down}{Enter}{Esc}{Esc}", "VELKOR25");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(e2e::ChainTarget(run.log), "VELKOR25");
    // After Redo the edges are in Hz, not fractions: 0.125 * 8000 = 1000. Scaling them twice, or
    // not at all, would show up here.
    EXPECT_TRUE(e2e::Has(Field("BandEdges"), "0 1000 1500 4000")) << Field("BandEdges");
    // Esc of a lowpass is Redo; a multiband Esc goes to the title.
    From(kLowpassBlock, "{Enter}{Esc}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}");
    EXPECT_EQ(e2e::ChainTarget(run.log), "NIBARLOW");
    EXPECT_EQ(Field("FirLength"), "35");
}

// The arrays count from 1, with an unused 0 in front: band k has its edges at 2k - 1 and 2k, so
// band 2 is 0.1875 to 0.5. Seven bands fit, which gives 15 edges and 8 weights. The form opens
// without the title, so there is no {Down}: three Enters keep the heading values, eight the table,
// and the last one answers the menu.
TEST_F(YorvintaWalk, AMultibandDesignHandedBackOpensItsForm) {
    WalkWithBlock("yorvinta",
                  "SpecBandType = 5\nSamplingFrequency = 8000\nFirLength = 31\nBandCount = 2\n"
                  "BandEdges = [0 0 0.125 0.1875 0.5 0 0 0 0 0 0 0 0 0 0]\nBandDesired = [0 1 0 0 0 0 0 0]\n"
                  "BandWeights = [0 1 10 0 0 0 0 0]\n",
                  {.keys = "{Enter}{Enter}{Enter}" + std::string("{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}") + "{Enter}",
                   .env = {e2e::StopAt("NIBARLOW")}});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(e2e::ChainTarget(run.log), "NIBARLOW");
    EXPECT_TRUE(e2e::Has(Field("BandEdges"), "0 0.125 0.1875 0.5")) << Field("BandEdges");
    EXPECT_TRUE(e2e::Has(Field("BandWeights"), "1 10")) << Field("BandWeights");
}

}  // namespace
