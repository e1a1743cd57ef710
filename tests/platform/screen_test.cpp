#include "platform/screen.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/screen_text.h"

namespace {

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        pc::Screen() = pc::TextScreen{};
        pc::Color(15, 1);
        pc::Cls();
    }
    static std::string Row(int r) { return pc::RowUtf8(r); }
};

TEST_F(ScreenTest, PrintAdvancesTheCursorAndUsesTheCurrentColour) {
    pc::Locate(3, 5);
    pc::Color(14, 4);
    pc::PrintItem("AB");
    EXPECT_EQ(pc::CsrLin(), 3);
    EXPECT_EQ(pc::Pos(), 7);
    EXPECT_EQ(pc::ScreenChar(3, 5), 'A');
    EXPECT_EQ(pc::ScreenAttr(3, 6), 14 + 16 * 4);
    pc::Color(16 + 2, 1);  // blinking green on blue
    pc::PrintItem("C");
    EXPECT_EQ(pc::ScreenAttr(3, 7), 2 + 16 + 128);
}

TEST_F(ScreenTest, AnItemThatDoesNotFitStartsTheNextLine) {
    pc::Locate(1, 75);
    pc::PrintItem("1234567");  // 7 characters, 6 left on the line
    EXPECT_EQ(Row(1), "");
    EXPECT_EQ(Row(2), "1234567");
    // At column 1, or longer than a line, an item is not moved: it wraps.
    pc::Locate(5, 1);
    pc::PrintItem(std::string(85, 'x'));
    EXPECT_EQ(Row(5), std::string(80, 'x'));
    EXPECT_EQ(Row(6), std::string(5, 'x'));
}

TEST_F(ScreenTest, PrintingToTheLastCellDoesNotScrollUntilMoreIsPrinted) {
    pc::Locate(25, 71);
    pc::PrintItem("0123456789");
    EXPECT_EQ(Row(25).substr(70), "0123456789");
    EXPECT_EQ(Row(1), "");
    pc::PrintItem("Z");  // now the screen scrolls
    EXPECT_EQ(Row(24).substr(70), "0123456789");
    EXPECT_EQ(Row(25), "Z");
}

TEST_F(ScreenTest, PrintZonesAndTab) {
    pc::Locate(1, 1);
    pc::PrintItem("A");
    pc::PrintZone();
    EXPECT_EQ(pc::Pos(), 15);
    pc::PrintItem("B");
    pc::PrintZone();
    EXPECT_EQ(pc::Pos(), 29);
    pc::PrintTab(40);
    EXPECT_EQ(pc::Pos(), 40);
    pc::PrintTab(10);  // behind the cursor: on the next line
    EXPECT_EQ(pc::CsrLin(), 2);
    EXPECT_EQ(pc::Pos(), 10);
    pc::Locate(3, 70);
    pc::PrintZone();  // no zone of 14 columns left on the line
    EXPECT_EQ(pc::CsrLin(), 4);
    EXPECT_EQ(pc::Pos(), 1);
}

TEST_F(ScreenTest, TheTextWindowLimitsClearingAndScrolling) {
    for (int r = 1; r <= 25; ++r) {
        pc::Locate(r, 1);
        pc::PrintItem("row" + std::to_string(r));
    }
    pc::ViewPrint(5, 10);
    EXPECT_EQ(pc::CsrLin(), 5);
    pc::Locate(10, 1);
    pc::PrintLine("new");  // at the bottom of the window: the window scrolls
    EXPECT_EQ(Row(4), "row4");
    EXPECT_EQ(Row(5), "row6");
    EXPECT_EQ(Row(9), "new10");  // printed over the scrolled row 10
    EXPECT_EQ(Row(10), "");
    EXPECT_EQ(Row(11), "row11");
    pc::Cls();
    EXPECT_EQ(Row(5), "");
    EXPECT_EQ(Row(4), "row4");
    EXPECT_EQ(Row(11), "row11");
    EXPECT_EQ(pc::CsrLin(), 5);
    pc::ViewPrintAll();
    // Outside the window (the status line) a new line does not scroll.
    pc::ViewPrint(1, 24);
    pc::Locate(25, 1);
    pc::PrintLine("status");
    EXPECT_EQ(Row(25), "status");
    EXPECT_EQ(Row(1), "row1");
}

TEST_F(ScreenTest, LocateClampsAndScreenReadsOffTheScreenGiveZero) {
    pc::Locate(0, 99);
    EXPECT_EQ(pc::CsrLin(), 1);
    EXPECT_EQ(pc::Pos(), 80);
    EXPECT_EQ(pc::ScreenChar(26, 1), 0);
    EXPECT_EQ(pc::ScreenAttr(1, 0), 0);
}

TEST_F(ScreenTest, ScreenTextMapsCp437ToUtf8AndDropsTrailingBlanks) {
    pc::Locate(1, 1);
    pc::PrintItem(std::string("\xC9\xCD\xBB ") + "\x18\x19\x1A\x1B" + "   ");
    EXPECT_EQ(Row(1), "╔═╗ ↑↓→←");
}

}  // namespace
