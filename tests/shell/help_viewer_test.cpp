#include "shell/velkor25/help_viewer.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "platform/screen.h"
#include "platform/screen_text.h"

using velkor::velkor25::HelpText;

namespace {

// The count is free of the real number of lines, so that wrong files can be built too. A correct
// count is textLines + 1, because the count line includes itself: 10 for 9 lines.
std::string HelpFile(int count, int textLines) {
    std::string f = std::to_string(count) + "\r\n";
    for (int i = 1; i <= textLines; ++i) f += "line " + std::to_string(i) + "\r\n";
    return f;
}

TEST(HelpFile, TheFirstLineCountsTheFile) {
    HelpText h;
    std::string msg;
    ASSERT_TRUE(velkor::velkor25::ParseHelpFile(HelpFile(10, 9), h, msg)) << msg;
    EXPECT_EQ(h.lines.size(), 9u);
    EXPECT_EQ(h.lines[8], "line 9");
    ASSERT_TRUE(velkor::velkor25::ParseHelpFile("3\nA\nB\nC\nD\n", h, msg));  // LF only; lines past the count unread
    EXPECT_EQ(h.lines, (std::vector<std::string>{"A", "B"}));
    ASSERT_TRUE(velkor::velkor25::ParseHelpFile(" 3.4 \r\nx\ty\x1b\r\nz\r\n", h, msg));  // rounded; controls blanked
    EXPECT_EQ(h.lines, (std::vector<std::string>{"x y ", "z"}));
}

TEST(HelpFile, ACountThatTheFileCannotHoldIsRefused) {
    for (const std::string& bad : {std::string(""), std::string("x\r\nA\r\n"), HelpFile(12, 9), std::string("1e9\r\n"),
                                  std::string("0\r\n"), std::string("nan\r\n"), std::string("5 lines\r\n")}) {
        HelpText h;
        std::string msg;
        EXPECT_FALSE(velkor::velkor25::ParseHelpFile(bad, h, msg)) << testing::PrintToString(bad);
        EXPECT_FALSE(msg.empty());
    }
}

TEST(HelpScroll, KeysKeepTheWindowWithinTheText) {
    using velkor::velkor25::ScrollHelp;
    // 9 text lines (a file counting 10): everything fits, nothing moves.
    for (int key : {pc::kKeyDown, pc::kKeyPgDn, pc::kKeyPgUp, pc::kKeyUp, pc::kKeyHome}) EXPECT_EQ(ScrollHelp(1, key, 9), 1);
    // 40 text lines (a file counting 41): PgDn shows 15-29, then 26-40.
    EXPECT_EQ(ScrollHelp(1, pc::kKeyPgDn, 40), 15);
    EXPECT_EQ(ScrollHelp(15, pc::kKeyPgDn, 40), 26);
    EXPECT_EQ(ScrollHelp(26, pc::kKeyDown, 40), 26);
    EXPECT_EQ(ScrollHelp(25, pc::kKeyDown, 40), 26);
    EXPECT_EQ(ScrollHelp(26, pc::kKeyPgUp, 40), 12);
    EXPECT_EQ(ScrollHelp(12, pc::kKeyPgUp, 40), 1);
    EXPECT_EQ(ScrollHelp(1, pc::kKeyUp, 40), 1);
    EXPECT_EQ(ScrollHelp(20, pc::kKeyHome, 40), 1);
    EXPECT_EQ(ScrollHelp(20, 'x', 40), 20);
    EXPECT_EQ(ScrollHelp(1, pc::kKeyDown, 15), 1);   // exactly one window
    EXPECT_EQ(ScrollHelp(1, pc::kKeyDown, 16), 2);
    EXPECT_EQ(ScrollHelp(1, pc::kKeyDown, 0), 1);    // an empty text
}

TEST(HelpDisplay, LinesAreWindowedAndPadded) {
    pc::Screen() = pc::TextScreen{};
    const std::vector<std::string> text = {"abcdefgh", "xy", std::string(90, 'z')};
    pc::Locate(5, 3);
    velkor::velkor25::DisplayLines(text, 1, 4, 3, 5, 112);
    EXPECT_EQ(pc::RowUtf8(5), "  cdefg");
    EXPECT_EQ(pc::RowUtf8(6), "");
    EXPECT_EQ(pc::RowUtf8(7), "  zzzzz");
    EXPECT_EQ(pc::ScreenAttr(6, 7), 112);  // padded with blanks in the attribute
    EXPECT_EQ(pc::ScreenAttr(6, 8), 7);
    EXPECT_EQ(pc::ScreenAttr(8, 3), 112);  // a fourth row past the text: blanks
    EXPECT_EQ(pc::CsrLin(), 5);
}

}  // namespace
