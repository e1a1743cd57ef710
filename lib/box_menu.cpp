/*
 * Works out the item count and the box's geometry, draws a numbered menu, then loops on the
 * keyboard until Enter, Esc or a valid digit ends it. The Menu value holds that geometry and a
 * view of the caller's strings, and DrawItem takes its positions from it. Each turn of the loop
 * lights the current item, waits for a key, and puts the item back to plain before acting on a
 * digit or moving.
 */
#include "lib/box_menu.h"

#include <algorithm>
#include <cmath>

#include "lib/lowlevel.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/numbers.h"
#include "platform/screen.h"

namespace velkor {
namespace {

// At 71 characters the box still fits across the screen: left is floor(38 - 35.5) = 2 and right is
// 2 + 71 + 6 = 79.
constexpr std::size_t kMaxText = 71;
constexpr int kClockRefreshMs = 500;

struct Menu {
    int n, top, left, right;
    std::span<const std::string> items;
    std::string Text(int k) const { return items[static_cast<std::size_t>(k)].substr(0, kMaxText); }
};

// The number is a single character, '0' + k, so k must not pass 9.
void DrawItem(const Menu& m, int k, uint8_t textAttr) {
    const int row = m.top + 2 * k;
    FillCellRun(row, m.left + 2, 1, static_cast<uint8_t>('0' + k), pc::MakeAttr(14, 4));
    StoreCharRun(row, m.left + 3, " " + m.Text(k) + " ", textAttr);
}

void DrawClock() {
    StoreCharRun(1, 1, pc::DateText(), 31);
    StoreCharRun(1, 36, "VELKOR(R)", 29);
    StoreCharRun(1, 72, pc::TimeText(), 31);
}

// The digit typed, or 0 for any other key.
int DigitOf(int key) { return key >= '1' && key <= '9' ? key - '0' : 0; }

}  // namespace

void BoxMenu(std::span<const std::string> items, int& choice) {
    Menu m{};
    m.items = items;
    // The size is cast before 1 is taken off, so an empty span gives -1, which the max below turns
    // into 0, and not a wrapped unsigned value.
    m.n = std::min(static_cast<int>(items.size()) - 1, 9);
    while (m.n > 0 && items[static_cast<std::size_t>(m.n)].empty()) --m.n;
    m.n = std::max(m.n, 0);
    const std::string title = items.empty() ? std::string() : items[0].substr(0, kMaxText);

    pc::Color(15, 1);
    pc::Cls();
    std::size_t w = std::max<std::size_t>(50, title.size());
    for (int k = 1; k <= m.n; ++k) w = std::max(w, m.Text(k).size());
    const int width = static_cast<int>(w);
    // Nine items give top 2, bottom 22 and the answer line on row 24, which keeps the clock on row
    // 1 and the key help on row 25 free.
    m.top = 11 - m.n;
    m.left = static_cast<int>(std::floor(38 - width / 2.0));
    m.right = m.left + width + 6;
    const int bottom = m.top + 2 * m.n + 2;

    FillCellRun(m.top, m.left, 1, 201, 31);
    FillCellRun(m.top, m.left + 1, width + 5, 205, 31);
    FillCellRun(m.top, m.right, 1, 187, 31);
    for (int row = m.top + 1; row < bottom; ++row) {
        FillCellRun(row, m.left, 1, 186, 31);
        FillCellRun(row, m.right, 1, 186, 31);
    }
    for (int k = 1; k <= m.n; ++k) DrawItem(m, k, 31);
    FillCellRun(bottom, m.left, 1, 200, 31);
    FillCellRun(bottom, m.left + 1, width + 5, 205, 31);
    FillCellRun(bottom, m.right, 1, 188, 31);
    PaintAttribute(m.top, m.left, m.top, m.right, 27);
    PaintAttribute(bottom, m.left, bottom, m.right, 27);
    PaintAttribute(m.top, m.left, bottom, m.left, 27);
    PaintAttribute(m.top, m.right, bottom, m.right, 27);
    const int titleCol =
        static_cast<int>(pc::RoundHalfEven((80 - static_cast<double>(title.size())) / 2));
    // Stored after the frame is repainted with 27, so that the title keeps attribute 31.
    StoreCharRun(m.top, titleCol, char(181) + title + char(198), 31);

    const std::string answerText = "[Type Esc to EXIT].....Choice? .... ";
    const int answerRow = bottom + 2;
    StoreCharRun(answerRow, m.left + 2, answerText, pc::MakeAttr(14, 1));
    const int blockCol = m.left + 2 + static_cast<int>(answerText.size());
    const uint8_t blinking = pc::MakeAttr(31, 1);
    FillCellRun(answerRow, blockCol, 1, 22, blinking);
    const int answerCol = blockCol + 1;
    StoreCharRun(25, 1,
                 " Use cursor keys or type menu item number. [Strike ENTER key to make selection] ",
                 63);

    // With no items current stays 1 but is never drawn, and Enter returns 0.
    int current = choice >= 1 && choice <= m.n ? choice : 1;
    for (;;) {
        if (m.n >= 1) DrawItem(m, current, pc::MakeAttr(0, 2));
        int key = 0;
        // The clock is redrawn each time the timed wait runs out.
        do {
            DrawClock();
            key = pc::WaitKeyFor(kClockRefreshMs);
        } while (key == 0);
        if (key == pc::kKeyEnter) {
            choice = m.n >= 1 ? current : 0;
            return;
        }
        if (key == pc::kKeyEsc) {
            choice = 0;
            return;
        }
        if (m.n >= 1) DrawItem(m, current, 31);
        const int digit = DigitOf(key);
        if (digit >= 1 && digit <= m.n) {
            FillCellRun(answerRow, answerCol, 1, static_cast<uint8_t>(key), 31);
            choice = digit;
            return;
        }
        FillCellRun(answerRow, answerCol, 1, 22, blinking);
        FillCellRun(answerRow, answerCol + 1, 1, ' ', 31);
        // Without items there is nothing to move over; Up or End would set current to 0.
        if (m.n < 1) continue;
        if (key == pc::kKeyUp)
            current = current == 1 ? m.n : current - 1;
        else if (key == pc::kKeyDown)
            current = current == m.n ? 1 : current + 1;
        else if (key == pc::kKeyHome)
            current = 1;
        else if (key == pc::kKeyEnd)
            current = m.n;
    }
}

}  // namespace velkor
