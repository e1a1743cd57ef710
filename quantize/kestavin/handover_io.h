// The only code that reads or writes the hand-over block.
#pragma once

#include <cstdint>

#include "quantize/kestavin/state.h"

namespace velkor::kestavin {

// Takes DataFileName and PrinterType from the block.
void ReadHandOver(KestavinState& s);
// The IIR order read from the file replaces FilterOrder.
void RecordFilterOrder(KestavinState& s, int16_t order);
// The way out, always to the shell.
[[noreturn]] void ReturnToShell(KestavinState& s);

}  // namespace velkor::kestavin
