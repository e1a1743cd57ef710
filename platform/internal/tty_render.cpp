/*
 * Builds terminal output as text and sends nothing itself. RenderDiff compares the two screens
 * cell by cell, gathers cursor moves, AttrSgr colours and characters, then settles the cursor's
 * shape, place and visibility. It updates `shown` on the way, so what it appended must reach the
 * terminal, or the next diff starts from a wrong picture. SmallTerminalNotice stands apart and
 * only wraps words.
 */
#include "platform/internal/tty_render.h"

#include <algorithm>

#include "platform/cp437.h"

namespace pc::internal {
namespace {
// The PC's colour order (blue first) in the ANSI order (red first).
constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
}  // namespace

// The leading 0 resets the colours first, so a blink does not carry over from the cell before.
// Attribute 0x1E has foreground 14 and background 1: 90 + kAnsi[6] = 93 and 40 + kAnsi[1] = 44, so
// the text is Esc "[0;93;44m".
std::string AttrSgr(uint8_t attr) {
    const int fg = attr & 15, bg = (attr >> 4) & 7;
    std::string s = "\x1b[0;";
    if (attr & 128) s += "5;";
    s += std::to_string(fg >= 8 ? 90 + kAnsi[fg - 8] : 30 + kAnsi[fg]);
    s += ";" + std::to_string(40 + kAnsi[bg]) + "m";
    return s;
}

std::vector<std::string> SmallTerminalNotice(int cols, int rows) {
    const std::string sentences[] = {
        "VELKOR needs a terminal", "of at least " + std::to_string(kCols) + " x " + std::to_string(kRows) + ";",
        "this one is " + std::to_string(cols) + " x " + std::to_string(rows) + ".", "Please enlarge it."};
    // With a width of 0 the cutting loop below would erase nothing and never end.
    const std::size_t width = cols < 1 ? 1 : static_cast<std::size_t>(cols);
    std::vector<std::string> lines;
    for (const std::string& sentence : sentences) {
        std::string line;
        std::size_t i = 0;
        while (i < sentence.size()) {
            const std::size_t end = std::min(sentence.find(' ', i), sentence.size());
            std::string word = sentence.substr(i, end - i);
            i = end + 1;
            while (word.size() > width) {  // cut where it cannot fit a line of its own
                if (!line.empty()) lines.push_back(std::move(line)), line.clear();
                lines.push_back(word.substr(0, width));
                word.erase(0, width);
            }
            if (word.empty()) continue;
            // The 1 is the blank between the words: at width 10, "VELKOR" and "needs" would take 6
            // + 1 + 5 = 12, so "needs" starts a new line.
            if (!line.empty() && line.size() + 1 + word.size() > width) lines.push_back(std::move(line)), line.clear();
            line += (line.empty() ? "" : " ") + word;
        }
        if (!line.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

void RenderDiff(const TextScreen& want, TextScreen& shown, bool full, std::string& out) {
    int termRow = -1, termCol = -1;  // where the terminal's cursor is, when known
    int termAttr = -1;
    std::string cells;
    if (full) cells += "\x1b[0m\x1b[2J";
    for (int r = 1; r <= kRows; ++r) {
        for (int c = 1; c <= kCols; ++c) {
            const std::size_t i = static_cast<std::size_t>((r - 1) * kCols + (c - 1));
            const Cell& w = want.cells[i];
            // A skipped cell leaves termCol behind, which is what breaks the run: with columns 5
            // and 7 changed, termCol is 6 on reaching 7, so a move is sent.
            if (!full && w == shown.cells[i]) continue;
            if (termRow != r || termCol != c) {
                cells += "\x1b[" + std::to_string(r) + ";" + std::to_string(c) + "H";
            }
            if (w.attr != termAttr) {
                cells += AttrSgr(w.attr);
                termAttr = w.attr;
            }
            AppendUtf8(cells, w.ch);
            shown.cells[i] = w;
            termRow = r;
            termCol = c + 1;
            if (termCol > kCols) termRow = -1;  // the terminal's wrap state is not to be trusted
        }
    }
    // The cursor is hidden while cells are drawn, so it does not run across the screen.
    if (!cells.empty()) {
        // Recording the cursor as hidden makes the last step below show it again when `want` has
        // it visible.
        if (shown.cursorVisible) out += "\x1b[?25l";
        shown.cursorVisible = false;
        out += cells;
    }
    if (full || want.cursorStart != shown.cursorStart || want.cursorStop != shown.cursorStop) {
        // Underline for the usual cursor, a block for the half-block insert cursor.
        out += (want.cursorStop - want.cursorStart >= 3) ? "\x1b[2 q" : "\x1b[4 q";
        shown.cursorStart = want.cursorStart;
        shown.cursorStop = want.cursorStop;
    }
    // Once a cell was drawn termCol is no longer -1, even where termRow was reset at the row's
    // end, so the cursor is put back.
    if (full || want.cursorRow != shown.cursorRow || want.cursorCol != shown.cursorCol || termRow != -1 ||
        termCol != -1) {
        // The column can be kCols + 1, past the last cell; the terminal gets kCols, while `shown`
        // keeps the unclamped value so that the next comparison finds no change.
        const int col = want.cursorCol > kCols ? kCols : want.cursorCol;
        out += "\x1b[" + std::to_string(want.cursorRow) + ";" + std::to_string(col) + "H";
        shown.cursorRow = want.cursorRow;
        shown.cursorCol = want.cursorCol;
    }
    if (full || want.cursorVisible != shown.cursorVisible) {
        out += want.cursorVisible ? "\x1b[?25h" : "\x1b[?25l";
        shown.cursorVisible = want.cursorVisible;
    }
}

}  // namespace pc::internal
