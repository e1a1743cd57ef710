// The specification program walked from the shell, headless: the form's
// fields and tones, the category table and its picks, the cancel and redo
// paths, the modify path on stored files, and the display adapters; each
// checked on its screens and the block it chains with.
#include <gtest/gtest.h>

#include <filesystem>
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

// Walks from the shell that stop where it would chain to stopAt, each from
// a fresh start in a new folder, or in the fixture's folder where a test
// has put its files.
class ArmintokWalk : public e2e::WalkTest {
  protected:
    e2e::Run Shell(const std::string& stopAt, const std::string& keys, std::vector<e2e::EnvVar> env = {},
                   bool inFixtureFolder = false) {
        env.push_back(e2e::StopAt(stopAt));
        return Walk("velkor25", {.keys = keys, .env = env, .folder = inFixtureFolder ? folder : e2e::NewFolder("walk")});
    }
    // In the fixture's folder, with its files, as a fresh start: the shell's
    // own files of the walk before are removed.
    e2e::Run ModifyWalk(const std::string& stopAt, const std::string& keys) {
        std::filesystem::remove(folder + "/VELKOR25.CFG");
        std::filesystem::remove(folder + "/FILES.INX");
        return Shell(stopAt, keys, {}, true);
    }
};
class ArmintokCategories : public ArmintokWalk {};
class ArmintokFlow : public ArmintokWalk {};
class ArmintokForm : public ArmintokWalk {};
class ArmintokDisplay : public ArmintokWalk {};
class ArmintokModify : public ArmintokWalk {};

TEST_F(ArmintokCategories, TheTableListsTheOrdersAndEachPickChainsWithItsCode) {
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
        const e2e::Run run = Shell(c.target, kCompare + kLowpass + kConfirm + c.keys + "{Enter}");
        ASSERT_EQ(run.status, 0) << run.log;
        EXPECT_TRUE(e2e::Has(run.log, "--- ARMINTOK chain to " + std::string(c.target))) << c.action;
        EXPECT_TRUE(e2e::Has(run.log, "\n" + std::string("ActionCode = \"" + std::string(c.action) + "\"") + "\n")) << c.action;
        for (const char* l : {"SpecBandType = 1", "LastBandType = 1", "FA = 1500", "FP = 1000", "FA1 = 1500",
                              "FP1 = 1000", "Amax = 0.5", "Amin = 40", "SamplingFrequency = 8000"})
            EXPECT_TRUE(e2e::Has(run.log, "\n" + std::string(l) + "\n")) << l;
        const std::string& t = run.log;
        ASSERT_TRUE(e2e::Has(t, "----- FILTER CATEGORY -----"));
        EXPECT_TRUE(e2e::Has(t, "Select filter category, or strike Esc key to change specifications"));
        EXPECT_TRUE(e2e::Has(t, "BUTTERWORTH              IIR                  11.83    11    12  ")) << t;
        EXPECT_TRUE(e2e::Has(t, "CHEBYSHEV 1              IIR                   6.01     6     7  "));
        EXPECT_TRUE(e2e::Has(t, "CHEBYSHEV 2              IIR                   6.01     6     7  "));
        EXPECT_TRUE(e2e::Has(t, "ELLIPTIC                 IIR                   4.03     4     5  "));
        EXPECT_TRUE(e2e::Has(t, "PARKS-McCLELLAN-REMEZ    FIR (approximate)    26.23    26    27  "));
        EXPECT_TRUE(e2e::Has(t, "VELKOR 2.5 -- Digital Filter Design and Analysis"));
        EXPECT_FALSE(e2e::Has(t, "are unequal"));
    }
}

TEST_F(ArmintokCategories, UnequalTransitionsShowTheNotice) {
    const e2e::Run run = Shell("PRAVOK", kCompare + kBandpass + kConfirm + "{Enter}");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(e2e::Has(run.log, "          The transition ratios (IIR) or transition band widths (FIR)\n"));
    EXPECT_TRUE(e2e::Has(run.log, "          are for the smaller transition ratio, or band width, value.\n"));
    for (const char* l : {"SpecBandType = 3", "FA1 = 800", "FP1 = 1000", "FP2 = 1500", "FA2 = 1800", "FA = 0"})
        EXPECT_TRUE(e2e::Has(run.log, "\n" + std::string(l) + "\n")) << l;
}

