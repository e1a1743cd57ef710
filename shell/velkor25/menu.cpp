/*
 * Draws the menu bar and runs the pull-down boxes below it. PullDownMenu saves the top of the
 * screen once, then DrawColumn paints the box for the current column and returns its geometry in a
 * Box, which the highlighting relies on. Titles come from the menu tables, where row 0 holds the
 * column heads and items start at row 1. Item r is shown on screen row r + 2.
 */
#include "shell/velkor25/menu.h"

#include <algorithm>
#include <string>

#include "platform/keyboard.h"
#include "platform/screen.h"
#include "shell/velkor25/menu_tables.h"

namespace velkor::velkor25 {
namespace {

constexpr int kBarAttr = 94;        // yellow on magenta
constexpr int kBoxAttr = 79;        // white on red
constexpr int kHotAttr = 11 + 16 * 4;  // the first character: light cyan on red
constexpr int kPickAttr = 32;       // black on green
// The bar, the two border lines and the largest number of items: a box with n items ends on row n
// + 3.
constexpr int kSavedRows = kMenuRows + 3;

const std::string& Title(int row, int column) {
    return Tables().title[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void PutText(int row, int col, const std::string& text, int attr) {
    pc::Locate(row, col);
    PrintAttr(text, attr);
}

struct Box {
    int x = 1;  // start column
    int n = 0;  // items
    int w = 0;  // longest title
};

// The bar is redrawn first, which clears the mark on the previous head. An empty column gets its
// head marked but no box, and n = 0 tells the caller so.
Box DrawColumn(int column) {
    DrawMenuBar();
    Box b;
    b.x = HeadColumn(column);
    PaintAttribute(1, b.x, 1, b.x + static_cast<int>(Title(0, column).size()), kPickAttr);
    b.n = ItemCount(column);
    for (int r = 1; r <= b.n; ++r) b.w = std::max(b.w, static_cast<int>(Title(r, column).size()));
    // The right border stands at x + w + 3. A box reaching too far is moved left: with w = 20, x
    // becomes 57 and the border lands in column 80.
    if (b.x + b.w + 3 >= pc::kCols) b.x = 77 - b.w;
    if (b.n == 0) return b;
    const std::string inner(static_cast<std::size_t>(b.w + 2), ' ');
    PutText(2, b.x, "\xD5" + std::string(static_cast<std::size_t>(b.w + 2), '\xCD') + "\xB8", kBoxAttr);
    for (int r = 1; r <= b.n; ++r) {
        PutText(r + 2, b.x, "\xB3" + inner + "\xB3", kBoxAttr);
        PutText(r + 2, b.x + 2, Title(r, column), kBoxAttr);
        PutText(r + 2, b.x + 2, Title(r, column).substr(0, 1), kHotAttr);
    }
    PutText(b.n + 3, b.x, "\xC0" + std::string(static_cast<std::size_t>(b.w + 2), '\xC4') + "\xD9", kBoxAttr);
    return b;
}

// Repainting the row also recolours the hot first character, so that one is written again
// afterwards.
void UnmarkRow(const Box& b, int column, int r) {
    PaintAttribute(r + 2, b.x + 1, r + 2, b.x + b.w + 2, kBoxAttr);
    PutText(r + 2, b.x + 2, Title(r, column).substr(0, 1), kHotAttr);
}

}  // namespace

// HeadColumn is 1-based and the string 0-based, hence the -1. The cursor position is put back
// because PutText moves it.
void DrawMenuBar() {
    const int row = pc::CsrLin(), col = pc::Pos();
    std::string line(pc::kCols, ' ');
    for (int c = 0; c < kMenuColumns; ++c) {
        const std::string& head = Title(0, c);
        line.replace(static_cast<std::size_t>(HeadColumn(c) - 1), head.size(), head);
    }
    PutText(1, 1, line, kBarAttr);
    pc::Locate(row, col);
    pc::ShowCursor(false);
}

// Each pass marks row r, waits for a key and unmarks the row before acting on it, so no highlight
// is left behind when r or the column changes.
void PullDownMenu(int& column, int& row, ScreenSaveBuffer& save) {
    const int cursorRow = pc::CsrLin(), cursorCol = pc::Pos();
    pc::ShowCursor(false);
    SaveRegion(1, 1, kSavedRows, pc::kCols, save);
    Box b = DrawColumn(column);
    // A remembered row can be 0 or beyond the end of this column's list; both start at the first
    // item.
    int r = (row == 0 || row > b.n) ? 1 : row;
    for (;;) {
        if (b.n > 0) PaintAttribute(r + 2, b.x + 1, r + 2, b.x + b.w + 2, kPickAttr);
        const int key = pc::WaitKey();
        if (b.n > 0) UnmarkRow(b, column, r);
        if (key == pc::kKeyEnter) break;
        if (key == pc::kKeyEsc) {
            r = 0;
            break;
        }
        if (key > 0 && key < 256) {
            int ch = key;
            // Brings lower case to upper: 'd' is 100 and becomes 68, 'D'.
            if (ch > 'Z') ch -= 32;
            // The search runs downwards from the row after the current one and does not wrap.
            // Pressing a letter again moves to the next title that begins with it.
            for (int i = std::min(r + 1, b.n); i <= b.n; ++i) {
                if (!Title(i, column).empty() && static_cast<unsigned char>(Title(i, column)[0]) == ch) {
                    r = i;
                    break;
                }
            }
        } else if (key == pc::kKeyUp && b.n > 0) {
            r = r == 1 ? b.n : r - 1;
        } else if (key == pc::kKeyDown && b.n > 0) {
            r = r == b.n ? 1 : r + 1;
        } else if (key == pc::kKeyLeft || key == pc::kKeyRight) {
            // Adding kMenuColumns - 1 instead of subtracting 1 avoids a negative remainder: Left
            // from column 0 gives 6 % 7 = 6.
            column = key == pc::kKeyLeft ? (column + kMenuColumns - 1) % kMenuColumns : (column + 1) % kMenuColumns;
            // The old box has to be removed before the next one is drawn, as the two may differ in
            // place and size.
            RestoreRegion(1, 1, kSavedRows, pc::kCols, save);
            r = 1;
            b = DrawColumn(column);
        }
    }
    row = r;
    RestoreRegion(1, 1, kSavedRows, pc::kCols, save);
    pc::Locate(cursorRow, cursorCol);
    pc::ShowCursor(true);
}

// The bar is drawn before PullDownMenu saves the screen, so it is part of the saved area and
// remains, unmarked, after the menu closes.
void MainMenu(int& column, int& row, ScreenSaveBuffer& save) {
    DrawMenuBar();
    PullDownMenu(column, row, save);
}

}  // namespace velkor::velkor25
