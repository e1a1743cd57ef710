// The multiband band table editor in a real terminal (tmux, the tty front
// end): the pane must read as the headless walk's last screen.
#include <gtest/gtest.h>

#include "e2e_util.h"

namespace {

TEST(YorvintaLook, TheBandTableEditorInATerminalMatchesTheHeadlessScreen) {
    // Three bands at 8 kHz, length 31; the cursor on band 2's PASS/STOP field.
    const std::string keys = "{Down}{Enter}8000{Enter}31{Enter}3{Enter}{Enter}{Enter}1000{Enter}{Enter}";
    const e2e::TtyLook look = e2e::LookInTerminal(
        "blockfeed", e2e::WithBlock("yorvinta", "SpecBandType = 0\n", {.keys = keys}),
        "Use space bar to toggle between PASS and STOP");
    if (!look.skipped.empty()) GTEST_SKIP() << look.skipped;
    EXPECT_EQ(look.error, "");
    EXPECT_EQ(look.got, look.want);
    EXPECT_NE(look.want.find("SPECIFICATIONS FOR 3 BAND EQUIRIPPLE FIR FILTER OF LENGTH 31"),
              std::string::npos);
    EXPECT_NE(look.want.find("Band #     PASS/STOP     Low Edge        High Edge      Weight"),
              std::string::npos);
}

}  // namespace
