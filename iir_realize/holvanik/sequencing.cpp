/*
 * Lets the user decide the order of the biquads, either by a ready-made rule or by typing a
 * position for each section. The typed numbers collect in a copy that is carried through all pages
 * and handed to ApplyDesiredPositions in one piece, so Esc on any page leaves the cascade as it
 * was. Rows are listed by section number and the number typed beside each is the position it
 * should take.
 */
#include "iir_realize/holvanik/sequencing.h"

#include <algorithm>

#include "iir_realize/section_sequence.h"
#include "lib/dialogs.h"
#include "lib/field_editor.h"
#include "lib/wait_line.h"
#include "platform/keys.h"
#include "platform/number_format.h"
#include "platform/number_parse.h"
#include "platform/numbers.h"
#include "platform/screen.h"

namespace velkor::holvanik {
namespace {

constexpr const char* kRowMask = "         ##.#######   #.#######        ##    ..... ";
constexpr int kPageRows = 15;

enum class PageEnd { Done, Esc };

// Prints the rows of a page from row `top`; returns the entry column.
int DisplayPass(const SectionCascade& c, const std::vector<int16_t>& desired, int first, int last,
                int top) {
    int end = 1;
    for (int i = first; i <= last; ++i) {
        const int row = top + i - first;
        const auto k = static_cast<std::size_t>(i);
        pc::Locate(row, 1);
        pc::PrintItem(SequenceRowText(c.B[k], c.C[k], desired[k]));
        const int col = pc::Pos();
        end = std::max(end, col);
        // Blanks the rest of the row, so that text typed there in an earlier pass disappears. With
        // 80 columns and the cursor at column 53 this fills 28 cells, 53 to 80.
        if (col <= pc::kCols) FillCellRun(row, col, pc::kCols + 1 - col, ' ', pc::CurrentAttr());
    }
    // The widest row sets one entry column for the whole page, two past its cursor position: 52
    // gives 54.
    return end + 2;
}

PageEnd EditPage(const SectionCascade& c, std::vector<int16_t>& desired, int first, int last) {
    const int top = pc::CsrLin();
    std::string help = " Type new values. ";
    // In code page 437, characters 25 and 24 are the down and up arrows.
    help += static_cast<char>(25);
    help += " or ENTER for no change. ESC to exit. ";
    help += static_cast<char>(24);
    help += " to redo parameters.";
    ClearWindow(25, 1, 25, 80, 31);
    StoreCharRun(25, 1, help, 31);
    PaintAttribute(25, 1, 25, 80, 78);
    // The up arrow starts the page again from its first row. Numbers entered before it are already
    // in the copy, so the redraw shows them and ENTER keeps them.
    for (;;) {
        const int column = DisplayPass(c, desired, first, last, top);
        bool redo = false;
        for (int i = first; i <= last && !redo; ++i) {
            pc::Locate(top + i - first, column);
            std::string text;
            int length = 2, key = 0;
            EditField(length, text, 0, key);
            if (key == pc::kKeyEsc) return PageEnd::Esc;
            if (key == pc::kKeyUp) {
                redo = true;
            } else if (!text.empty()) {
                // Nothing is checked here, not even the range, because a single number cannot show
                // whether the sequence is complete. The whole list is judged once all pages are
                // done.
                desired[static_cast<std::size_t>(i)] = pc::CInt(pc::Val(text));
            }
        }
        if (redo) continue;
        pc::Locate(top, 1);
        DisplayPass(c, desired, first, last, top);
        return PageEnd::Done;
    }
}

void DrawTableHead() {
    pc::ViewPrintAll();
    pc::Color(14, 1);
    pc::Cls();
    pc::Locate(1, 24);
    pc::PrintItem("SEQUENCING OF BIQUAD SECTIONS");
    // The literal is split after \xFA because a hex escape takes in every hex digit that follows,
    // and the e of "exp" and the c of "cos" are hex digits. As an example of the formula, r = 0.9
    // at 60 degrees gives B = -0.9 and C = 0.81.
    pc::Locate(3, 10);
    // Code page 437: 250 the middle dot, 241 plus-minus, 233 theta.
    pc::PrintItem("[ For complex poles at r\xFA" "exp(\xF1j\xE9): B = -2\xFAr\xFA" "cos(\xE9), C = r^2 ]");
    pc::Color(15, 1);
    pc::Locate(5, 38);
    pc::PrintItem("Current");
    pc::Locate(5, 52);
    pc::PrintItem("Desired");
    pc::Locate(6, 15);
    pc::PrintItem("B");
    pc::Locate(6, 27);
    pc::PrintItem("C");
    pc::Locate(6, 38);
    pc::PrintItem("Biquad #");
    pc::Locate(6, 52);
    pc::PrintItem("Biquad #");
    // Keeps the heading outside the scrolling area, so the Cls before each page clears only the
    // rows below it.
    pc::ViewPrint(8, 25);
}

}  // namespace

std::string SequenceRowText(float b, float c, int desired) {
    return pc::UsingText(kRowMask, {b, c, desired});
}

// Section numbers start at 1 and both ends are included: 32 biquads give {1,15}, {16,30} and
// {31,32}. With no biquads the list is empty.
std::vector<std::pair<int, int>> SequencePages(int biquadCount) {
    std::vector<std::pair<int, int>> pages;
    for (int first = 1; first <= biquadCount; first += kPageRows)
        pages.emplace_back(first, std::min(first + kPageRows - 1, biquadCount));
    return pages;
}

bool SequencingDialog(HolvanikState& s) {
    SectionCascade& c = s.cascade;
    std::vector<int16_t> desired = c.DesiredPosition;  // edited apart: Esc leaves the order
    for (;;) {
        DrawTableHead();
        for (const auto& [first, last] : SequencePages(c.BiquadCount)) {
            pc::Cls();
            if (EditPage(c, desired, first, last) == PageEnd::Esc) {
                pc::ViewPrintAll();
                return false;
            }
        }
        // A rejected list sends the user back to the first page with the typed numbers still in
        // place, so only the wrong ones need changing.
        if (ApplyDesiredPositions(c, desired)) break;
        MessageBox("...Incorrect Input...", s.save, {.row = 15, .form = MessageBoxForm::ShiftedLeft});
        pc::ViewPrintAll();
    }
    pc::Locate(24, 1);
    int key = 0;
    WaitForKeyOnLine(key, s.save);
    pc::ViewPrintAll();
    return true;
}

bool ChooseSequenceScreen(HolvanikState& s) {
    ResetSequence(s.cascade);
    const std::string items[] = {"CHOOSE SEQUENCE FOR BIQUAD SECTIONS",
                                 "Largest magnitude poles first", "Smallest magnitude poles first",
                                 "User-specified sequence"};
    pc::Locate(10, 22);
    switch (ChoiceBox(items, s.save, {.allowEsc = true})) {
        case 1:
            // Nothing is reordered here, so the label holds only as long as the sections are made
            // with the largest pole radius first.
            return true;
        case 2:
            ChooseSequence(s.cascade, SequenceChoice::SmallestPolesFirst);
            return true;
        case 3:
            return SequencingDialog(s);
        default:
            return false;
    }
}

}  // namespace velkor::holvanik
