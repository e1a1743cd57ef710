// The main screen, the exit question, the SPECIFY menu and PROCEED.
#include <string>

#include "fir_equiripple/nibarlow/handover_io.h"
#include "fir_equiripple/nibarlow/screens.h"
#include "lib/banner_line.h"
#include "lib/dialogs.h"
#include "lib/lowlevel.h"
#include "lib/number_text.h"
#include "lib/print_centered.h"
#include "platform/number_format.h"
#include "platform/screen.h"

namespace velkor::nibarlow {

namespace {

// A two-line notice in a grey panel and a NO/YES question under it; true for YES.
bool NoticeQuestion(NibarlowState& s, int top, const char* line1, int col1, const char* line2,
                    int col2, const char* title, int questionRow, int first) {
    ClearWindow(top, 6, top + 3, 75, 126);
    pc::Color(14, 7);
    pc::Locate(top + 1, col1);
    pc::PrintItem(line1);
    pc::Locate(top + 2, col2);
    pc::PrintItem(line2);
    pc::Color(15, 1);
    pc::Locate(questionRow, 33);
    const std::string items[] = {title, "NO", "YES"};
    // The title is item 0, so NO is 1 and YES is 2. The argument first uses the same numbers: 1
    // opens the box on NO, 2 on YES.
    return ChoiceBox(items, s.save,
                     {.centre = true, .close = ChoiceBoxClose::Restore, .background = 7,
                      .choice = first}) == 2;
}

}  // namespace

void PrintCenteredRow(std::string_view text, int row) {
    PrintCentered(text, row, {.endLineOnRow25 = false});
}

void ShowMessage(NibarlowState& s, std::string_view text, int row) {
    MessageBox(text, s.save, {.row = row, .form = MessageBoxForm::ShiftedLeft});
}

void DesiredMagnitudeMain(NibarlowState& s) {
    const SpecExtension& spec = s.block.spec;
    // The chains do not return, so a new round means that Proceed or SpecifyMenu came back or that
    // the exit question was answered NO. The choice box stays on the screen when it closes, which
    // is why each round clears and redraws everything.
    for (;;) {
        pc::Color(14, 1);
        pc::Cls();
        PrintCenteredRow("DESIGNING " + spec.BandTypeName + " EQUIRIPPLE FIR FILTER OF LENGTH" +
                             pc::NumberText(static_cast<float>(spec.FirLength)),
                         2);
        PrintCenteredRow("Sampling Frequency (Hz) = " + NumberToText(spec.SamplingFrequency, -1), 4);
        pc::Color(15, 1);
        ShowBannerLine(kSuiteBanner, BannerForm::Painted);
        pc::Locate(9, 20);
        const std::string items[] = {"SELECT NEXT ACTION", "   ", "PROCEED - with current design",
                                     "   ", "SPECIFY - arbitrary magnitude response", "   ",
                                     " MODIFY - filter specifications."};
        // Blank items are numbered too: with the title as 0, PROCEED is 2, SPECIFY is 4 and MODIFY
        // is 6. Esc gives 0. A new item must keep this spacing or the tests below must change with
        // it.
        const int choice = ChoiceBox(items, s.save,
                                     {.skipBlanks = true, .allowEsc = true,
                                      .close = ChoiceBoxClose::Leave, .background = 4, .choice = 1});
        if (choice == 2) {
            Proceed(s);
        } else if (choice == 4) {
            SpecifyMenu(s);
        } else if (choice == 0) {
            // Esc asks before it leaves, and the question opens on NO. After NO the loop simply
            // shows the main screen again with the state untouched.
            if (NoticeQuestion(s, 10,
                               "The filter specifications and coefficients have NOT been saved", 9,
                               "to a filter data file (FDF).  If you exit now the design is aborted.",
                               7, "EXIT NOW ?", 15, 1))
                ChainToShell(s);
        } else {
            ChainToSpecification(s);
        }
    }
}

void Proceed(NibarlowState& s) {
    // The grid is built anew on each PROCEED, so points edited after an earlier Esc at the
    // question below are taken in, and a compensation is not applied on top of an older one.
    const GridResult grid = BuildGrid(s);
    if (grid.status == GridStatus::BadInput) {
        // The exchange reports a grid of too few points; nothing else goes on.
        ShowMessage(s, grid.message, 13);
        return;
    }
    pc::Locate(13, 23);
    const std::string items[] = {"Compensate for ZOH distortion ?", "NO", "YES"};
    const int answer = ChoiceBox(items, s.save,
                                 {.centre = true, .allowEsc = true, .close = ChoiceBoxClose::Restore,
                                  .background = 0, .choice = 1});
    // Esc clears the compensation flag and goes back to the main screen without chaining. It
    // differs from NO, which clears the flag too but goes on to the exchange.
    if (answer == 0) {
        SetZeroOrderHold(s, false);
        return;
    }
    SetZeroOrderHold(s, answer == 2);
    // Must stay last: control does not come back, so the grid and the flag have to be settled in
    // the block by now.
    ChainToExchange(s);
}

void SpecifyMenu(NibarlowState& s) {
    // Every screen called from here returns to this loop, which draws the menu afresh. Only
    // PROCEED and Esc leave it.
    for (;;) {
        pc::Color(14, 1);
        pc::Cls();
        PrintCenteredRow("SPECIFICATION OF ARBITRARY MAGNITUDE RESPONSE", 2);
        pc::Color(15, 1);
        ShowBannerLine(kSuiteBanner, BannerForm::Painted);
        pc::Locate(8, 8);
        const std::string items[] = {
            "SELECT NEXT ACTION", "   ",
            "   KEYBOARD INPUT - of desired magnitude response values", "   ",
            "  DISK FILE INPUT - of desired magnitude response values", "   ",
            "    REVIEW / EDIT - current magnitude response values", "   ",
            "SAVE TO DISK FILE - current magnitude response values", "   ",
            "           STATUS - filter & magnitude response specifications", "   ",
            "          PROCEED - with current design"};
        // As on the main screen, blanks count, so the actions are the even numbers 2 to 12. The
        // box opens on REVIEW / EDIT (6) when points exist and on KEYBOARD INPUT (2) when there
        // are none.
        const int choice = ChoiceBox(items, s.save,
                                     {.skipBlanks = true, .allowEsc = true,
                                      .close = ChoiceBoxClose::Leave, .background = 4,
                                      .choice = s.total != 0 ? 6 : 2});
        if (choice == 2 || choice == 4) {
            // Both inputs replace the current points, so the user must agree first. An empty table
            // has nothing to lose and goes straight to the input.
            if (s.total != 0) {
                // Its answer is the one the file questions open on next.
                const bool go = NoticeQuestion(
                    s, 13, "There already exists a set of desired magnitude response values.", 8,
                    "If you continue those values will be lost.", 19, "CONTINUE ?", 18, 1);
                s.sharedAnswer = go ? 2 : 1;
                // NO goes back to the menu before either input routine has touched the points.
                if (!go) continue;
            }
            // The result of ReadDmrFile is not needed here: the menu follows in either case and
            // picks its opening choice from the current total.
            if (choice == 2) EnterDmrPoints(s);
            else ReadDmrFile(s);
            continue;
        }
        if (choice == 8) {
            WriteDmrFile(s);
            continue;
        }
        if (choice == 6) {
            ReviewEditDmrPoints(s);
            continue;
        }
        if (choice == 10) {
            ShowDesignStatus(s);
            continue;
        }
        // PROCEED and Esc.
        if (s.unsaved != 0 &&
            NoticeQuestion(s, 13, "Changes have been made to the desired magnitude response values.",
                           8, "You should save the values to a disk file or they will be lost.", 9,
                           "SAVE TO A FILE ?", 18, 2))
            WriteDmrFile(s);
        // Returns to the main screen, not to the exchange: the grid is built only when PROCEED is
        // chosen there. NO to the save question also ends here and leaves the unsaved flag as it
        // is, so the question can come up again the next time this menu is left.
        return;
    }
}

}  // namespace velkor::nibarlow
