// The PC's text screen: 80x25 cells of (CP437 character, attribute), the
// BIOS cursor, and the runtime's printing at the cursor (current colour,
// advance and wrap, print zones, TAB, the text window of VIEW PRINT).
// Rows and columns are 1-based. Programs write into this model; the front
// ends only present it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace pc {

inline constexpr int kRows = 25;
inline constexpr int kCols = 80;
inline constexpr int kZoneWidth = 14;

struct Cell {
    uint8_t ch = ' ';
    uint8_t attr = 7;
    bool operator==(const Cell&) const = default;
};

// Attribute byte: foreground 0-15 + 16 x background 0-7, +128 blinking.
constexpr uint8_t MakeAttr(int fg, int bg) {
    return static_cast<uint8_t>((fg & 15) + 16 * (bg & 7) + ((fg & 16) ? 128 : 0));
}

struct TextScreen {
    std::array<Cell, kRows * kCols> cells{};
    int cursorRow = 1, cursorCol = 1;
    bool cursorVisible = true;
    int cursorStart = 6, cursorStop = 7;  // scan lines: 6-7 underline, 4-7 half block
    int fg = 7, bg = 0;                   // the runtime's current colour (fg 16-31 blinks)
    int viewTop = 1, viewBottom = kRows;  // the text window that clearing and scrolling use
    bool operator==(const TextScreen&) const = default;
};

// The machine's text screen. It belongs to the machine, not the program: it
// survives a chain.
TextScreen& Screen();

inline Cell& CellAt(int row, int col) {
    return Screen().cells[static_cast<std::size_t>((row - 1) * kCols + (col - 1))];
}
inline bool OnScreen(int row, int col) { return row >= 1 && row <= kRows && col >= 1 && col <= kCols; }

// Cursor (LOCATE, CSRLIN, POS).
void Locate(int row, int col);
void LocateRow(int row);  // LOCATE row: the column stays
void ShowCursor(bool visible);
void SetCursorShape(int start, int stop);
int CsrLin();
int Pos();

// COLOR fg, bg: fg 0-31 (16-31 blink), bg 0-7.
void Color(int fg, int bg);
void ColorFg(int fg);
uint8_t CurrentAttr();

// CLS: clears the text window in the current colour; the cursor goes to its top.
void Cls();
// VIEW PRINT top TO bottom, and VIEW PRINT alone (the whole screen).
void ViewPrint(int top, int bottom);
void ViewPrintAll();

// PRINT of one item at the cursor in the current colour. An item that does
// not fit the rest of the line starts on the next line (unless the cursor is
// at column 1 or the item is longer than a line); text wraps at column 80 and
// a new line at the bottom of the text window scrolls the window up.
void PrintItem(std::string_view text);
void NewLine();                       // end of a PRINT without ; or ,
void PrintZone();                     // the comma: to the next 14-column zone
void PrintTab(int col);               // TAB(col)
void PrintSpc(int n);                 // SPC(n)
inline void PrintLine(std::string_view text) { PrintItem(text); NewLine(); }

// SCREEN(row, col) and SCREEN(row, col, 1).
uint8_t ScreenChar(int row, int col);
uint8_t ScreenAttr(int row, int col);

// Scrolls rows top..bottom up by one, clearing the last in the given attribute.
void ScrollUp(int top, int bottom, uint8_t attr);

// The text of one row, CP437 bytes, trailing blanks kept.
std::string RowText(int row);

}  // namespace pc