TEST_F(ArmintokCategories, EscInTheTableReopensTheFormWithTheTexts) {
    // Esc, then the form again: every field accepted as it is.
    const std::string again = "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}";
    const e2e::Run run = Shell("PRAVOK", kCompare + kLowpass + kConfirm + "{Esc}" + again + kConfirm + "{Down}{Enter}");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(e2e::Has(run.log, "\n" + std::string("ActionCode = \"C1\"") + "\n"));
    EXPECT_TRUE(e2e::Has(run.log, "\n" + std::string("FA1 = 1500") + "\n"));
    EXPECT_TRUE(e2e::Has(run.log, "\n" + std::string("Amin = 40") + "\n"));
}

TEST_F(ArmintokFlow, ACancelGoesToTheProgramOfTheStartWithNoSpecification) {
    const e2e::Run b = Shell("PRAVOK", kButterworth + "LP{Enter}HZ{Enter}{Esc}x");
    ASSERT_EQ(b.status, 0) << b.log;
    EXPECT_TRUE(e2e::Has(b.log, "--- ARMINTOK chain to PRAVOK"));
    EXPECT_TRUE(e2e::Has(b.log, "\n" + std::string("SpecBandType = 0") + "\n"));
    EXPECT_TRUE(e2e::Has(b.log, "\n" + std::string("ActionCode = \"B\"") + "\n"));
    const e2e::Run ord = Shell("VELKOR25", kCompare + "{Esc}x");
    ASSERT_EQ(ord.status, 0) << ord.log;
    EXPECT_TRUE(e2e::Has(ord.log, "--- ARMINTOK chain to VELKOR25"));
    EXPECT_TRUE(e2e::Has(ord.log, "\n" + std::string("SpecBandType = 0") + "\n"));
}

TEST_F(ArmintokFlow, RedoReopensTheFormAndAStartForADesignGoesStraightOn) {
    // "r" at the prompt after the form: the form again with the texts kept.
    const e2e::Run run = Shell("PRAVOK", kButterworth + kLowpass + "{Enter}r" + "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}" + kConfirm);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(e2e::Has(run.log, "\n" + std::string("ActionCode = \"B\"") + "\n"));
    EXPECT_TRUE(e2e::Has(run.log, "\n" + std::string("DesignTypeCode = \"BUTTR\"") + "\n"));
    EXPECT_TRUE(e2e::Has(run.log, "\n" + std::string("SpecBandType = 1") + "\n"));
    EXPECT_TRUE(e2e::Has(run.log, "\n" + std::string("FA1 = 1500") + "\n"));
    EXPECT_FALSE(e2e::Has(run.log, "FILTER CATEGORY"));
}

TEST_F(ArmintokForm, RefusalsSoundAndAskAgain) {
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
        const e2e::Run run = Shell("PRAVOK", kButterworth + c.keys + kConfirm);
        ASSERT_EQ(run.status, 0) << c.keys << run.log;
        EXPECT_EQ(e2e::Tones(run.log), c.tones) << c.keys;
        EXPECT_TRUE(e2e::Has(run.log, "\n" + std::string("Amax = 0.5") + "\n")) << c.keys;
        EXPECT_TRUE(e2e::Has(run.log, "\n" + std::string("Amin = 40") + "\n"));
        EXPECT_TRUE(e2e::Has(run.log, "\n" + std::string("FP = 1000") + "\n"));
        EXPECT_TRUE(e2e::Has(run.log, "\n" + std::string("FA = 1500") + "\n"));
    }
}

TEST_F(ArmintokForm, ANewSamplingFrequencyEmptiesTheEdgesItNoLongerHolds) {
    // From the final prompt back to the sampling frequency, 8000 -> 3000:
    // FA (3000) is emptied and typed anew, FP (1000) stays.
    const e2e::Run run = Shell(
        "PRAVOK", kButterworth + "LP{Enter}HZ{Enter}8000{Enter}{Enter}{BS}{BS}40{Enter}1000{Enter}3000{Enter}" +
                      "{Up}{Up}{Up}{Up}{Up}{BS}{BS}{BS}{BS}3000{Enter}{Enter}{Enter}{Enter}1200{Enter}" + kConfirm);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(e2e::Has(run.log, "\n" + std::string("SamplingFrequency = 3000") + "\n"));
    EXPECT_TRUE(e2e::Has(run.log, "\n" + std::string("FP = 1000") + "\n"));
    EXPECT_TRUE(e2e::Has(run.log, "\n" + std::string("FA = 1200") + "\n"));  // the emptied 3000 was typed anew
}

