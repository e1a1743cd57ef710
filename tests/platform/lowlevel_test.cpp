/*
 * Checks the routines that write straight into the text screen, on a pattern in which neighbouring
 * cells differ, so that a write one cell off or too long shows up. Rows run from 1 to 25 and
 * columns from 1 to 80, with both corners of a rectangle included. Where a routine takes attribute
 * 255, that value means keeping the colours already there. Saved regions hold one word per cell,
 * with the character in the low byte and the attribute in the high byte.
 */
#include "lib/lowlevel.h"

#include <gtest/gtest.h>

#include "platform/screen.h"
#include "platform/screen_text.h"

namespace {

class LowLevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        pc::Screen() = pc::TextScreen{};
        // Both halves of a cell come from r + c, which gives the numbers expected below: cell (4,
        // 11) has 'a' + 15 and attribute 15. The largest sum is 105, so the pattern fits in a byte
        // and never holds 255.
        for (int r = 1; r <= 25; ++r)
            for (int c = 1; c <= 80; ++c)
                pc::CellAt(r, c) = pc::Cell{static_cast<uint8_t>('a' + (r + c) % 26), static_cast<uint8_t>(r + c)};
    }
};

TEST_F(LowLevelTest, ClearWindowWithAttribute255KeepsTheColours) {
    velkor::ClearWindow(2, 3, 4, 10, 31);
    EXPECT_EQ(pc::CellAt(2, 3), (pc::Cell{' ', 31}));
    EXPECT_EQ(pc::CellAt(4, 10), (pc::Cell{' ', 31}));
    // Cells just outside the window, one column to the right here and one row above next, must
    // still hold the pattern.
    EXPECT_EQ(pc::CellAt(4, 11).ch, 'a' + 15 % 26);
    EXPECT_EQ(pc::CellAt(1, 3).attr, 4);
    velkor::ClearWindow(10, 1, 10, 80, 255);
    for (int c = 1; c <= 80; ++c) EXPECT_EQ(pc::CellAt(10, c), (pc::Cell{' ', static_cast<uint8_t>(10 + c)}));
}

TEST_F(LowLevelTest, PaintAttributeKeepsTheCharacters) {
    velkor::PaintAttribute(5, 5, 6, 6, 78);
    EXPECT_EQ(pc::CellAt(5, 5), (pc::Cell{'a' + 10, 78}));
    EXPECT_EQ(pc::CellAt(6, 6), (pc::Cell{'a' + 12, 78}));
    EXPECT_EQ(pc::CellAt(6, 7).attr, 13);
}

// The cursor gives the starting cell but does not move. From column 78, W, X and Y fill the row up
// to column 80, and Z goes to column 1 of row 4.
TEST_F(LowLevelTest, PrintAttrWrapsKeeps255AndLeavesTheCursor) {
    pc::Locate(3, 78);
    velkor::PrintAttr("WXYZ", 30);
    EXPECT_EQ(pc::CellAt(3, 78), (pc::Cell{'W', 30}));
    EXPECT_EQ(pc::CellAt(3, 80), (pc::Cell{'Y', 30}));
    EXPECT_EQ(pc::CellAt(4, 1), (pc::Cell{'Z', 30}));  // on to the next row
    EXPECT_EQ(pc::CsrLin(), 3);
    EXPECT_EQ(pc::Pos(), 78);
    pc::Locate(8, 1);
    velkor::PrintAttr("kept", 255);
    EXPECT_EQ(pc::CellAt(8, 1), (pc::Cell{'k', 9}));
    velkor::PrintAttr("", 30);  // nothing
    EXPECT_EQ(pc::CellAt(8, 1).ch, 'k');
    pc::Locate(25, 79);
    velkor::PrintAttr("12345", 30);  // the end of the screen ends the text
    EXPECT_EQ(pc::CellAt(25, 80).ch, '2');
    // The three characters left over neither start again at the top nor scroll the screen: after a
    // scroll this cell would hold 'a' + 3 from row 2.
    EXPECT_EQ(pc::CellAt(1, 1).ch, 'a' + 2);
}

