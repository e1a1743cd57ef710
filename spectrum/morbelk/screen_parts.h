// Small drawing pieces every screen of the program uses: text at a place,
// the program's choice boxes (red) and message boxes (shifted left), edit
// fields at a place, and the file-writing questions.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lib/dialogs.h"
#include "lib/field_editor.h"
#include "spectrum/morbelk/state.h"

namespace velkor::morbelk {

void PutAt(int row, int col, std::string_view text);
// The text in a colour, then back to colour 15 on 1.
void PutColoured(int row, int col, std::string_view text, int fg, int bg = 1);

struct BoxOptions {
    bool allowEsc = true;
    ChoiceBoxClose close = ChoiceBoxClose::Restore;
};

// A choice box of the program (red, items centred) with its top-left corner
// at row, col; items[0] is the title. Returns the item chosen, 0 after Esc.
int Choose(MorbelkState& s, const std::vector<std::string>& items, int row, int col, int opensOn,
           BoxOptions options = {});

// "NO", "YES" under a title: 2 for YES.
int AskYesNo(MorbelkState& s, const std::string& title, int row, int col, int opensOn,
             BoxOptions options = {});

// A message box without the Esc hint; waits for its key.
void ShowMessage(MorbelkState& s, std::string_view text, int row);

// The field editor at row, col.
EditFieldResult EditAt(int row, int col, std::string_view text, int length, bool verticalKeysEnd = false);

// The name a user typed for a new file in the data directory: refused with a
// message when it is no DOS name; an existing file is replaced only after
// "File NAME exists...replace it ?" is answered YES. False: write nothing.
bool NewFileNameAccepted(MorbelkState& s, const std::string& fullName, const std::string& typed,
                         bool askBeforeReplacing);

// Writes a file whole (an old one of that name replaced only once the new one
// is complete); a failure is reported with its DOS error text.
bool WriteWholeFile(MorbelkState& s, const std::string& fullName, const std::string& text);

// The print form of a whole number (" 12 ") and of a value (" 1.5 ").
std::string Num(int value);
std::string Num(float value);

}  // namespace velkor::morbelk
