// The spectrum program's boxed menu in a real terminal (tmux, the tty front
// end): the pane must read as the headless walk's last screen.
#include <gtest/gtest.h>

#include "walk_support.h"

namespace {

TEST(MorbelkLook, TheBoxedMenuInATerminalMatchesTheHeadlessScreen) {
    // Four samples typed and accepted: the menu then highlights item 2.
    const std::string keys =
        spectrum_walk::FromKeyboard() + "14{Enter}{Enter}1{Enter}2{Enter}3{Enter}4{Enter}{Down}{Enter}{Enter}";
    const e2e::TtyLook look = e2e::LookInTerminal(
        "velkor25", {.keys = keys, .env = {{"VELKOR_CLOCK", "10:00:00"}, {"VELKOR_DATE", "01-03-2027"}}},
        " STATUS REPORT - data sample and spectrum parameters");
    if (!look.skipped.empty()) GTEST_SKIP() << look.skipped;
    EXPECT_EQ(look.error, "");
    EXPECT_EQ(look.got, look.want);
    EXPECT_NE(look.want.find("FOURIER TRANSFORM ANALYSIS  (Keyboard Input)"), std::string::npos);
}

}  // namespace
