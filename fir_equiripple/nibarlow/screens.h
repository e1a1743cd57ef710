// NIBARLOW's screens. The chains out of the program do not return.
#pragma once

#include <string_view>

#include "fir_equiripple/nibarlow/state.h"

namespace velkor::nibarlow {

// The main screen and its choices, until a chain.
[[noreturn]] void DesiredMagnitudeMain(NibarlowState& s);
// The SPECIFY menu and its screens, until PROCEED or Esc.
void SpecifyMenu(NibarlowState& s);
// PROCEED: the grid, the zero-order-hold question and the chain; returns
// after Esc at the question or a grid that cannot be built.
void Proceed(NibarlowState& s);

// KEYBOARD INPUT: every band's points.
void EnterDmrPoints(NibarlowState& s);
// The magnitude prompt; false after Esc, else the linear magnitude in mag.
bool EnterDmrValue(NibarlowState& s, float& mag);
// SAVE TO DISK FILE.
void WriteDmrFile(NibarlowState& s);
// STATUS.
void ShowDesignStatus(NibarlowState& s);

// Text centred on row, the line ended only when the row is not 25.
void PrintCenteredRow(std::string_view text, int row);
// "Type Esc to Exit" on row 25; the cursor back at column 1 of its row.
void ShowEscHint();
// text at column 1 of the cursor's row with the wait; the row blank again
// and the cursor at its start.
void ShowPromptLine(std::string_view text);
// The program's message box.
void ShowMessage(NibarlowState& s, std::string_view text, int row);

}  // namespace velkor::nibarlow
