// The time-response program walked headless from a prepared block: its start
// on usable and unusable files, the main screen, the coefficient and
// arithmetic choices and the menu's refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <tuple>
#include <variant>
#include <vector>
#include <string>

#include "galunder_walk_util.h"

namespace {

using galunder_walk::GalunderWalk;
using galunder_walk::kFloatCoefficients;
using galunder_walk::kNewFromItem2;
using galunder_walk::kSaveFromItem6;
using galunder_walk::Reference;
using galunder_walk::SavedBlocks;

TEST_F(GalunderWalk, MainScreenOfAnImpulseRunAndEscBackToTheShell) {
    Copy("BUTTR05A.FDF");
    Galunder("BUTTR05A.FDF", "{Esc}");
    EXPECT_EQ(e2e::ChainTarget(run.log), "VELKOR25");
    EXPECT_EQ(Field("FilterOrder"), "5");
    const e2e::LoggedScreen& main = ScreenWith("IMPULSE/STEP/SINUSOIDAL RESPONSE OF FILTER");
    EXPECT_EQ(main.lines[1], std::string(29, ' ') + "FILE C:\\BUTTR05A.FDF");
    EXPECT_EQ(main.lines[6], "       Topology: Merged biquad");
    EXPECT_EQ(main.lines[7], "   Coefficients: (none read from file yet).");
    EXPECT_EQ(main.lines[8], "     Arithmetic: floating point");
    EXPECT_EQ(main.lines[9], "Overflow action: Ignore");
    EXPECT_EQ(main.lines[10], "\u25ba  Breakpoint settings  (none)");
    EXPECT_TRUE(e2e::Has(main.Text(), "      COEFFICIENTS -- Specify wordlength"));
    EXPECT_TRUE(e2e::Has(main.Text(), "    IMPLEMENTATION -- View / print scaled coefficients"));
    // Floating point is reported with its own wordlength from the start.
    EXPECT_EQ(Field("ComputationWordlength"), "24");
}

TEST_F(GalunderWalk, ForcedResponseTitle) {
    Copy("BUTTR05A.FDF");
    Galunder("BUTTR05A.FDF", "{Esc}", "TR");
    ScreenWith("FORCED TIME RESPONSE OF FILTER");
    EXPECT_EQ(Field("ResponseWord"), "time");
}

// Files and action codes the program cannot work with: a message, a key, the shell.
TEST_F(GalunderWalk, UnusableStartsReturnToTheShell) {
    struct Case {
        std::string file, contents, action, message;
    } cases[] = {
        {"EMPTY.FDF", "", "IR", "  File is empty...returning to VELKOR command level"},
        {"NOTE.FDF", "\"<S>XYZ Filter Specifications\"\r\n", "IR", "NOTE.FDF is not a filter data file."},
        {"MISSING.FDF", "", "IR", "...returning to VELKOR command level..."},
        {"CUT.FDF", "\"<S>IIR Filter Specifications -- BUTTERWORTH\"\r\n\"   Type=\",\"LOWPASS\"\r\n", "IR",
         "...returning to VELKOR command level..."},
        {"BUTTR05A.FDF", "", "XX", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + " " + c.action);
        SetUp();
        if (c.file == "BUTTR05A.FDF") {
            Copy(c.file);
        } else if (c.file != "MISSING.FDF") {
            e2e::Touch(folder + "/" + c.file, c.contents);
        }
        Galunder(c.file, "x", c.action);
        EXPECT_EQ(e2e::ChainTarget(run.log), "VELKOR25");
        if (!c.message.empty()) {
            EXPECT_TRUE(e2e::Has(Last().Text(), c.message)) << Last().Text();
        }
    }
}

// COEFFICIENTS rounded to 12 bits, then ARITHMETIC fixed point with a
// refused entry, a corrected one and lower-case letters.
TEST_F(GalunderWalk, CoefficientsAndFixedPointArithmetic) {
    Copy("BUTTR05A.FDF");
    Galunder("BUTTR05A.FDF",
             "{Enter}{Down}{Enter}" "1{Enter}" "24{Enter}" "12{Enter}"  // coefficients: 1 and 24 refused
             "{Enter}" "{Down}{Enter}" "30{Enter}s{Enter}{Enter}{Enter}c{Enter}" "x"  // b 30 refused
             "14{Enter}{Enter}d{Enter}tr{Enter}{Enter}"
             "{Esc}");
    EXPECT_EQ(e2e::Tones(run.log), 2);
    ScreenWith(" Parameter Entry Error");
    const e2e::LoggedScreen& form = ScreenWith("SELECTION OF ARITHMETIC CHARACTERISTICS");
    EXPECT_EQ(form.lines[7].substr(0, 79),
              "COMPUTATIONAL WORDLENGTH: (2 to 23 bits, not including sign)...............  15");
    const std::size_t main = e2e::FindLine(screens, 9, "     Arithmetic: fix-pt,saturated,truncation,dbl-len accum, 14  bits + sign");
    ASSERT_NE(main, e2e::npos) << run.log;
    EXPECT_EQ(screens[main].lines[6], "       Topology: Canonic Form -- (no A coefficient choice yet)");
    EXPECT_EQ(screens[main].lines[7], "   Coefficients: fix-pt, 12  bits + sign. Position: . Scaling: (none)");
    EXPECT_EQ(Field("CoefficientState"), "R");
    EXPECT_EQ(Field("FixedPointScale"), "16384");
    EXPECT_EQ(Field("DoubleSaturationHigh"), "268435455");
}

// The menu's refusals: no coefficients yet, nothing to resume, the table for
// floating point (the highlight stays on item 8).
TEST_F(GalunderWalk, MenuRefusals) {
    Copy("BUTTR05A.FDF");
    Galunder("BUTTR05A.FDF",
             "{Down}{Down}{Down}{Down}{Enter}x"  // NEW
             "{Enter}x"                          // RESUME (highlight moved on)
             "{Down}{Enter}x" "{Enter}x"   // IMPLEMENTATION twice
             "{Esc}");
    ScreenWith(" Coefficients must be read in ");
    ScreenWith("There is no computation in progress");
    ScreenWith("...not for floating point...");
    EXPECT_EQ(e2e::ChainTarget(run.log), "VELKOR25");
}

// Impulse and step responses in floating point, merged sections, free
// running until Esc at index 150; the stop lines, then Save and the block.
TEST_F(GalunderWalk, FloatingPointImpulseAndStepSaved) {
    for (const auto& [type, name, kind] : {std::tuple{"", "BUTTR05A impulse", velkor::ResponseKind::Impulse},
                                           std::tuple{"{Down}", "BUTTR05A step", velkor::ResponseKind::Step}}) {
        SCOPED_TRACE(name);
        SetUp();
        Copy("BUTTR05A.FDF");
        Galunder("BUTTR05A.FDF", kFloatCoefficients + kNewFromItem2 + std::string(type) +
                                     "{Enter}{Enter}{Enter}{Down}{Enter}{Poll 151}{Esc}" + kSaveFromItem6 + "{Esc}");
        const std::size_t stop = e2e::FindLine(screens, 5, "             Time index = 150 .   Buffer contains 151 values.");
        ASSERT_NE(stop, e2e::npos) << run.log;
        EXPECT_EQ(screens[stop].lines[3], "\u25ba Computation has stopped because Esc key was struck.");
        ScreenWith("* Buffer contents, consisting of samples from 0 to 150  have been written to");
        EXPECT_EQ(e2e::ChainTarget(run.log), "VELKOR25");
        EXPECT_EQ(Field("TimeIndex"), "0");
        const auto blocks = SavedBlocks(folder + "/BUTTR05A.FDF");
        ASSERT_EQ(blocks.size(), 1u);
        EXPECT_EQ(blocks[0].kind, kind);
        EXPECT_EQ(blocks[0].formText, ", A1 =  1");
        EXPECT_EQ(blocks[0].coefficientWordlength, 24);
        EXPECT_EQ(blocks[0].computationWordlength, 24);
        EXPECT_EQ(blocks[0].topology, "M");
        const std::vector<double> want = Reference(name);
        ASSERT_EQ(blocks[0].samples.size(), want.size());
        double peak = 0;
        for (double v : want) peak = std::max(peak, std::fabs(v));
        for (std::size_t i = 0; i < want.size(); ++i)
            EXPECT_NEAR(blocks[0].samples[i], want[i], 4e-6 * peak) << "sample " << i;
    }
}

// Breakpoints 100 and 200: the box at 100 (the last 20 shown), the stop at
// 200 with LAST BRK; a Halt at 100 and RESUME stops at 200.
TEST_F(GalunderWalk, BreakpointsStopAndResume) {
    Copy("BUTTR05A.FDF");
    const std::string setBreaks = "{Down}{Down}{Enter}100{Enter}200{Enter}{Esc}";  // from item 2 to 4
    Galunder("BUTTR05A.FDF", kFloatCoefficients + setBreaks + "{Enter}" "{Enter}{Enter}{Enter}{Down}{Enter}"
                                 "{Down}{Enter}x" "{Enter}" "{Esc}{Down}{Enter}");
    ScreenWith("* At Breakpoint  100");
    const std::size_t stop = e2e::FindLine(screens, 4, "\u25ba Computation has stopped because last breakpoint has been reached.");
    ASSERT_NE(stop, e2e::npos) << run.log;
    EXPECT_EQ(screens[stop].lines[4], "             Time index = 200 .   Buffer contains 201 values.");
    EXPECT_EQ(screens[stop].lines[10], "\u25ba  Breakpoint settings  (none)");
    EXPECT_EQ(Field("TimeIndex"), "201");
    EXPECT_EQ(Field("BreakpointCount"), "0");

    SetUp();
    Copy("BUTTR05A.FDF");
    Galunder("BUTTR05A.FDF", kFloatCoefficients + setBreaks + "{Enter}" "{Enter}{Enter}{Enter}{Down}{Enter}"
                                 "{Down}{Down}{Enter}"          // Halt at 100
                                 "{Enter}{Down}{Enter}{Enter}"  // RESUME free-running, Continue at 200
                                 "{Esc}{Down}{Enter}");
    const std::size_t halt = e2e::FindLine(screens, 5, "             Time index = 100 .   Buffer contains 101 values.");
    ASSERT_NE(halt, e2e::npos) << run.log;
    EXPECT_NE(e2e::FindLine(screens, 5, "             Time index = 200 .   Buffer contains 201 values.", halt), e2e::npos);
    EXPECT_EQ(Field("StopReason"), "LAST BRK");
}

// Refusals of the breakpoint dialog and the overflow action for floating point.
TEST_F(GalunderWalk, BreakpointAndOverflowRefusals) {
    Copy("BUTTR05A.FDF");
    Galunder("BUTTR05A.FDF", "{Down}{Down}{Enter}x"                                   // OVERFLOW
                             "{Enter}20000{Enter}x0{Enter}x50{Enter}40{Enter}x{Esc}"  // BREAKPOINTS
                             "{Esc}{Down}{Enter}");
    ScreenWith(" * No overflow control for floating point ");
    ScreenWith("**ERROR..Breakpoint must be < 16384");
    ScreenWith("**ERROR..First breakpoint must be greater than current sample index");
    ScreenWith("**ERROR..Breakpoints not in ascending sequence");
    EXPECT_EQ(Field("BreakpointCount"), "1");
}

// Fixed point, 15 bits: the impulse response saved as integers over S.
TEST_F(GalunderWalk, FixedPointImpulseSavedOnTheGrid) {
    Copy("BUTTR05A.FDF");
    Galunder("BUTTR05A.FDF", "{Enter}{Down}{Enter}15{Enter}"  // coefficients rounded to 15 bits
                             "{Enter}{Down}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}"  // fixed point, defaults
                             "{Down}{Down}{Enter}"  // NEW
                             "{Enter}{Enter}{Enter}" "{Down}{Enter}{Poll 64}{Esc}" + kSaveFromItem6 + "{Esc}");
    const auto blocks = SavedBlocks(folder + "/BUTTR05A.FDF");
    ASSERT_EQ(blocks.size(), 1u) << run.log;
    EXPECT_EQ(blocks[0].coefficientWordlength, 15);
    EXPECT_EQ(blocks[0].computationWordlength, 15);
    ASSERT_EQ(blocks[0].samples.size(), 64u);
    const std::vector<double> want = Reference("BUTTR05A impulse");
    for (std::size_t i = 0; i < 64; ++i) {
        EXPECT_EQ(blocks[0].samples[i] * 32768, std::round(blocks[0].samples[i] * 32768)) << i;
        EXPECT_NEAR(blocks[0].samples[i], want[i], 2e-3) << i;
    }
}

// The implementation table of a fixed-point run on the screen, refused
// before the run; leaving with unsaved samples asks first.
TEST_F(GalunderWalk, ImplementationTableOfAFixedPointRun) {
    Copy("BUTTR05A.FDF");
    Galunder("BUTTR05A.FDF", "{Enter}{Down}{Enter}15{Enter}"
                             "{Enter}{Down}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}"
                             "{Down}{Down}{Down}{Down}{Down}{Enter}x"  // IMPLEMENTATION refused
                             "{Down}{Down}{Down}{Down}{Enter}"         // NEW (the highlight moved on to 1)
                             "{Enter}{Enter}{Enter}" "{Down}{Enter}{Poll 10}{Esc}"
                             "{Down}{Down}{Enter}{Enter}x"             // IMPLEMENTATION on the screen
                             "{Esc}{Down}{Enter}");
    ScreenWith("..Coefficient values not fully defined yet..");
    // Merged sections of order 5 with a B above 1 must be scaled.
    const e2e::LoggedScreen& scaling = ScreenWith("COEFFICIENT SCALING CHOICE");
    EXPECT_EQ(scaling.lines[0], std::string(19, ' ') + "[ EQUATIONS FOR MERGED-BIQUADS TOPOLOGY ]");
    EXPECT_EQ(scaling.lines[24], "  (There is at least one coefficient > 1 in magnitude. Scaling is required.)");
    const e2e::LoggedScreen& table = ScreenWith(" [NOTE: all coefficient values are with respect to the computation wordlength]");
    EXPECT_EQ(table.lines[2], "         COEFF#        DECIMAL       INTEGER     HEX(2's-complement)");
    EXPECT_EQ(table.lines[3], "          A2( 1)      0.1086426        3560         0DE8");
    // D = 2 made scaling required; FACT2BD (the first choice) halves A2D and B.
    EXPECT_EQ(table.lines[1], "        --- The B() and A2D() coefficients have been scaled by 1/2 ---");
    EXPECT_EQ(table.lines[4], "         A2D( 1)/2    0.1086426        3560         0DE8");
    ScreenWith("The computed time samples in the buffer have NOT been saved");
    EXPECT_EQ(e2e::ChainTarget(run.log), "VELKOR25");
}

// A fixed-point step response overshoots 1: with the action STOP the run
// stops at the first overflow, which stays in the buffer.
TEST_F(GalunderWalk, OverflowStopsTheRun) {
    Copy("BUTTR05A.FDF");
    Galunder("BUTTR05A.FDF", "{Enter}{Down}{Enter}15{Enter}"
                             "{Enter}{Down}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}"
                             "{Enter}{Down}{Down}{Enter}"  // OVERFLOW: detect and stop
                             "{Down}{Enter}"               // NEW
                             "{Down}{Enter}{Enter}" "{Enter}" "{Down}{Enter}" "x"
                             "{Esc}{Down}{Enter}");
    ScreenWith(" Stopping on overflow");
    ScreenWith("Computation has stopped because overflow has occurred.");
    EXPECT_EQ(Field("StopReason"), "OVFLW");
    EXPECT_EQ(Field("OverflowAction"), "STOP");
    EXPECT_GE(e2e::Tones(run.log), 1);
}

}  // namespace
