// The choice box: a framed list chosen with the arrow keys and Enter.
#include <algorithm>

#include "lib/dialogs.h"
#include "platform/keyboard.h"
#include "platform/numbers.h"
#include "platform/screen.h"

namespace velkor {
namespace {

constexpr std::string_view kSeparator = "   ";

struct Box {
    int top, left, right, width, count;
    bool centre;
    int background;
};

// Centred text starts at left + (width - length + 2) / 2, a half going to the even column: in a
// box with left 20 and width 18, a text of 7 characters comes to 26.5 and starts at 26. Otherwise
// one blank follows the bar.
int ItemColumn(const Box& b, std::string_view item) {
    if (!b.centre) return b.left + 2;
    return static_cast<int>(
        pc::RoundHalfEven(b.left + (b.width - static_cast<double>(item.size()) + 2) / 2));
}

// Item k's row: the frame's vertical bars, the interior in one attribute and
// the item text at its column.
void DrawItemInterior(const Box& b, int k, std::string_view item, uint8_t attr) {
    const int row = b.top + k;
    FillCellRun(row, b.left + 1, b.right - b.left - 1, ' ', attr);
    const int col = ItemColumn(b, item);
    // The text stays inside the frame even when a centred item would start left of it.
    const int from = std::max(col, b.left + 1);
    const std::size_t skip = static_cast<std::size_t>(from - col);
    if (skip < item.size()) {
        std::string_view shown = item.substr(skip);
        // room counts the cells from the start column up to the one before the right bar, which a
        // long text must not overwrite.
        const int room = b.right - from;
        if (room <= 0) return;
        if (static_cast<int>(shown.size()) > room)
            shown = shown.substr(0, static_cast<std::size_t>(room));
        StoreCharRun(row, from, shown, attr);
    }
}

}  // namespace

// The box is measured, drawn and then run by one key loop that moves choice directly, so the
// caller's variable changes while the box is open. save is touched only with closeMode 1.
void ChoiceBox(std::span<const std::string> items, int centre, int skipBlanks, int allowEsc,
               int closeMode, int& background, int& choice, ScreenSaveBuffer& save) {
    if (background < 0 || background > 7) background = 4;
    int n = 0;
    // Three blanks are not empty, so a separator counts as an item and takes up a number: after
    // Lowpass, Highpass and a separator, Bandpass is item 4.
    while (static_cast<std::size_t>(n + 1) < items.size() &&
           !items[static_cast<std::size_t>(n + 1)].empty())
        ++n;
    const std::string title = items.empty() ? std::string() : items[0];
    std::size_t longest = title.size();
    for (int k = 1; k <= n; ++k)
        longest = std::max(longest, items[static_cast<std::size_t>(k)].size());

    Box b{};
    b.count = n;
    b.width = 2 + static_cast<int>(longest);
    b.top = pc::CsrLin();
    b.left = pc::Pos();
    b.right = b.left + b.width + 1;
    b.centre = centre != 0;
    b.background = background;
    const int bottom = b.top + n + 2;
    const auto& item = [&](int k) -> const std::string& {
        return items[static_cast<std::size_t>(k)];
    };
    // With every item a separator there is nothing to pass over to.
    bool skip = skipBlanks != 0;
    if (skip) {
        bool anyItem = false;
        for (int k = 1; k <= n; ++k) anyItem = anyItem || item(k) != kSeparator;
        skip = anyItem;
    }
    const auto separator = [&](int k) { return skip && k >= 1 && k <= n && item(k) == kSeparator; };

    // Taken before the first frame cell is drawn; later the saved region would already hold the
    // box.
    if (closeMode == 1) SaveRegion(b.top, b.left, bottom, b.right, save);
    const uint8_t frame = pc::MakeAttr(15, background);
    const uint8_t cyan = pc::MakeAttr(11, background);
    const uint8_t lit = pc::MakeAttr(0, 2);
    FillCellRun(b.top, b.left, 1, 218, frame);
    FillCellRun(b.top, b.left + 1, b.width, 196, frame);
    FillCellRun(b.top, b.right, 1, 191, frame);
    // A copy of the box with centre on, so the title is centred even over left-aligned items.
    StoreCharRun(b.top,
                 ItemColumn(Box{b.top, b.left, b.right, b.width, n, true, background}, title),
                 title, cyan);
    // Runs one past n: the last row inside the frame stays blank, which is why bottom is top + n +
    // 2.
    for (int k = 1; k <= n + 1; ++k) {
        FillCellRun(b.top + k, b.left, 1, 179, frame);
        DrawItemInterior(b, k, k <= n ? std::string_view(item(k)) : std::string_view(), frame);
        FillCellRun(b.top + k, b.right, 1, 179, frame);
    }
    FillCellRun(bottom, b.left, 1, 192, frame);
    FillCellRun(bottom, b.left + 1, b.width, 196, frame);
    FillCellRun(bottom, b.right, 1, 217, frame);
    std::string hint = {' ', char(24), ' ', char(25), ' ', char(17), char(196), char(217), ' '};
    if (allowEsc) hint += "Esc";
    const int hintCol = static_cast<int>(
        pc::RoundHalfEven(b.left + (b.width + 2) / 2 - static_cast<double>(hint.size()) / 2));
    StoreCharRun(bottom, hintCol, hint, cyan);

    if (choice < 1 || choice > n) choice = n >= 1 ? 1 : 0;
    int key = 0;
    for (;;) {
        // Catches a separator met as the starting item or after a wrap; past the last item the
        // step goes on to 1.
        if (separator(choice)) choice = choice + 1 > n ? 1 : choice + 1;
        if (choice >= 1) DrawItemInterior(b, choice, item(choice), lit);
        key = pc::WaitKey();
        if (key == pc::kKeyEnter || (key == pc::kKeyEsc && allowEsc)) break;
        if (n < 1) continue;
        if (key == pc::kKeyUp) {
            DrawItemInterior(b, choice, item(choice), frame);
            --choice;
            // Moving up from 4 over a separator at 3 ends on 2. The wrap test comes last because
            // this second step can also run below 1.
            if (choice >= 1 && separator(choice)) --choice;
            if (choice < 1) choice = n;
        } else if (key == pc::kKeyDown) {
            DrawItemInterior(b, choice, item(choice), frame);
            ++choice;
            if (choice <= n && separator(choice)) ++choice;
            if (choice > n) choice = 1;
        }
    }
    if (closeMode == 1)
        RestoreRegion(b.top, b.left, bottom, b.right, save);
    else if (closeMode == 2 || (closeMode == 4 && key == pc::kKeyEsc))
        ClearWindow(b.top, b.left, bottom, b.right, 31);
    // Set whatever colours were in force before the call, so a caller that wants others must set
    // them again.
    pc::Color(15, 1);
    if (key == pc::kKeyEsc) choice = 0;
}

}  // namespace velkor
