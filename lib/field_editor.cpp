/*
 * Runs a key loop over a fixed-length buffer whose characters map one to one onto screen cells.
 * EditField fits the field to the screen, then repeats: place the cursor, wait for a key, change
 * the buffer, redraw. The buffer keeps exactly f.len characters throughout, because Draw reads
 * that many without checking. The caller's text is replaced once, after the loop, on Esc as well.
 */
#include "lib/field_editor.h"

#include <algorithm>

#include "lib/lowlevel.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

namespace velkor {
namespace {

struct Field {
    int row, col, len;
    // Screen cell of buffer position i (1-based).
    void Cell(int i, int& r, int& c) const {
        // One wrap is enough because the field length is limited beforehand: from column 75,
        // position 10 gives 84, which becomes column 4 of the next row.
        c = col + i - 1;
        r = row;
        if (c > pc::kCols) {
            c -= pc::kCols;
            ++r;
        }
    }
    void Draw(const std::string& buffer, int from, uint8_t attr) const {
        for (int i = from; i <= len; ++i) {
            int r, c;
            Cell(i, r, c);
            pc::CellAt(r, c) =
                pc::Cell{static_cast<uint8_t>(buffer[static_cast<std::size_t>(i - 1)]), attr};
        }
    }
    void Place(int p) const {
        int r, c;
        Cell(p, r, c);
        pc::Locate(r, c);
    }
};

std::string Padded(const std::string& text, int len) {
    std::string b = text.substr(0, std::min(text.size(), static_cast<std::size_t>(len)));
    b.resize(static_cast<std::size_t>(len), ' ');
    return b;
}

std::string WithoutTrailingBlanks(std::string s) {
    // For an all-blank string the search gives npos, and npos + 1 wraps to 0, so everything is
    // erased.
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

bool Printable(int key) { return key >= 32 && key <= 126; }

}  // namespace

void EditField(int& maxLen, std::string& text, int stopFlag, int& key) {
    Field f{pc::CsrLin(), std::clamp(pc::Pos(), 1, pc::kCols), 0};
    // The field must end on the screen: on the next row at the latest, and
    // on its own row when it starts on the last one.
    const int limit = f.row < pc::kRows ? 2 * pc::kCols - f.col : pc::kCols - f.col + 1;
    maxLen = std::clamp(maxLen, 1, limit);
    f.len = maxLen;

    const std::string initial = text;
    std::string buffer = Padded(initial, f.len);
    pc::Color(15, 1);
    f.Draw(buffer, 1, 78);
    const int shown = std::min(static_cast<int>(initial.size()), f.len);
    if (shown > 0)
        f.Draw(Padded(initial.substr(0, static_cast<std::size_t>(shown)), f.len), 1, 112);
    // Only the initial text is marked as selected; the cells after it stay 78.
    if (shown < f.len) f.Draw(buffer, shown + 1, 78);

    // Start behind the text, or on the last cell when the text fills the field.
    int p = std::min(static_cast<int>(initial.size()) + 1, f.len);
    bool insert = false;
    bool firstKey = true;
    pc::ShowCursor(true);
    pc::SetCursorShape(6, 7);
    for (;;) {
        // Typing in the last cell and End on a full field leave p at f.len + 1; this brings it
        // back.
        p = std::clamp(p, 1, f.len);
        f.Place(p);
        key = pc::WaitKey();
        if (firstKey) {
            firstKey = false;
            if (Printable(key)) {
                // The same key goes on to the chain below, which stores it again at position 1 and
                // advances. Insert mode is still off at this point, so the character is not
                // doubled.
                buffer = Padded(std::string(1, static_cast<char>(key)), f.len);
                p = 1;
            }
            // Any first key removes the selection marking, even one that keeps the text.
            f.Draw(buffer, 1, 78);
        }
        const std::size_t at = static_cast<std::size_t>(p - 1);
        if (key == pc::kKeyBackspace) {
            p = std::max(p - 1, 1);
            const std::size_t q = static_cast<std::size_t>(p - 1);
            if (insert) {
                buffer.erase(q, 1);
                // The blank refills the end, so the length stays f.len.
                buffer += ' ';
            } else {
                buffer[q] = ' ';
            }
            f.Draw(buffer, p, 78);
        } else if (key == pc::kKeyEnter) {
            break;
        } else if (key == pc::kKeyEsc) {
            // Text longer than the field comes back cut, even on Esc.
            buffer = Padded(initial, f.len);
            break;
        } else if (key == pc::kKeyUp || key == pc::kKeyDown || key == pc::kKeyPgUp ||
                   key == pc::kKeyPgDn) {
            if (stopFlag != -1) break;
        } else if (Printable(key)) {
            if (insert) {
                buffer.insert(at, 1, static_cast<char>(key));
                // The character pushed past the end of the field is lost.
                buffer.pop_back();
            } else {
                buffer[at] = static_cast<char>(key);
            }
            f.Draw(buffer, p, 78);
            ++p;
        } else if (key == pc::kKeyLeft) {
            p = std::max(p - 1, 1);
        } else if (key == pc::kKeyRight) {
            p = std::min(p + 1, f.len);
        } else if (key == pc::kKeyIns) {
            insert = !insert;
            pc::SetCursorShape(insert ? 4 : 6, 7);
        } else if (key == pc::kKeyDel) {
            buffer.erase(at, 1);
            buffer += ' ';
            f.Draw(buffer, p, 78);
        } else if (key == pc::kKeyHome) {
            p = 1;
        } else if (key == pc::kKeyEnd) {
            const std::size_t last = buffer.find_last_not_of(' ');
            // last counts from 0 and p from 1: for "AB" last is 1 and p becomes 3, the cell behind
            // the text.
            p = last == std::string::npos ? 1 : static_cast<int>(last) + 2;
        }
    }
    pc::Color(15, 1);
    f.Draw(buffer, 1, 31);
    text = WithoutTrailingBlanks(buffer);
}

}  // namespace velkor
