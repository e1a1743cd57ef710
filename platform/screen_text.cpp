/*
 * Turns the screen's cells into UTF-8 text, row by row.
 */
#include "platform/screen_text.h"

#include "platform/cp437.h"
#include "platform/screen.h"

namespace pc {

std::string RowUtf8(int row) {
    // Zero cells count as blanks; a row of nothing else brings last to 0 and gives an empty
    // string.
    int last = kCols;
    while (last >= 1 && (CellAt(row, last).ch == ' ' || CellAt(row, last).ch == 0)) --last;
    std::string out;
    for (int c = 1; c <= last; ++c) AppendUtf8(out, CellAt(row, c).ch);
    return out;
}

std::string ScreenUtf8() {
    std::string out;
    for (int r = 1; r <= kRows; ++r) {
        out += RowUtf8(r);
        out.push_back('\n');
    }
    return out;
}

}  // namespace pc