TEST_F(LowLevelTest, SaveAndRestoreAFullScreenAndAPackedRectangle) {
    const pc::TextScreen before = pc::Screen();
    velkor::ScreenSaveBuffer buf{};
    velkor::SaveRegion(1, 1, 25, 80, buf);
    // The first word belongs to cell (1, 1), where the sum is 2, and word 1999 to cell (25, 80),
    // where it is 105.
    EXPECT_EQ(buf[0], ('a' + 2) | (2 << 8));
    EXPECT_EQ(buf[1999], ('a' + 105 % 26) | (105 << 8));
    // Wiping the screen in between proves that the restore brings the cells back.
    velkor::ClearWindow(1, 1, 25, 80, 7);
    velkor::RestoreRegion(1, 1, 25, 80, buf);
    EXPECT_EQ(pc::Screen().cells, before.cells);
    // A 3x4 rectangle is stored row by row, packed from the buffer's start.
    velkor::SaveRegion(10, 20, 12, 23, buf);
    // The rectangle is four columns wide, so word 4 is the first cell of its second row.
    EXPECT_EQ(buf[4], pc::CellAt(11, 20).ch | (pc::CellAt(11, 20).attr << 8));
    velkor::ClearWindow(10, 20, 12, 23, 7);
    velkor::RestoreRegion(10, 20, 12, 23, buf);
    EXPECT_EQ(pc::Screen().cells, before.cells);
}

TEST_F(LowLevelTest, RectanglesAreClippedToTheScreen) {
    const pc::TextScreen before = pc::Screen();
    // Of the rows 24 to 30 and columns 79 to 90, the two by two cells in the lower right corner
    // remain.
    velkor::ClearWindow(24, 79, 30, 90, 31);
    EXPECT_EQ(pc::CellAt(25, 80), (pc::Cell{' ', 31}));
    velkor::ScreenSaveBuffer buf{};
    velkor::SaveRegion(0, 0, 26, 81, buf);  // as much as fits: the whole screen
    velkor::ClearWindow(-5, -5, 99, 99, 7);
    // The restore has to name the same rectangle as the save. Both are then clipped alike, and the
    // packed words go back to the cells they came from.
    velkor::RestoreRegion(0, 0, 26, 81, buf);
    EXPECT_EQ(pc::CellAt(25, 80), (pc::Cell{' ', 31}));
    EXPECT_EQ(pc::CellAt(1, 1), before.cells[0]);
}

TEST_F(LowLevelTest, TheShellsRunStores) {
    // Unlike PrintAttr, this run ends with its row: a, b and c fill columns 78 to 80, and d and e
    // are dropped instead of going on to row 3.
    velkor::StoreCharRun(2, 78, "abcde", 30);  // clipped at column 80
    EXPECT_EQ(pc::CellAt(2, 80), (pc::Cell{'c', 30}));
    EXPECT_EQ(pc::CellAt(3, 1).ch, 'a' + 4);
    velkor::FillCellRun(4, 1, 3, 0xC4, 31);
    EXPECT_EQ(pc::CellAt(4, 3), (pc::Cell{0xC4, 31}));
    EXPECT_EQ(pc::CellAt(4, 4).attr, 8);
    // A cell takes two bytes, the character first. Row 2, column 2 is cell 81 counted from 0, so
    // its attribute is at byte 2 * 81 + 1 = 163.
    velkor::StoreByte(2 * (80 + 1) + 1, 99);  // the attribute of row 2, column 2
    EXPECT_EQ(pc::CellAt(2, 2).attr, 99);
    // The low byte goes to the lower address, so the character belongs there and the attribute in
    // the high byte.
    velkor::StoreWord(0, static_cast<uint16_t>('Z' | (40 << 8)));
    EXPECT_EQ(pc::CellAt(1, 1), (pc::Cell{'Z', 40}));
    velkor::StoreWord(3999, 0xFFFF);  // half past the end: only the last byte
    EXPECT_EQ(pc::CellAt(25, 80).attr, 0xFF);
}

// The code depends on the display found, so the test asks just for a positive value that stays the
// same between calls.
TEST(VideoDetect, ReturnsTheSameCodeEveryCall) {
    const int first = velkor::VideoDetect();
    EXPECT_EQ(velkor::VideoDetect(), first);
    EXPECT_GE(first, 1);
}

}  // namespace
