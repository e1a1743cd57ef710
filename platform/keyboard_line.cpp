// LINE INPUT from the keyboard, on the key waits and the screen's printing.
#include "platform/keyboard.h"
#include "platform/screen.h"

namespace pc {

namespace {

// The cell before the cursor, blanked; the cursor moves onto it.
void EraseBack() {
    TextScreen& s = Screen();
    int row = s.cursorRow, col = s.cursorCol - 1;
    if (col < 1) {
        if (row <= s.viewTop) return;
        --row;
        col = kCols;
    }
    CellAt(row, col) = Cell{' ', CurrentAttr()};
    Locate(row, col);
}

}  // namespace

std::string LineInput(int maxLength) {
    std::string line;
    for (;;) {
        const int key = WaitKey();
        if (key == kKeyEnter) {
            NewLine();
            return line;
        }
        if (key == kKeyBackspace) {
            if (!line.empty()) {
                line.pop_back();
                EraseBack();
            }
            continue;
        }
        if (key == kKeyEsc) {
            while (!line.empty()) {
                line.pop_back();
                EraseBack();
            }
            continue;
        }
        if (key < 32 || key > 255 || static_cast<int>(line.size()) >= maxLength) continue;
        const char c = static_cast<char>(key);
        line.push_back(c);
        PrintItem(std::string_view(&c, 1));
    }
}

}  // namespace pc
