// Small drawing pieces every screen of the program uses: text at a place,
// the program's choice boxes (red) and message boxes (shifted left).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lib/dialogs.h"
#include "spectrum/morbelk/state.h"

namespace velkor::morbelk {

void PutAt(int row, int col, std::string_view text);

struct BoxOptions {
    bool allowEsc = true;
    ChoiceBoxClose close = ChoiceBoxClose::Restore;
};

// A choice box of the program (red, items centred) with its top-left corner
// at row, col; items[0] is the title. Returns the item chosen, 0 after Esc.
int Choose(MorbelkState& s, const std::vector<std::string>& items, int row, int col, int opensOn,
           BoxOptions options = {});

// A message box without the Esc hint; waits for its key.
void ShowMessage(MorbelkState& s, std::string_view text, int row);

}  // namespace velkor::morbelk
