// The category table and the prototype designer's order screen in a real
// terminal (tmux, the tty front end): each pane must read as the headless
// walk's last screen.
#include <gtest/gtest.h>

#include "e2e_util.h"

namespace {

const std::string kLowpass =
    "LP{Enter}HZ{Enter}8000{Enter}{Enter}{BS}{BS}40{Enter}1000{Enter}1500{Enter}{Enter}{Enter}";

TEST(ArmintokLook, TheCategoryTableInATerminalMatchesTheHeadlessScreen) {
    const e2e::TtyLook look = e2e::LookInTerminal(
        "velkor25", {.keys = e2e::kShellSetUp + "{Enter}" + kLowpass + "{Down}"}, "PARKS-McCLELLAN-REMEZ");
    if (!look.skipped.empty()) GTEST_SKIP() << look.skipped;
    EXPECT_EQ(look.error, "");
    EXPECT_EQ(look.got, look.want);
    EXPECT_NE(look.want.find("CHEBYSHEV 1              IIR                   6.01     6     7"), std::string::npos);
}

TEST(ArmintokLook, TheOrderScreenInATerminalMatchesTheHeadlessScreen) {
    const std::string block =
        "SpecBandType = 3\nLastBandType = 3\nActionCode = \"E\"\nDesignTypeCode = \"\"\nSamplingFrequency = 8000\n"
        "FA1 = 800\nFP1 = 1000\nFP2 = 1500\nFA2 = 1800\nAmax = 0.5\nAmin = 40\n";
    const e2e::TtyLook look = e2e::LookInTerminal("blockfeed", e2e::WithBlock("pravok", block, {.keys = ""}),
                                                  "<Esc>=return to VELKOR");
    if (!look.skipped.empty()) GTEST_SKIP() << look.skipped;
    EXPECT_EQ(look.error, "");
    EXPECT_EQ(look.got, look.want);
    EXPECT_NE(look.want.find("ELLIPTIC BANDPASS PROTOTYPE DESIGN"), std::string::npos);
    EXPECT_NE(look.want.find("Filter order (even, 2 to 98) ? 8"), std::string::npos);
}

}  // namespace
