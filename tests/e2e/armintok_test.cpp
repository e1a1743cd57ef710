// The specification program walked from the shell, headless: the form's
// fields and tones, the category table and its picks, the cancel and redo
// paths, the modify path on stored files, and the display adapters; each
// checked on its screens and the block it chains with.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "e2e_util.h"
#include "stored_fdf.h"

namespace {

const std::string kSetUp = "C{Enter}{Enter}{Enter}{Enter}";
const std::string kCompare = kSetUp + "{Enter}";           // Design: Compare Designs (ORD)
const std::string kButterworth = kSetUp + "{Down}{Enter}";  // Design: Butterworth (B)
// The 8000 Hz lowpass of the category table: 1000/1500 Hz, 0.5/40 dB.
const std::string kLowpass = "LP{Enter}HZ{Enter}8000{Enter}{Enter}{BS}{BS}40{Enter}1000{Enter}1500{Enter}";
const std::string kBandpass =
    "BP{Enter}HZ{Enter}8000{Enter}{Enter}{BS}{BS}40{Enter}800{Enter}1000{Enter}1500{Enter}1800{Enter}";
const std::string kConfirm = "{Enter}{Enter}";  // the final prompt, then the prompt after the form

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
bool HasField(const std::string& log, const std::string& line) { return Has(log, "\n" + line + "\n"); }


int Tones(const std::string& log) {
    int n = 0;
    for (std::size_t at = log.find(" tone\n"); at != std::string::npos; at = log.find(" tone\n", at + 1)) ++n;
    return n;
}

e2e::Run Walk(const std::string& stopAt, const std::string& keys, const std::string& folder = "",
              std::vector<std::pair<std::string, std::string>> env = {}) {
    env.emplace_back("VELKOR_STOP_AT", stopAt);
    return e2e::RunProgram("velkor25", {.keys = keys, .env = env, .folder = folder});
}

void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

TEST(ArmintokCategories, TheTableListsTheOrdersAndEachPickChainsWithItsCode) {
    struct Case {
        std::string keys;
        const char* target;
        const char* action;
    } cases[] = {
        {"", "PRAVOK", "B"},
        {"{Down}", "PRAVOK", "C1"},
        {"{Down}{Down}", "PRAVOK", "C2"},
        {"{Down}{Down}{Down}", "PRAVOK", "E"},
        {"{Down}{Down}{Down}{Down}", "YORVINTA", "EQ"},
    };
    for (const Case& c : cases) {
        const e2e::Run run = Walk(c.target, kCompare + kLowpass + kConfirm + c.keys + "{Enter}");
        ASSERT_EQ(run.status, 0) << run.log;
        EXPECT_TRUE(Has(run.log, "--- ARMINTOK chain to " + std::string(c.target))) << c.action;
        EXPECT_TRUE(HasField(run.log, "ActionCode = \"" + std::string(c.action) + "\"")) << c.action;
        for (const char* l : {"SpecBandType = 1", "LastBandType = 1", "FA = 1500", "FP = 1000", "FA1 = 1500",
                              "FP1 = 1000", "Amax = 0.5", "Amin = 40", "SamplingFrequency = 8000"})
            EXPECT_TRUE(HasField(run.log, l)) << l;
        const std::string& t = run.log;
        ASSERT_TRUE(Has(t, "----- FILTER CATEGORY -----"));
        EXPECT_TRUE(Has(t, "Select filter category, or strike Esc key to change specifications"));
        EXPECT_TRUE(Has(t, "BUTTERWORTH              IIR                  11.83    11    12  ")) << t;
        EXPECT_TRUE(Has(t, "CHEBYSHEV 1              IIR                   6.01     6     7  "));
        EXPECT_TRUE(Has(t, "CHEBYSHEV 2              IIR                   6.01     6     7  "));
        EXPECT_TRUE(Has(t, "ELLIPTIC                 IIR                   4.03     4     5  "));
        EXPECT_TRUE(Has(t, "PARKS-McCLELLAN-REMEZ    FIR (approximate)    26.23    26    27  "));
        EXPECT_TRUE(Has(t, "VELKOR 2.5 -- Digital Filter Design and Analysis"));
        EXPECT_FALSE(Has(t, "are unequal"));
    }
}

TEST(ArmintokCategories, UnequalTransitionsShowTheNotice) {
    const e2e::Run run = Walk("PRAVOK", kCompare + kBandpass + kConfirm + "{Enter}");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(Has(run.log, "          The transition ratios (IIR) or transition band widths (FIR)\n"));
    EXPECT_TRUE(Has(run.log, "          are for the smaller transition ratio, or band width, value.\n"));
    for (const char* l : {"SpecBandType = 3", "FA1 = 800", "FP1 = 1000", "FP2 = 1500", "FA2 = 1800", "FA = 0"})
        EXPECT_TRUE(HasField(run.log, l)) << l;
}

TEST(ArmintokCategories, EscInTheTableReopensTheFormWithTheTexts) {
    // Esc, then the form again: every field accepted as it is.
    const std::string again = "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}";
    const e2e::Run run = Walk("PRAVOK", kCompare + kLowpass + kConfirm + "{Esc}" + again + kConfirm + "{Down}{Enter}");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(HasField(run.log, "ActionCode = \"C1\""));
    EXPECT_TRUE(HasField(run.log, "FA1 = 1500"));
    EXPECT_TRUE(HasField(run.log, "Amin = 40"));
}

TEST(ArmintokFlow, ACancelGoesToTheProgramOfTheStartWithNoSpecification) {
    const e2e::Run b = Walk("PRAVOK", kButterworth + "LP{Enter}HZ{Enter}{Esc}x");
    ASSERT_EQ(b.status, 0) << b.log;
    EXPECT_TRUE(Has(b.log, "--- ARMINTOK chain to PRAVOK"));
    EXPECT_TRUE(HasField(b.log, "SpecBandType = 0"));
    EXPECT_TRUE(HasField(b.log, "ActionCode = \"B\""));
    const e2e::Run ord = Walk("VELKOR25", kCompare + "{Esc}x");
    ASSERT_EQ(ord.status, 0) << ord.log;
    EXPECT_TRUE(Has(ord.log, "--- ARMINTOK chain to VELKOR25"));
    EXPECT_TRUE(HasField(ord.log, "SpecBandType = 0"));
}

TEST(ArmintokFlow, RedoReopensTheFormAndAStartForADesignGoesStraightOn) {
    // "r" at the prompt after the form: the form again with the texts kept.
    const e2e::Run run = Walk("PRAVOK", kButterworth + kLowpass + "{Enter}r" + "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}" + kConfirm);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(HasField(run.log, "ActionCode = \"B\""));
    EXPECT_TRUE(HasField(run.log, "DesignTypeCode = \"BUTTR\""));
    EXPECT_TRUE(HasField(run.log, "SpecBandType = 1"));
    EXPECT_TRUE(HasField(run.log, "FA1 = 1500"));
    EXPECT_FALSE(Has(run.log, "FILTER CATEGORY"));
}

TEST(ArmintokForm, RefusalsSoundAndAskAgain) {
    struct Case {
        std::string keys;  // after the shell's Butterworth item, up to the chain
        int tones;
    } cases[] = {
        // a band type outside the list: the notes, the same field
        {"XX{Enter}" "{BS}{BS}LP{Enter}HZ{Enter}8000{Enter}{Enter}{BS}{BS}40{Enter}1000{Enter}1500{Enter}", 1},
        // a full field refuses a character with two tones
        {"LP{Enter}HZ{Enter}8000{Enter}00X{Enter}{BS}{BS}40{Enter}1000{Enter}1500{Enter}", 2},
        // out-of-range values: *BAD*, the notes, a key
        {"LP{Enter}HZ{Enter}8000{Enter}{BS}{BS}{BS}50.01{Enter}x{BS}{BS}{BS}{BS}{BS}-0.5{Enter}{BS}{BS}0.5{Enter}x"
         "{BS}{BS}{BS}40{Enter}1000{Enter}1000{Enter}x{BS}{BS}{BS}{BS}1500{Enter}",
         3},
        // a unit outside the list
        {"LP{Enter}HERZ{Enter}{BS}{BS}{BS}{BS}HZ{Enter}8000{Enter}{Enter}{BS}{BS}40{Enter}1000{Enter}1500{Enter}", 1},
    };
    for (const Case& c : cases) {
        const e2e::Run run = Walk("PRAVOK", kButterworth + c.keys + kConfirm);
        ASSERT_EQ(run.status, 0) << c.keys << run.log;
        EXPECT_EQ(Tones(run.log), c.tones) << c.keys;
        EXPECT_TRUE(HasField(run.log, "Amax = 0.5")) << c.keys;
        EXPECT_TRUE(HasField(run.log, "Amin = 40"));
        EXPECT_TRUE(HasField(run.log, "FP = 1000"));
        EXPECT_TRUE(HasField(run.log, "FA = 1500"));
    }
}

TEST(ArmintokForm, ANewSamplingFrequencyEmptiesTheEdgesItNoLongerHolds) {
    // From the final prompt back to the sampling frequency, 8000 -> 3000:
    // FA (3000) is emptied and typed anew, FP (1000) stays.
    const e2e::Run run = Walk(
        "PRAVOK", kButterworth + "LP{Enter}HZ{Enter}8000{Enter}{Enter}{BS}{BS}40{Enter}1000{Enter}3000{Enter}" +
                      "{Up}{Up}{Up}{Up}{Up}{BS}{BS}{BS}{BS}3000{Enter}{Enter}{Enter}{Enter}1200{Enter}" + kConfirm);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(HasField(run.log, "SamplingFrequency = 3000"));
    EXPECT_TRUE(HasField(run.log, "FP = 1000"));
    EXPECT_TRUE(HasField(run.log, "FA = 1200"));  // the emptied 3000 was typed anew
}

TEST(ArmintokForm, EdgesTooCloseGiveTheNoticeAndTheFormAgain) {
    // A selectivity so small that its complement rounds to 1.
    const std::string close = "LP{Enter}HZ{Enter}1000000000{Enter}{Enter}{BS}{BS}40{Enter}.001{Enter}400000000{Enter}";
    // The notice, a key; then the form again: all texts kept, FA mended.
    const e2e::Run run = Walk(
        "PRAVOK", kButterworth + close + "x" + "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}" +
                      "{BS}{BS}{BS}{BS}{BS}{BS}{BS}{BS}{BS}1500{Enter}" + kConfirm);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(HasField(run.log, "FA = 1500"));
    EXPECT_TRUE(HasField(run.log, "SamplingFrequency = 1e+09"));
}

TEST(ArmintokDisplay, UnsupportedAndUnidentifiedAdapters) {
    // The shell warns first, then the form refuses the adapter.
    const e2e::Run mono = Walk("VELKOR25", "x" + kCompare + "x", "", {{"VELKOR_ADAPTER", "1"}});
    ASSERT_EQ(mono.status, 0) << mono.log;
    EXPECT_TRUE(Has(mono.log, "Unsupported display adapter...no plotting."));
    EXPECT_TRUE(Has(mono.log, "--- ARMINTOK chain to VELKOR25"));
    const e2e::Run odd = Walk("PRAVOK", "x" + kCompare + "x" + kLowpass + kConfirm + "{Enter}", "", {{"VELKOR_ADAPTER", "11"}});
    ASSERT_EQ(odd.status, 0) << odd.log;
    EXPECT_TRUE(Has(odd.log, "Display adapter not identifiable...trying EGA resolution (program may fail)."));
    EXPECT_TRUE(HasField(odd.log, "ActionCode = \"B\""));
    const e2e::Run cga = Walk("PRAVOK", kCompare + kLowpass + kConfirm + "{Enter}", "", {{"VELKOR_ADAPTER", "3"}});
    ASSERT_EQ(cga.status, 0) << cga.log;
    EXPECT_TRUE(HasField(cga.log, "FA = 1500"));
}

// Modify: the shell's last Design item, another file, its name typed.
std::string Modify(const std::string& name) {
    return kSetUp + "{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Enter}{Down}{Down}{Enter}{Down}{Enter}" + name + "{Enter}";
}

using velkor::test::FirFile;
using velkor::test::IirFile;

TEST(ArmintokModify, AStoredIirSpecificationIsShownThenConfirmed) {
    const std::string folder = e2e::NewFolder("mod_iir");
    Write(folder + "/BUTTR06A.FDF", IirFile("LOWPASS", 8000, 1000, 0, 1500, 0, 0.5f, 40));
    // Shown locked: no key until the final prompt.
    const e2e::Run run = Walk("PRAVOK", Modify("buttr06a") + kConfirm + "{Down}{Down}{Down}{Enter}", folder);
    ASSERT_EQ(run.status, 0) << run.log;
    for (const char* l : {"ActionCode = \"E\"", "SpecBandType = 1", "FilterOrder = 6", "FA = 1500", "FP = 1000",
                          "SamplingFrequency = 8000", "BandTypeName = \"LOWPASS\""})
        EXPECT_TRUE(HasField(run.log, l)) << l;
}

TEST(ArmintokModify, TheUnlockedSpecificationCanBeChanged) {
    const std::string folder = e2e::NewFolder("mod_change");
    Write(folder + "/BUTTR06A.FDF", IirFile("LOWPASS", 8000, 1000, 0, 1500, 0, 0.0015f, 45.75f));
    // Up at the final prompt: FA editable; 1.5 kHz becomes 1.6 kHz.
    const e2e::Run run = Walk("PRAVOK", Modify("buttr06a") + "{Up}{BS}6{Enter}" + kConfirm + "{Enter}", folder);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(HasField(run.log, "FA = 1600"));
    EXPECT_TRUE(HasField(run.log, "Amin = 45.75"));
    EXPECT_TRUE(Has(run.log, "\nAmax = 0.0015"));  // the text .0015 kept, not rounded to 0.002
}

TEST(ArmintokModify, FirFilesAndMultibandDesigns) {
    const std::string folder = e2e::NewFolder("mod_fir");
    Write(folder + "/EQR21A.FDF",
          FirFile("BANDPASS", {{1, 0, "STOP", 0.1f, 45.75f, 0.01f, 1},
                               {2, 0.125f, "PASS", 0.1875f, 0.5f, 0.01f, 1},
                               {3, 0.225f, "STOP", 0.5f, 20, 0.01f, 1}}));
    const e2e::Run bp = Walk("PRAVOK", Modify("eqr21a") + kConfirm + "{Enter}", folder);
    ASSERT_EQ(bp.status, 0) << bp.log;
    for (const char* l : {"SpecBandType = 3", "FA1 = 800", "FP1 = 1000", "FP2 = 1500", "FA2 = 1800", "Amin = 45.75",
                          "Amax = 0.5", "FirLength = 21", "BandCount = 3"})
        EXPECT_TRUE(HasField(bp.log, l)) << l;

    Write(folder + "/EQR21B.FDF", FirFile("MULTIBAND", {{1, 0, "PASS", 0.1f, 1, 0.01f, 1},
                                                        {2, 0.15f, "STOP", 0.25f, 50, 0.01f, 2},
                                                        {3, 0.3f, "PASS", 0.5f, 1, 0.01f, 1}}));
    const e2e::Run multi = Walk("YORVINTA", Modify("eqr21b"), folder);
    ASSERT_EQ(multi.status, 0) << multi.log;
    EXPECT_TRUE(Has(multi.log, "--- ARMINTOK chain to YORVINTA"));
    for (const char* l : {"SpecBandType = 5", "BandCount = 3", "BandTypeName = \"MULTIBAND\""})
        EXPECT_TRUE(HasField(multi.log, l)) << l;
    EXPECT_TRUE(Has(multi.log, "BandWeights = [0 1 2 1 0 0 0 0]")) << multi.log.substr(multi.log.find("BandWeights"), 60);
}

TEST(ArmintokModify, FilesThatCannotBeUsedReturnToTheShellWithAMessage) {
    const std::string folder = e2e::NewFolder("mod_bad");
    Write(folder + "/EMPTY.FDF", "");
    Write(folder + "/NOTES.FDF", "just notes\r\n");
    Write(folder + "/LOW.FDF", IirFile("LOWPASS", 8000, 1000, 0, 1500, 0, 40, 30));
    Write(folder + "/SMALL.FDF", IirFile("LOWPASS", 8000, 1000, 0, 1500, 0, 0.0005f, 40));
    Write(folder + "/BIG.FDF", IirFile("LOWPASS", 8000, 1000, 0, 1500, 0, 60, 400));
    Write(folder + "/ORDER.FDF", IirFile("LOWPASS", 8000, 1500, 0, 1000, 0, 0.5f, 40));
    struct Case {
        const char* name;
        std::vector<std::string> texts;
        const char* target;
    } cases[] = {
        {"empty", {"File is empty..returning to VELKOR command level"}, "VELKOR25"},
        {"notes", {"NOTES.FDF is not an IIR or FIR data file..returning to VELKOR command level"}, "VELKOR25"},
        {"low", {"Error: Amin is less than Amax...", "..returning to VELKOR command level"}, "VELKOR25"},
        {"small", {"Amax is too small...setting to minimum allowed value of 0.001 dB"}, "PRAVOK"},
        {"big",
         {"Amax is too large...setting to maximum allowed value of 50 dB",
          "Amin is too large...setting to maximum allowed value of 300 dB"},
         "PRAVOK"},
        {"order", {"ORDER.FDF: band edges out of order..returning to VELKOR command level"}, "VELKOR25"},
    };
    for (const Case& c : cases) {
        const e2e::Run run = Walk(c.target, Modify(c.name) + "xx" + kConfirm + "{Enter}x", folder);
        ASSERT_EQ(run.status, 0) << c.name << run.log;
        for (const std::string& t : c.texts) EXPECT_TRUE(Has(run.log, t)) << c.name << ": " << t;
        EXPECT_TRUE(Has(run.log, "--- ARMINTOK chain to " + std::string(c.target))) << c.name;
    }
}

}  // namespace
