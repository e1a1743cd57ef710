/*
 * Turns the bytes of a help file into lines and shows them in a framed, scrolling window.
 * ParseHelpFile checks the line count at the top and fills HelpText. TextFileViewer then loops:
 * DisplayLines paints the visible part, a key is read, and ScrollHelp works out the new top line.
 * Line numbers are 1-based throughout, and the covered screen area is put back on Esc.
 */
#include "shell/velkor25/help_viewer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "platform/keyboard.h"
#include "platform/numbers.h"
#include "platform/screen.h"

namespace velkor::velkor25 {
namespace {

constexpr int kShown = 15;   // text rows 5-19
constexpr int kWidth = 76;   // columns 3-78
constexpr int kLimit = 32767;  // a count the 16-bit line index can hold

void Put(int row, int col, const std::string& text, int attr) {
    pc::Locate(row, col);
    PrintAttr(text, attr);
}

}  // namespace

// help is written after the checks have passed, so a failure leaves it as it was. A first line of
// 25 asks for 24 text lines; 1 gives an empty text, and lines beyond the count are ignored.
bool ParseHelpFile(const std::string& bytes, HelpText& help, std::string& message) {
    std::vector<std::string> lines;
    std::istringstream in(bytes);
    for (std::string line; std::getline(in, line);) {
        // getline splits at the line feed, so a CR LF file would otherwise keep a carriage return
        // on its lines.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
    }
    if (lines.empty()) {
        message = "the help file is empty";
        return false;
    }
    char* end = nullptr;
    const double total = std::strtod(lines[0].c_str(), &end);
    while (end && (*end == ' ' || *end == '\t')) ++end;
    // Blanks may follow the number, but "25 lines" is refused. strtod also accepts "inf" and
    // "nan", hence isfinite; the upper limit keeps the conversion below in range.
    if (end == lines[0].c_str() || (end && *end != '\0') || !std::isfinite(total) || total < 1 || total > kLimit) {
        message = "the first line of the help file holds no line count";
        return false;
    }
    const int n = pc::CInt(total - 1);
    if (n > static_cast<int>(lines.size()) - 1) {
        message = "the help file is shorter than its first line says";
        return false;
    }
    help.lines.assign(lines.begin() + 1, lines.begin() + 1 + n);
    // Text from a file never reaches the screen as control characters.
    for (std::string& l : help.lines)
        for (char& c : l)
            if (static_cast<unsigned char>(c) < 32 || c == 127) c = ' ';
    return true;
}

// With n = 40 the last top line is 26. PgDn moves 14 lines, keeping one line in view: 1, 15, then
// 29, which the final clamp brings back to 26. For 15 lines or fewer, or none, the result is 1.
int ScrollHelp(int top, int key, int n) {
    const int shown = std::min(kShown, n);
    const int last = std::max(1, n - shown + 1);
    switch (key) {
        case pc::kKeyDown:
            if (top + kShown - 1 < n) ++top;
            break;
        case pc::kKeyUp:
            if (top > 1) --top;
            break;
        case pc::kKeyHome:
            top = 1;
            break;
        case pc::kKeyPgDn:
            top += kShown - 1;
            break;
        case pc::kKeyPgUp:
            top = std::max(1, top - (kShown - 1));
            break;
        default:
            break;
    }
    return std::clamp(top, 1, last);
}

void DisplayLines(const std::vector<std::string>& text, int firstLine, int count, int firstChar, int width,
                  int attribute) {
    const int row = pc::CsrLin(), col = pc::Pos();
    for (int i = 0; i < count; ++i) {
        const auto index = static_cast<std::size_t>(firstLine - 1 + i);
        // The length test comes first because substr throws when its start lies beyond the end of
        // the string. A missing or too short line becomes a blank row.
        std::string shown = index < text.size() && static_cast<std::size_t>(firstChar - 1) < text[index].size()
                                ? text[index].substr(static_cast<std::size_t>(firstChar - 1),
                                                     static_cast<std::size_t>(width))
                                : std::string();
        // Padding to the full width wipes what a longer line left there before scrolling.
        shown.resize(static_cast<std::size_t>(width), ' ');
        pc::Locate(row + i, col);
        PrintAttr(shown, attribute);
    }
    pc::Locate(row, col);
}

void TextFileViewer(const HelpText& help, ScreenSaveBuffer& save) {
    const int n = static_cast<int>(help.lines.size());
    SaveRegion(4, 2, 20, 79, save);
    ClearWindow(4, 2, 20, 79, 122);
    // Foreground 10 plus 16 times background 7, or 122, the value the window was cleared with. The
    // text attribute 112 has the same background.
    const int frame = 10 + 16 * 7;
    Put(4, 2, "\xDA" + std::string(76, '\xC4') + "\xBF", frame);
    for (int r = 5; r <= 19; ++r) {
        Put(r, 2, "\xB3", frame);
        Put(r, 79, "\xB3", frame);
    }
    Put(20, 2, "\xC0" + std::string(28, '\xC4') + " \x18 \x19 PgUp PgDn Esc " + std::string(28, '\xC4') + "\xD9",
        frame);
    pc::Color(15, 1);
    const int shown = std::min(kShown, n);
    int top = 1;
    for (;;) {
        // DisplayLines paints from the cursor position, so the cursor must stand on the first text
        // cell.
        pc::Locate(5, 3);
        DisplayLines(help.lines, top, shown, 1, kWidth, 112);
        const int key = pc::WaitKey();
        if (key == pc::kKeyEsc) break;
        top = ScrollHelp(top, key, n);
    }
    // Must name the same rectangle as the SaveRegion call above.
    RestoreRegion(4, 2, 20, 79, save);
    pc::Color(15, 1);
}

}  // namespace velkor::velkor25
