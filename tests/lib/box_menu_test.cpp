// The boxed menu: geometry for its sizes, digit choice, arrow keys and the clock.
#include "lib/box_menu.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "screen_fixture.h"

namespace {

using velkor_test::ScreenTest;
// Runs the boxed menu on scripted keys and checks what it drew and what it chose. Keys queues the
// input, velkor::BoxMenu draws and reads it, and waits holds one screen for each time the menu
// waited for a key, so waits[0] is the menu before the first key acts. The choice goes in as the
// item to highlight and comes back as the answer, 0 after Esc. Each script must end in a key that
// closes the menu, and tests that loop over cases call SetUp again so that screens and keys do not
// carry over.
class BoxMenu : public ScreenTest {
  protected:
    // The clock and date are pinned through the environment, so the top row does not depend on
    // when the test runs.
    void SetUp() override {
        ScreenTest::SetUp();
        ::setenv("VELKOR_CLOCK", "09:08:07", 1);
        ::setenv("VELKOR_DATE", "12-21-2026", 1);
    }
};

// Entry 0 is the title and items count from 1. Item k repeats the k-th capital letter, so item 2
// of length 5 is BBBBB and a misplaced row is visible.
std::vector<std::string> Menu(int n, std::size_t itemLength = 5, std::string title = "MAIN MENU") {
    std::vector<std::string> items = {title};
    for (int k = 1; k <= n; ++k)
        items.push_back(std::string(itemLength, static_cast<char>('A' + k - 1)));
    return items;
}

TEST_F(BoxMenu, GeometryBySize) {
    // The top frame is on row 11 - n and the bottom on 13 + n, which leaves 2n + 1 rows for items
    // with a blank row around each. Seven items give rows 4 and 20, with the answer line two rows
    // lower, on 22.
    struct Case {
        int n;
        std::size_t len;
        int top, bottom, answerRow, left, right;
    } cases[] = {
        {7, 5, 4, 20, 22, 13, 69},  {9, 5, 2, 22, 24, 13, 69},  {5, 5, 6, 18, 20, 13, 69},
        {1, 5, 10, 14, 16, 13, 69}, {3, 51, 8, 16, 18, 12, 69},  // floor(38 - 25.5) = 12
        {3, 71, 8, 16, 18, 2, 79},  {3, 90, 8, 16, 18, 2, 79},   // items cut to 71: the widest box
                                                                 // spans columns 2 to 79
    };
    for (const auto& c : cases) {
        SetUp();
        Keys("{Esc}");
        int choice = 0;
        velkor::BoxMenu(Menu(c.n, c.len), choice);
        SCOPED_TRACE(c.n);
        SCOPED_TRACE(c.len);
        ASSERT_EQ(waits.size(), 1u);
        const pc::TextScreen& s = waits[0];
        // The text width, at least 50 and at most 71: columns 13 to 69 give 50, 2 to 79 give 71.
        // The whole frame is w + 7 columns with both corners, the inside w + 5.
        const int w = c.right - c.left - 6;
        EXPECT_EQ(Text(s, c.top, c.left, 1), "\xC9");
        EXPECT_EQ(Text(s, c.top, c.right, 1), "\xBB");
        EXPECT_EQ(Text(s, c.bottom, c.left, w + 7), "\xC8" + std::string(w + 5, '\xCD') + "\xBC");
        EXPECT_EQ(Text(s, c.top - 1, c.left, 1), " ");
        EXPECT_TRUE(AttrRun(s, c.top, c.left, 6, 27));  // the title between is painted 31
        EXPECT_TRUE(AttrRun(s, c.top, c.right - 5, 6, 27));
        EXPECT_TRUE(AttrRun(s, c.bottom, c.left, w + 7, 27));
        for (int row = c.top + 1; row < c.bottom; ++row) {
            EXPECT_EQ(Text(s, row, c.left, 1), "\xBA");
            EXPECT_EQ(Text(s, row, c.right, 1), "\xBA");
            EXPECT_EQ(Attr(s, row, c.left), 27);
            EXPECT_EQ(Attr(s, row, c.right), 27);
        }
        // Item k on row top + 2k: digit at left + 2 in 14 on 4, text from left + 4.
        const std::string first(std::min<std::size_t>(c.len, 71), 'A');
        for (int k = 1; k <= c.n; ++k) {
            EXPECT_EQ(Text(s, c.top + 2 * k, c.left + 2, 1),
                      std::string(1, static_cast<char>('0' + k)));
            EXPECT_EQ(Attr(s, c.top + 2 * k, c.left + 2), pc::MakeAttr(14, 4));
            EXPECT_EQ(Text(s, c.top + 2 * k - 1, c.left + 1, w + 5), std::string(w + 5, ' '));
        }
        EXPECT_EQ(Text(s, c.top + 2, c.left + 3, static_cast<int>(first.size()) + 2),
                  " " + first + " ");
        EXPECT_TRUE(AttrRun(s, c.top + 2, c.left + 3, static_cast<int>(first.size()) + 2,
                            pc::MakeAttr(0, 2)));
        // With one item, top + 4 is row 14, the bottom frame itself, which is painted 27 and not
        // 31.
        if (c.n >= 2) {
            EXPECT_TRUE(AttrRun(s, c.top + 4, c.left + 3, static_cast<int>(first.size()) + 2, 31));
        }
        // The answer line, the blinking block and the hint row.
        EXPECT_EQ(Text(s, c.answerRow, c.left + 2, 36), "[Type Esc to EXIT].....Choice? .... ");
        EXPECT_TRUE(AttrRun(s, c.answerRow, c.left + 2, 36, pc::MakeAttr(14, 1)));
        // The prompt fills 36 columns from left + 2, so the block follows directly at left + 38.
        EXPECT_EQ(Text(s, c.answerRow, c.left + 38, 1), "\x16");
        EXPECT_EQ(Attr(s, c.answerRow, c.left + 38), pc::MakeAttr(31, 1));
        EXPECT_EQ(
            Text(s, 25, 1, 80),
            " Use cursor keys or type menu item number. [Strike ENTER key to make selection] ");
        EXPECT_TRUE(AttrRun(s, 25, 1, 80, 63));
    }
}

TEST_F(BoxMenu, TitleOnTheTopFrame) {
    struct Case {
        std::string title;
        // Column of the bracket before the title, from 40 - length / 2; the title itself starts
        // one column later. Three items put the top frame on row 8.
        int col;
    } cases[] = {
        {"MAIN MENU", 36},      // round(35.5) = 36
        {"SELECT ACTION", 34},  // round(33.5) = 34
        {"ABCD", 38},
    };
    for (const auto& c : cases) {
        SetUp();
        Keys("{Esc}");
        int choice = 0;
        velkor::BoxMenu(Menu(3, 5, c.title), choice);
        const int n = static_cast<int>(c.title.size());
        EXPECT_EQ(Text(waits[0], 8, c.col, n + 2), "\xB5" + c.title + "\xC6") << c.title;
        EXPECT_TRUE(AttrRun(waits[0], 8, c.col, n + 2, 31));
    }
}

TEST_F(BoxMenu, KeysAndDigits) {
    struct Case {
        int n;
        // A value outside 1 to n, such as 0 or 9 with five items, starts the highlight on item 1.
        int choiceIn;
        const char* keys;
        int want;
    } cases[] = {
        {5, 0, "{Enter}", 1},
        {5, 4, "{Enter}", 4},
        {5, 9, "{Enter}", 1},
        {5, 1, "3", 3},       // a digit chooses at once
        {5, 1, "7{Esc}", 0},  // beyond n: the menu waits
        {5, 1, "0{Enter}", 1},
        {5, 1, "{Up}{Enter}", 5},  // up from the first wraps
        {5, 5, "{Down}{Enter}", 1},
        {5, 2, "{End}{Enter}", 5},
        {5, 4, "{Home}{Enter}", 1},
        {5, 1, "{Down}{Down}{Up}{Enter}", 2},
        {5, 1, "x{F1}{Left}{Enter}", 1},
        {9, 1, "9", 9},
        {5, 2, "{Esc}", 0},
    };
    for (const auto& c : cases) {
        SetUp();
        Keys(c.keys);
        int choice = c.choiceIn;
        velkor::BoxMenu(Menu(c.n), choice);
        EXPECT_EQ(choice, c.want) << c.keys;
    }
}

TEST_F(BoxMenu, AnswerPositionAndTrailingEmptyItems) {
    std::vector<std::string> items = {"T", "One", "Two", "", ""};
    // The empty entries at the end are not items, so 3 is refused and the menu waits again; Down
    // then moves to item 2, and the digit 2 chooses without Enter. That makes three waits.
    Keys("3{Down}2");
    int choice = 1;
    velkor::BoxMenu(items, choice);
    EXPECT_EQ(choice, 2);
    ASSERT_EQ(waits.size(), 3u);
    // Two items: top 9, bottom 15, answer row 17; the block at column 51, answers from 52.
    EXPECT_EQ(Text(waits[0], 15, 13, 1), "\xC8");
    EXPECT_EQ(Text(waits[1], 17, 51, 3), "\x16\x16 ");  // a key that is no item: the block again
    EXPECT_EQ(Attr(waits[1], 17, 52), pc::MakeAttr(31, 1));
    // Column 16 is left + 3, and 5 cells cover a three-letter item with the blank on each side, so
    // the old highlight must be removed over its full width.
    EXPECT_TRUE(AttrRun(waits[2], 11, 16, 5, 31));                  // item 1 back in white on blue
    EXPECT_TRUE(AttrRun(waits[2], 13, 16, 5, pc::MakeAttr(0, 2)));  // item 2 highlighted
    // Read from the final screen: the accepted digit replaces the block that the refused key left
    // at column 52.
    EXPECT_EQ(Text(17, 52, 1), "2");
}

TEST_F(BoxMenu, ClockOnTheTopRow) {
    Keys("{Esc}");
    int choice = 1;
    velkor::BoxMenu(Menu(3), choice);
    const pc::TextScreen& s = waits[0];
    EXPECT_EQ(Text(s, 1, 1, 10), "12-21-2026");
    EXPECT_EQ(Text(s, 1, 36, 9), "VELKOR(R)");
    EXPECT_TRUE(AttrRun(s, 1, 36, 9, 29));
    EXPECT_EQ(Text(s, 1, 72, 8), "09:08:07");
}

}  // namespace
