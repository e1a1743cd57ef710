// The only reading and writing of the hand-over block: the prototype taken
// over at start, and each way out of the program with the fields it sets.
#pragma once

#include <string>

#include "iir_realize/holvanik/state.h"

namespace velkor::holvanik {

// Checks the block that the prototype design program left and makes the
// section cascade from it; on success BandTypeName is set. The reason when
// the block cannot be realized (the block is then unchanged).
Status TakeOverPrototype(HolvanikState& s);

// A block that cannot be realized: its reason, then the shell.
[[noreturn]] void RefuseBlock(HolvanikState& s, const std::string& reason);

// Items 5 and 6: the stored design to the frequency response or the quantizer.
[[noreturn]] void ChainToFrequencyResponse(HolvanikState& s);
[[noreturn]] void ChainToQuantizer(HolvanikState& s);
// MODIFY: back to the prototype design with the block as this run left it.
[[noreturn]] void ChainToPrototypeDesign(HolvanikState& s);
// Leaving the program.
[[noreturn]] void ChainToShell(HolvanikState& s);

// After a file was written: its name, and the edges every IIR file carries
// in FP1 and FA1.
void RecordStoredFile(HolvanikState& s, const std::string& fileName);

}  // namespace velkor::holvanik
