// The time-response program walked headless from a prepared block: its start
// on usable and unusable files, the main screen, the coefficient and
// arithmetic choices and the menu's refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e_util.h"

namespace fs = std::filesystem;

namespace {

const std::string kWalks = VELKOR_TIME_WALKS_DIR;

std::string BlockFor(const std::string& file, const std::string& action = "IR") {
    return "DataFileName = \"C:\\" + file + "\"\nActionCode = \"" + action + "\"\nPrinterType = \"EPSON\"\n";
}

class GalunderWalk : public e2e::WalkTest {
  protected:
    void Copy(const std::string& file) { fs::copy_file(kWalks + "/" + file, folder + "/" + file); }
    void Galunder(const std::string& file, const std::string& keys, const std::string& action = "IR") {
        WalkWithBlock("galunder", BlockFor(file, action), {.keys = keys, .env = {e2e::StopAt("VELKOR25")}});
        ASSERT_EQ(run.status, 0) << run.log;
    }
    const e2e::LoggedScreen& Last() { return screens.back(); }
};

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

}  // namespace
