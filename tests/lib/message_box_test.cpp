// The message box in its forms, the wait-for-key prompt and the wait line.
#include <string>

#include "lib/dialogs.h"
#include "lib/wait_line.h"
#include "screen_fixture.h"

namespace {

using velkor_test::ScreenTest;
class MessageBox : public ScreenTest {};

// The prompts set the smallest box widths: this one has 29 characters and the longer one 29 + 18 =
// 47. It must stay defined before kEscPrompt, which is built from it at start-up.
const std::string kPrompt = "...strike a key when ready...";
const std::string kEscPrompt = kPrompt + "(Esc to cancel)...";

// The width is the longer of text and prompt, cut at 78. Standard centres on 41 and the other
// forms on 40, rounding half to even: a width of 47 gives 41 - 23.5 = 17.5, so 18, or 16.5, so 16.
TEST_F(MessageBox, GeometryAndColoursOfEachForm) {
    using F = velkor::MessageBoxForm;
    // keyIn is the value passed in through the key argument: non-zero asks for the prompt with the
    // Esc hint. The same variable then returns the key struck, so callers must set it again before
    // each call.
    struct Case {
        F form;
        std::string text;
        int keyIn;
        int left;
        int width;
        int boxAttr;
    } cases[] = {
        {F::Standard, "HELLO", 0, 26, 29, 78},   // round(41 - 14.5) = 26 (half to even)
        {F::Standard, "HELLO", -1, 18, 47, 78},  // the Esc hint widens the box to the prompt
        {F::Standard, std::string(40, 'T'), 0, 21, 40, 78},
        {F::Standard, std::string(100, 'L'), 0, 2, 78, 78},  // cut at 78
        {F::ShiftedLeft, "HELLO", 0, 26, 29, 78},            // round(25.5) = 26
        {F::ShiftedLeft, "HELLO", -1, 16, 47, 78},           // round(16.5) = 16
        {F::ShiftedLeft, std::string(100, 'L'), 0, 1, 78, 78},
        {F::Magenta, "HELLO", -1, 16, 47, 94},
        {F::Shell, "HELLO", 0, 26, 29, 78},
        {F::Shell, std::string(60, 'S'), -1, 10, 60, 78},
    };
    for (const auto& c : cases) {
        SetUp();
        Scribble();
        const pc::TextScreen before = pc::Screen();
        // One queued key allows exactly one wait, and waits[0] holds the screen as it stood then,
        // with the box still up.
        Keys("a");
        int key = c.keyIn;
        velkor::ScreenSaveBuffer save{};
        velkor::MessageBox(c.text, 12, key, save, c.form);
        ASSERT_EQ(waits.size(), 1u);
        const pc::TextScreen& s = waits[0];
        const std::string prompt = c.keyIn ? kEscPrompt : kPrompt;
        const std::string shown = c.text.substr(0, 78);
        SCOPED_TRACE(static_cast<int>(c.form));
        SCOPED_TRACE(c.text);
        // Row 12: the text in 14 on 4, then the box's own attribute; row 13: the prompt blinking.
        EXPECT_EQ(Text(s, 12, c.left, static_cast<int>(shown.size())), shown);
        EXPECT_TRUE(AttrRun(s, 12, c.left, static_cast<int>(shown.size()), pc::MakeAttr(14, 4)));
        EXPECT_EQ(Text(s, 13, c.left, static_cast<int>(prompt.size())), prompt);
        EXPECT_TRUE(AttrRun(s, 13, c.left, static_cast<int>(prompt.size()), pc::MakeAttr(27, 4)));
        const int right = c.left + c.width - 1;
        // The cells right of the text and prompt tell the forms apart. Shell pads each row in that
        // row's own colours, so its padding beside the prompt has the prompt's attribute, while
        // the other forms leave the box colour there.
        for (int col = c.left; col <= right; ++col) {
            const bool textCell = col < c.left + static_cast<int>(shown.size());
            const bool promptCell = col < c.left + static_cast<int>(prompt.size());
            const bool padded = c.form == velkor::MessageBoxForm::Shell;
            if (!textCell) {
                EXPECT_EQ(Attr(s, 12, col), padded ? pc::MakeAttr(14, 4) : c.boxAttr) << col;
                EXPECT_EQ(Text(s, 12, col, 1), " ");
            }
            if (!promptCell) {
                EXPECT_EQ(Attr(s, 13, col), padded ? pc::MakeAttr(27, 4) : c.boxAttr) << col;
            }
        }
        // Nothing outside the box is touched.
        if (c.left > 1) {
            // Cell indexes are (row - 1) * 80 + (column - 1), so this is row 12, column left - 1.
            // The guard skips boxes that start in column 1, which have no left neighbour.
            EXPECT_EQ(s.cells[11 * 80 + c.left - 2], before.cells[11 * 80 + c.left - 2]);
        }
        if (right < 80) {
            EXPECT_EQ(s.cells[12 * 80 + right], before.cells[12 * 80 + right]);
        }
        EXPECT_EQ(pc::Screen().cells, before.cells);  // put back afterwards
        EXPECT_EQ(key, 'a');
        EXPECT_EQ(pc::CurrentAttr(), 31);
    }
}

// Keys without a character code, such as Down and F1, come back as 0 here, so a caller cannot tell
// them apart.
TEST_F(MessageBox, KeyOutIsTheCharacterCode) {
    struct Case {
        const char* keys;
        int want;
    } cases[] = {{"{Esc}", 27}, {"{Enter}", 13}, {"{Down}", 0}, {"{F1}", 0}, {"Z", 'Z'}};
    for (const auto& c : cases) {
        Keys(c.keys);
        // No case expects -1, so a call that failed to set the key would be caught.
        int key = -1;
        velkor::ScreenSaveBuffer save{};
        velkor::MessageBox("NOTE", 5, key, save);
        EXPECT_EQ(key, c.want) << c.keys;
    }
}

// With the text on row 25 there is no row left for the prompt. The text must still stand on row
// 25, and the whole screen must come back unchanged, which a scroll would spoil.
TEST_F(MessageBox, BottomRowStaysOnTheScreen) {
    Scribble();
    const pc::TextScreen before = pc::Screen();
    Keys("x");
    int key = 0;
    velkor::ScreenSaveBuffer save{};
    velkor::MessageBox("LAST ROW", 25, key, save);
    ASSERT_EQ(waits.size(), 1u);
    EXPECT_EQ(Text(waits[0], 25, 26, 8), "LAST ROW");
    EXPECT_EQ(pc::Screen().cells, before.cells);
}

// Unlike the message box, this returns the full key code, so Down arrives as kKeyDown and not as
// 0. The prompt stays on the screen, and only EndsLine moves the cursor on to the next row.
TEST_F(MessageBox, WaitForKeyPromptAtTheCursor) {
    using F = velkor::WaitForKeyForm;
    struct Case {
        F form;
        std::string prompt;
        int rowAfter;
    } cases[] = {
        {F::Standard, kPrompt, 7},
        {F::EndsLine, kPrompt, 8},
        {F::NoDots, "strike a key when ready", 7},
    };
    for (const auto& c : cases) {
        SetUp();
        pc::Locate(7, 3);
        Keys("{Down}");
        EXPECT_EQ(velkor::WaitForKey(c.form), pc::kKeyDown);
        ASSERT_EQ(waits.size(), 1u);
        EXPECT_EQ(Text(waits[0], 7, 3, static_cast<int>(c.prompt.size())), c.prompt);
        EXPECT_TRUE(
            AttrRun(waits[0], 7, 3, static_cast<int>(c.prompt.size()), pc::MakeAttr(16, 2)));
        EXPECT_EQ(pc::CsrLin(), c.rowAfter);
        EXPECT_EQ(pc::CurrentAttr(), 31);
    }
}

// The prompt starts in column 2 wherever the cursor was: it begins at column 40 here. Afterwards
// the row's cells are put back, but the cursor goes to column 1 of the same row and not back to
// 40.
TEST_F(MessageBox, WaitLineRestoresItsRow) {
    struct Case {
        const char* keys;
        int want;
    } cases[] = {{"{Esc}", 27}, {"q", 'q'}, {"{PgDn}", 0}};
    for (const auto& c : cases) {
        SetUp();
        Scribble();
        const pc::TextScreen before = pc::Screen();
        pc::Locate(9, 40);
        Keys(c.keys);
        int key = -1;
        velkor::ScreenSaveBuffer save{};
        velkor::WaitForKeyOnLine(key, save);
        EXPECT_EQ(key, c.want);
        ASSERT_EQ(waits.size(), 1u);
        EXPECT_EQ(Text(waits[0], 9, 2, 23), "strike a key when ready");
        EXPECT_TRUE(AttrRun(waits[0], 9, 2, 23, pc::MakeAttr(16, 2)));
        // Index 8 * 80 is row 9, column 1, the cell just left of the prompt.
        EXPECT_EQ(waits[0].cells[8 * 80], before.cells[8 * 80]);  // column 1 untouched
        EXPECT_EQ(pc::Screen().cells, before.cells);
        EXPECT_EQ(pc::CsrLin(), 9);
        EXPECT_EQ(pc::Pos(), 1);
        EXPECT_EQ(pc::CurrentAttr(), 31);
    }
}

}  // namespace
