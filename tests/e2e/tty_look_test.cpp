// Walks looked at in a real terminal (tmux, the tty front end): the pane must
// read as the headless screen log shows the same walk's last screen.
#include <gtest/gtest.h>

#include <cstdio>

#include "e2e_util.h"

namespace {

TEST(TtyLook, TheMenuAndTheFilePickerMatchTheHeadlessScreens) {
    const struct {
        const char* name;
        std::string keys;
        std::string text;  // shown once the pane has taken the keys
    } looks[] = {
        {"menu", e2e::kShellSetUp + "{Right}", "Tambic/Shell"},
        {"picker", e2e::kShellSetUp + "{Right}{Enter}{Down}{Down}{Enter}{Enter}{Enter}{Down}{Down}",
         "Filename : F03.FDF"},
    };
    for (const auto& l : looks) {
        SCOPED_TRACE(l.name);
        const std::string folder = e2e::NewFolder(std::string("look-") + l.name);
        for (int i = 1; i <= 40; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "/F%02d.FDF", i);
            e2e::Touch(folder + name, "");
        }
        const e2e::TtyLook look =
            e2e::LookInTerminal("velkor25", {.keys = l.keys, .folder = folder}, l.text);
        if (!look.skipped.empty()) GTEST_SKIP() << look.skipped;
        EXPECT_EQ(look.error, "");
        EXPECT_EQ(look.got, look.want);
    }
}

TEST(TtyLook, AProgramStartedOnABlockLooksAsHeadless) {
    // blockfeed chains in the terminal as a program of the suite does.
    const e2e::TtyLook look =
        e2e::LookInTerminal("blockfeed",
                            e2e::WithBlock("armintok", "LastMenuColumn = 4\n",
                                           {.programs = {{"armintok", "chaindemo"}}}),
                            "LastMenuColumn = 4");
    if (!look.skipped.empty()) GTEST_SKIP() << look.skipped;
    EXPECT_EQ(look.error, "");
    EXPECT_EQ(look.got, look.want);
    EXPECT_NE(look.want.find("CHAIN DEMO"), std::string::npos);
}

TEST(TtyLook, TheFirstScreenLooksAsHeadlessAndAMissingTextIsNamed) {
    const e2e::TtyLook look = e2e::LookInTerminal("velkor25", {.keys = "", .timeoutSeconds = 2},
                                                  "Enter one of the above drive letters");
    if (!look.skipped.empty()) GTEST_SKIP() << look.skipped;
    EXPECT_EQ(look.error, "");
    EXPECT_EQ(look.got, look.want);
    const e2e::TtyLook missing =
        e2e::LookInTerminal("velkor25", {.keys = "", .timeoutSeconds = 2}, "NOT ON THE SCREEN");
    EXPECT_NE(missing.error.find("lacks \"NOT ON THE SCREEN\""), std::string::npos)
        << missing.error;
}

}  // namespace
