// Start-up and the quantizer's menu loop.
#pragma once

#include "quantize/kestavin/state.h"

namespace velkor::kestavin {

// Reads the design named in the block; a file that cannot be used ends with
// its message, the wait line and the return to the shell.
void StartUp(KestavinState& s);

// The menu until Esc, which returns to the shell.
[[noreturn]] void MainLoop(KestavinState& s);

// SELECT OUTPUT DEVICE at (row, column), then channel 1 opened on the
// screen or the printer. False when the user went back to the menu.
bool OpenListingDevice(KestavinState& s, int row, int column);

// STORE: the quantized block appended to the data file, or a message box
// with the reason and the file unchanged.
void StoreCoefficients(KestavinState& s);

}  // namespace velkor::kestavin
