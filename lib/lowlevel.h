// Low-level text-screen routines every program draws through: clear a
// rectangle, paint its attributes, print in an attribute at the cursor, save
// a rectangle into the program's buffer and put it back, and the display
// adapter detection. Rectangles are first row, first column, last row, last
// column (inclusive), 1-based; parts outside the 80x25 screen are clipped.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace velkor {

// One cell per screen cell: character in the low byte, attribute in the high.
using ScreenSaveBuffer = std::array<uint16_t, 2000>;

// Attribute 255 keeps the cells' attributes (ClearWindow, PrintAttr).
inline constexpr int kKeepAttribute = 255;

void ClearWindow(int row1, int col1, int row2, int col2, int attribute);
void PaintAttribute(int row1, int col1, int row2, int col2, int attribute);
// Writes text from the cursor onward (wrapping to the next row, ending at the
// last cell of the screen); the cursor does not move.
void PrintAttr(std::string_view text, int attribute);
// Saved rows are packed, so one buffer holds any rectangle up to the screen.
void SaveRegion(int row1, int col1, int row2, int col2, ScreenSaveBuffer& buffer);
void RestoreRegion(int row1, int col1, int row2, int col2, const ScreenSaveBuffer& buffer);

// The display adapter code (1-11), detected once and then kept.
int VideoDetect();

// The shell's register-level stores for its list windows, by row and column.
void StoreCharRun(int row, int col, std::string_view text, int attribute);  // run of characters, one attribute
void FillCellRun(int row, int col, int count, uint8_t ch, int attribute);   // run of one character and attribute
void StoreByte(int offset, uint8_t value);    // byte offset into the 4000-byte text page
void StoreWord(int offset, uint16_t value);   // character and attribute at a byte offset

}  // namespace velkor
