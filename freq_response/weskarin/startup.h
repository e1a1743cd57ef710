// The program's start: the display adapter check and the reading of the
// filter data file, each ending in the chain back to the shell when the
// program cannot go on.
#pragma once

#include "freq_response/weskarin/state.h"

namespace velkor::weskarin {

// The adapter check: refuses (message and chain) or sets EgaGraphics.
void CheckDisplayAdapter(WeskarinState& s);

// Reads the file named in the block into the design, or tells why it
// cannot and chains back to the shell. The response starts empty.
void ReadFilterFile(WeskarinState& s);

}  // namespace velkor::weskarin
