// The only place the program reads or writes the hand-over block's core
// fields; the time-response extension is the program's own working state.
#pragma once

#include "time_response/galunder/state.h"

namespace velkor::galunder {

// The filter order (IIR) or length (FIR) read from the file's head.
void StoreFilterOrder(GalunderState& s, int order);

// Waits for a key (the line then ends), closes all files and chains back to
// the shell.
[[noreturn]] void ReturnToShell(GalunderState& s);

// Back to the shell at once, as the exit question's YES does.
[[noreturn]] void ChainToShell(GalunderState& s);

}  // namespace velkor::galunder