TEST_F(ArmintokForm, EdgesTooCloseGiveTheNoticeAndTheFormAgain) {
    // A selectivity so small that its complement rounds to 1.
    const std::string close = "LP{Enter}HZ{Enter}1000000000{Enter}{Enter}{BS}{BS}40{Enter}.001{Enter}400000000{Enter}";
    // The notice, a key; then the form again: all texts kept, FA mended.
    const e2e::Run run = Shell(
        "PRAVOK", kButterworth + close + "x" + "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}" +
                      "{BS}{BS}{BS}{BS}{BS}{BS}{BS}{BS}{BS}1500{Enter}" + kConfirm);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(e2e::Has(run.log, "\n" + std::string("FA = 1500") + "\n"));
    EXPECT_TRUE(e2e::Has(run.log, "\n" + std::string("SamplingFrequency = 1e+09") + "\n"));
}

TEST_F(ArmintokDisplay, UnsupportedAndUnidentifiedAdapters) {
    // The shell warns first, then the form refuses the adapter.
    const e2e::Run mono = Shell("VELKOR25", "x" + kCompare + "x", {{"VELKOR_ADAPTER", "1"}});
    ASSERT_EQ(mono.status, 0) << mono.log;
    EXPECT_TRUE(e2e::Has(mono.log, "Unsupported display adapter...no plotting."));
    EXPECT_TRUE(e2e::Has(mono.log, "--- ARMINTOK chain to VELKOR25"));
    const e2e::Run odd = Shell("PRAVOK", "x" + kCompare + "x" + kLowpass + kConfirm + "{Enter}", {{"VELKOR_ADAPTER", "11"}});
    ASSERT_EQ(odd.status, 0) << odd.log;
    EXPECT_TRUE(e2e::Has(odd.log, "Display adapter not identifiable...trying EGA resolution (program may fail)."));
    EXPECT_TRUE(e2e::Has(odd.log, "\n" + std::string("ActionCode = \"B\"") + "\n"));
    const e2e::Run cga = Shell("PRAVOK", kCompare + kLowpass + kConfirm + "{Enter}", {{"VELKOR_ADAPTER", "3"}});
    ASSERT_EQ(cga.status, 0) << cga.log;
    EXPECT_TRUE(e2e::Has(cga.log, "\n" + std::string("FA = 1500") + "\n"));
}

// Modify: the shell's last Design item, another file, its name typed.
std::string Modify(const std::string& name) {
    return kSetUp + "{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Enter}{Down}{Down}{Enter}{Down}{Enter}" + name + "{Enter}";
}

using velkor::test::FirFile;
using velkor::test::IirFile;

TEST_F(ArmintokModify, AStoredIirSpecificationIsShownThenConfirmed) {
    e2e::Touch(folder + "/BUTTR06A.FDF", IirFile("LOWPASS", 8000, 1000, 0, 1500, 0, 0.5f, 40));
    // Shown locked: no key until the final prompt.
    const e2e::Run run = ModifyWalk("PRAVOK", Modify("buttr06a") + kConfirm + "{Down}{Down}{Down}{Enter}");
    ASSERT_EQ(run.status, 0) << run.log;
    for (const char* l : {"ActionCode = \"E\"", "SpecBandType = 1", "FilterOrder = 6", "FA = 1500", "FP = 1000",
                          "SamplingFrequency = 8000", "BandTypeName = \"LOWPASS\""})
        EXPECT_TRUE(e2e::Has(run.log, "\n" + std::string(l) + "\n")) << l;
}

