/*
 * Keeps one text screen for the whole process and changes it by moving the cursor, setting
 * colours, printing, clearing and scrolling. Printed characters pass through PutChar, which stores
 * each in the current colour and wraps through NewLine; NewLine scrolls the text window when the
 * cursor is on its bottom row. After a full row cursorCol rests at 81, a pending wrap that later
 * printing settles.
 */
#include "platform/screen.h"

#include <algorithm>

namespace pc {

TextScreen& Screen() {
    static TextScreen screen;
    return screen;
}

void Locate(int row, int col) {
    TextScreen& s = Screen();
    s.cursorRow = std::clamp(row, 1, kRows);
    s.cursorCol = std::clamp(col, 1, kCols);
}
void LocateRow(int row) { Screen().cursorRow = std::clamp(row, 1, kRows); }
void ShowCursor(bool visible) { Screen().cursorVisible = visible; }
void SetCursorShape(int start, int stop) {
    Screen().cursorStart = start;
    Screen().cursorStop = stop;
}
int CsrLin() { return Screen().cursorRow; }
// A pending wrap leaves the column at 81, which is reported as 80.
int Pos() { return std::min(Screen().cursorCol, kCols); }

void Color(int fg, int bg) {
    Screen().fg = fg & 31;
    Screen().bg = bg & 7;
}
void ColorFg(int fg) { Screen().fg = fg & 31; }
uint8_t CurrentAttr() { return MakeAttr(Screen().fg, Screen().bg); }

void ScrollUp(int top, int bottom, uint8_t attr) {
    top = std::clamp(top, 1, kRows);
    bottom = std::clamp(bottom, 1, kRows);
    // Runs downwards so that each row is read before it is overwritten. With top at or below
    // bottom nothing is copied and only the bottom row is cleared.
    for (int r = top; r < bottom; ++r)
        for (int c = 1; c <= kCols; ++c) CellAt(r, c) = CellAt(r + 1, c);
    for (int c = 1; c <= kCols; ++c) CellAt(bottom, c) = Cell{' ', attr};
}

void Cls() {
    TextScreen& s = Screen();
    const uint8_t attr = MakeAttr(s.fg & 15, s.bg);  // a cleared cell does not blink
    for (int r = s.viewTop; r <= s.viewBottom; ++r)
        for (int c = 1; c <= kCols; ++c) CellAt(r, c) = Cell{' ', attr};
    s.cursorRow = s.viewTop;
    s.cursorCol = 1;
}

void ViewPrint(int top, int bottom) {
    TextScreen& s = Screen();
    // The bounds may come in either order: 20 and 5 give the window 5 to 20.
    s.viewTop = std::clamp(std::min(top, bottom), 1, kRows);
    s.viewBottom = std::clamp(std::max(top, bottom), 1, kRows);
    s.cursorRow = s.viewTop;
    s.cursorCol = 1;
}
void ViewPrintAll() { ViewPrint(1, kRows); }

void NewLine() {
    TextScreen& s = Screen();
    s.cursorCol = 1;
    // Inside the text window the bottom line scrolls it; a cursor placed
    // below the window (the status line) stays where it is.
    if (s.cursorRow == s.viewBottom) {
        ScrollUp(s.viewTop, s.viewBottom, MakeAttr(s.fg & 15, s.bg));
    } else if (s.cursorRow < kRows) {
        ++s.cursorRow;
    }
}

namespace {
void PutChar(uint8_t ch) {
    TextScreen& s = Screen();
    if (s.cursorCol > kCols) NewLine();
    CellAt(s.cursorRow, s.cursorCol) = Cell{ch, CurrentAttr()};
    ++s.cursorCol;
}
}  // namespace

void PrintItem(std::string_view text) {
    TextScreen& s = Screen();
    if (s.cursorCol > kCols) NewLine();
    // From column 71 the room is 10: an 11-character item moves to the next line, but one of 90
    // starts here and wraps inside PutChar.
    const int room = kCols - s.cursorCol + 1;
    if (s.cursorCol > 1 && static_cast<int>(text.size()) > room && static_cast<int>(text.size()) <= kCols)
        NewLine();
    // A full line moves the cursor on only when more is printed, so that
    // printing exactly to column 80 of the last row does not scroll.
    for (char c : text) PutChar(static_cast<uint8_t>(c));
}

void PrintZone() {
    TextScreen& s = Screen();
    // Zones start at 1, 15, 29, 43 and 57. Column 5 gives 15; from column 57 on the next start
    // would be 71, past the limit of 67, so the comma ends the line instead.
    const int next = ((s.cursorCol - 1) / kZoneWidth + 1) * kZoneWidth + 1;
    if (next > kCols - kZoneWidth + 1) {
        NewLine();
        return;
    }
    while (s.cursorCol < next) PutChar(' ');
}

void PrintTab(int col) {
    TextScreen& s = Screen();
    col = std::clamp(col, 1, kCols);
    // A target left of the cursor is reached on the next line; a cursor already on it prints
    // nothing.
    if (s.cursorCol > col) NewLine();
    while (s.cursorCol < col) PutChar(' ');
}

void PrintSpc(int n) {
    for (int i = 0; i < n; ++i) PutChar(' ');
}

uint8_t ScreenChar(int row, int col) { return OnScreen(row, col) ? CellAt(row, col).ch : 0; }
uint8_t ScreenAttr(int row, int col) { return OnScreen(row, col) ? CellAt(row, col).attr : 0; }

std::string RowText(int row) {
    std::string out;
    for (int c = 1; c <= kCols; ++c) out.push_back(static_cast<char>(CellAt(row, c).ch));
    return out;
}

}  // namespace pc
