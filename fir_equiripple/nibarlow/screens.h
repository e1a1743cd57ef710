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

// Answers to a typed point the entry and edit screens share.
inline constexpr const char* kInvalidEntry = "...invalid entry...";
inline constexpr const char* kOutOfBand = "...out of band...";
inline constexpr const char* kTooManyPoints = "...no room for more points in this band...";

// KEYBOARD INPUT: every band's points.
void EnterDmrPoints(NibarlowState& s);
// The magnitude prompt; false after Esc, else the linear magnitude in mag.
bool EnterDmrValue(NibarlowState& s, float& mag);
// " .................Frequency (Hz) " at the cursor, at column 5 in the linear unit.
void FrequencyPrompt(const NibarlowState& s);
// The "Magnitude Scale" box at (row, 31): sets the unit; false after Esc.
bool ChooseMagnitudeScale(NibarlowState& s, int row);
// REVIEW / EDIT: the points page by page, with CHANGE, DELETE and INSERT.
void ReviewEditDmrPoints(NibarlowState& s);
// SAVE TO DISK FILE.
void WriteDmrFile(NibarlowState& s);
// DISK FILE INPUT; false when the name prompt was left with Esc.
bool ReadDmrFile(NibarlowState& s);
// STATUS.
void ShowDesignStatus(NibarlowState& s);

// Text centred on row, the line ended only when the row is not 25.
void PrintCenteredRow(std::string_view text, int row);
// "Type Esc to Exit" on row 25; the cursor back at column 1 of its row.
void ShowEscHint();
// text centred on row 25 over the cleared row, the row painted in attribute.
void ShowBottomLine(std::string_view text, int attribute);
// text at column 1 of the cursor's row with the wait; the row blank again
// and the cursor at its start.
void ShowPromptLine(std::string_view text);
// The program's message box.
void ShowMessage(NibarlowState& s, std::string_view text, int row);

}  // namespace velkor::nibarlow
