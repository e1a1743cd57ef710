// Small drawing pieces every screen of the program uses: text at a place and
// in a colour, the program's choice boxes and message boxes, and the texts
// that several screens show alike.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "freq_response/weskarin/state.h"
#include "lib/dialogs.h"

namespace velkor::weskarin {

void PutAt(int row, int col, std::string_view text);
void PutColoured(std::string_view text, int fg, int bg);

struct BoxOptions {
    bool allowEsc = true;  // false: Esc is ignored
    ChoiceBoxClose close = ChoiceBoxClose::Restore;
    bool skipBlanks = false;  // items of three blanks are passed over
};

// A choice box of the program (red, items centred) with its top-left corner
// at row, col; items[0] is the title. Returns the item chosen, 0 after Esc.
int Choose(WeskarinState& s, const std::vector<std::string>& items, int row, int col, int opensOn,
           BoxOptions options = {});

// A message box without the Esc hint; waits for its key.
void ShowMessage(WeskarinState& s, std::string_view text, int row);

// "...computing..." blinking yellow on red at row 25, column 1.
void ShowComputing();

// " floating point" for 24, else the wordlength's print form and
// " bits plus sign" (the program's coefficient texts).
std::string WordlengthText(int16_t wordlength);

// The print form of a whole number (" 12 ", "-3 ").
std::string IntPrintForm(int value);

}  // namespace velkor::weskarin