TEST_F(ArmintokModify, TheUnlockedSpecificationCanBeChanged) {
    e2e::Touch(folder + "/BUTTR06A.FDF", IirFile("LOWPASS", 8000, 1000, 0, 1500, 0, 0.0015f, 45.75f));
    // Up at the final prompt: FA editable; 1.5 kHz becomes 1.6 kHz.
    const e2e::Run run = ModifyWalk("PRAVOK", Modify("buttr06a") + "{Up}{BS}6{Enter}" + kConfirm + "{Enter}");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(e2e::Has(run.log, "\n" + std::string("FA = 1600") + "\n"));
    EXPECT_TRUE(e2e::Has(run.log, "\n" + std::string("Amin = 45.75") + "\n"));
    EXPECT_TRUE(e2e::Has(run.log, "\nAmax = 0.0015"));  // the text .0015 kept, not rounded to 0.002
}

TEST_F(ArmintokModify, FirFilesAndMultibandDesigns) {
    e2e::Touch(folder + "/EQR21A.FDF",
          FirFile("BANDPASS", {{1, 0, "STOP", 0.1f, 45.75f, 0.01f, 1},
                               {2, 0.125f, "PASS", 0.1875f, 0.5f, 0.01f, 1},
                               {3, 0.225f, "STOP", 0.5f, 20, 0.01f, 1}}));
    const e2e::Run bp = ModifyWalk("PRAVOK", Modify("eqr21a") + kConfirm + "{Enter}");
    ASSERT_EQ(bp.status, 0) << bp.log;
    for (const char* l : {"SpecBandType = 3", "FA1 = 800", "FP1 = 1000", "FP2 = 1500", "FA2 = 1800", "Amin = 45.75",
                          "Amax = 0.5", "FirLength = 21", "BandCount = 3"})
        EXPECT_TRUE(e2e::Has(bp.log, "\n" + std::string(l) + "\n")) << l;

    e2e::Touch(folder + "/EQR21B.FDF", FirFile("MULTIBAND", {{1, 0, "PASS", 0.1f, 1, 0.01f, 1},
                                                        {2, 0.15f, "STOP", 0.25f, 50, 0.01f, 2},
                                                        {3, 0.3f, "PASS", 0.5f, 1, 0.01f, 1}}));
    const e2e::Run multi = ModifyWalk("YORVINTA", Modify("eqr21b"));
    ASSERT_EQ(multi.status, 0) << multi.log;
    EXPECT_TRUE(e2e::Has(multi.log, "--- ARMINTOK chain to YORVINTA"));
    for (const char* l : {"SpecBandType = 5", "BandCount = 3", "BandTypeName = \"MULTIBAND\""})
        EXPECT_TRUE(e2e::Has(multi.log, "\n" + std::string(l) + "\n")) << l;
    EXPECT_TRUE(e2e::Has(multi.log, "BandWeights = [0 1 2 1 0 0 0 0]")) << multi.log.substr(multi.log.find("BandWeights"), 60);
}

TEST_F(ArmintokModify, FilesThatCannotBeUsedReturnToTheShellWithAMessage) {
    e2e::Touch(folder + "/EMPTY.FDF", "");
    e2e::Touch(folder + "/NOTES.FDF", "just notes\r\n");
    e2e::Touch(folder + "/LOW.FDF", IirFile("LOWPASS", 8000, 1000, 0, 1500, 0, 40, 30));
    e2e::Touch(folder + "/SMALL.FDF", IirFile("LOWPASS", 8000, 1000, 0, 1500, 0, 0.0005f, 40));
    e2e::Touch(folder + "/BIG.FDF", IirFile("LOWPASS", 8000, 1000, 0, 1500, 0, 60, 400));
    e2e::Touch(folder + "/ORDER.FDF", IirFile("LOWPASS", 8000, 1500, 0, 1000, 0, 0.5f, 40));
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
        const e2e::Run run = ModifyWalk(c.target, Modify(c.name) + "xx" + kConfirm + "{Enter}x");
        ASSERT_EQ(run.status, 0) << c.name << run.log;
        for (const std::string& t : c.texts) EXPECT_TRUE(e2e::Has(run.log, t)) << c.name << ": " << t;
        EXPECT_TRUE(e2e::Has(run.log, "--- ARMINTOK chain to " + std::string(c.target))) << c.name;
    }
}

}  // namespace
