// The only place the program reads or writes the hand-over block.
#pragma once

#include "freq_response/weskarin/state.h"

namespace velkor::weskarin {

// Takes the data file name, the data path and the printer type from the block.
void ReadHandOver(WeskarinState& s);

// Back to the shell before a design was loaded (unsupported adapter,
// unusable file): the block goes on as it came.
[[noreturn]] void ReturnWithoutDesign(WeskarinState& s);

// Back to the shell after the main menu: the IIR order read from the file
// and the file's zero-order-hold flag go with the block.
[[noreturn]] void ReturnToShell(WeskarinState& s);

}  // namespace velkor::weskarin
