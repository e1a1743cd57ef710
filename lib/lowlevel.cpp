/*
 * Reads and writes the cells of the text page directly, without moving the cursor. The rectangle
 * routines pass their corners through Clip and then go row by row; the run and byte stores do
 * their own range checks. SaveRegion and RestoreRegion form a pair: the buffer holds no
 * coordinates, so both need the same rectangle, and the restore has to come before another save
 * reuses the buffer.
 */
#include "lib/lowlevel.h"

#include <algorithm>

#include "platform/adapter.h"
#include "platform/screen.h"

namespace velkor {
namespace {

struct Rect {
    int r1, c1, r2, c2;
    bool Empty() const { return r1 > r2 || c1 > c2; }
};

// A rectangle wholly outside the screen comes out with crossed corners: rows 26 to 27 become 26 to
// 25, so loops over it do nothing.
Rect Clip(int row1, int col1, int row2, int col2) {
    return Rect{std::max(row1, 1), std::max(col1, 1), std::min(row2, pc::kRows), std::min(col2, pc::kCols)};
}

// The cell at a linear index of the 2000-cell page (0 = row 1, column 1).
pc::Cell& CellAtIndex(int i) { return pc::Screen().cells[static_cast<std::size_t>(i)]; }

}  // namespace

void ClearWindow(int row1, int col1, int row2, int col2, int attribute) {
    const Rect r = Clip(row1, col1, row2, col2);
    for (int row = r.r1; row <= r.r2; ++row)
        for (int col = r.c1; col <= r.c2; ++col) {
            pc::Cell& c = pc::CellAt(row, col);
            c.ch = ' ';
            if (attribute != kKeepAttribute) c.attr = static_cast<uint8_t>(attribute);
        }
}

// kKeepAttribute has no special meaning here: 255 is stored like any other attribute.
void PaintAttribute(int row1, int col1, int row2, int col2, int attribute) {
    const Rect r = Clip(row1, col1, row2, col2);
    for (int row = r.r1; row <= r.r2; ++row)
        for (int col = r.c1; col <= r.c2; ++col) pc::CellAt(row, col).attr = static_cast<uint8_t>(attribute);
}

void PrintAttr(std::string_view text, int attribute) {
    const pc::TextScreen& s = pc::Screen();
    // Linear index from 0: row 2, column 1 gives 80. A cursor column past the last one counts as
    // the last.
    int i = (s.cursorRow - 1) * pc::kCols + (std::min(s.cursorCol, pc::kCols) - 1);
    for (char ch : text) {
        if (i >= pc::kRows * pc::kCols) break;  // the end of the screen ends the text
        pc::Cell& c = CellAtIndex(i++);
        c.ch = static_cast<uint8_t>(ch);
        if (attribute != kKeepAttribute) c.attr = static_cast<uint8_t>(attribute);
    }
}

void SaveRegion(int row1, int col1, int row2, int col2, ScreenSaveBuffer& buffer) {
    const Rect r = Clip(row1, col1, row2, col2);
    if (r.Empty()) return;
    std::size_t k = 0;
    for (int row = r.r1; row <= r.r2; ++row)
        for (int col = r.c1; col <= r.c2; ++col) {
            const pc::Cell& c = pc::CellAt(row, col);
            buffer[k++] = static_cast<uint16_t>(c.ch | (c.attr << 8));
        }
}

void RestoreRegion(int row1, int col1, int row2, int col2, const ScreenSaveBuffer& buffer) {
    const Rect r = Clip(row1, col1, row2, col2);
    if (r.Empty()) return;
    std::size_t k = 0;
    for (int row = r.r1; row <= r.r2; ++row)
        for (int col = r.c1; col <= r.c2; ++col) {
            const uint16_t v = buffer[k++];
            pc::CellAt(row, col) = pc::Cell{static_cast<uint8_t>(v & 0xFF), static_cast<uint8_t>(v >> 8)};
        }
}

int VideoDetect() {
    static const int code = pc::AdapterCode();
    return code;
}

void StoreCharRun(int row, int col, std::string_view text, int attribute) {
    if (row < 1 || row > pc::kRows) return;
    for (std::size_t k = 0; k < text.size() && col + static_cast<int>(k) <= pc::kCols; ++k) {
        // Characters left of column 1 are used up, not shifted: from column -1, "ABCD" puts C in
        // column 1.
        if (col + static_cast<int>(k) < 1) continue;
        pc::CellAt(row, col + static_cast<int>(k)) =
            pc::Cell{static_cast<uint8_t>(text[k]), static_cast<uint8_t>(attribute)};
    }
}

void FillCellRun(int row, int col, int count, uint8_t ch, int attribute) {
    if (row < 1 || row > pc::kRows) return;
    for (int k = 0; k < count && col + k <= pc::kCols; ++k)
        if (col + k >= 1) pc::CellAt(row, col + k) = pc::Cell{ch, static_cast<uint8_t>(attribute)};
}

void StoreByte(int offset, uint8_t value) {
    if (offset < 0 || offset >= 2 * pc::kRows * pc::kCols) return;
    // Two bytes make one cell: offset 163 is the attribute of cell 81, which is row 2, column 2.
    pc::Cell& c = CellAtIndex(offset / 2);
    (offset % 2 == 0 ? c.ch : c.attr) = value;
}

void StoreWord(int offset, uint16_t value) {
    // Low byte first: 0x4E41 at offset 160 puts character 0x41 with attribute 0x4E in row 2,
    // column 1. Each byte is range-checked by itself, so at offset 3999 just the low one is
    // stored.
    StoreByte(offset, static_cast<uint8_t>(value & 0xFF));
    StoreByte(offset + 1, static_cast<uint8_t>(value >> 8));
}

}  // namespace velkor
