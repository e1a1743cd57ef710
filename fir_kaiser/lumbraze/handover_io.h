// The only place LUMBRAZE reads or writes the hand-over block: the start,
// the naming of a stored design, and one chain per way of leaving.
#pragma once

#include <string>

#include "fir_kaiser/lumbraze/state.h"

namespace velkor::lumbraze {

// Starts the program on the block the shell left; the design code is "KSR".
void StartLumbraze(LumbrazeState& s);

// Names the file of the design through the file index in the data path,
// with FilterOrder := N. 0 with name set; 27 after Esc, an invalid name or
// NO to replacing a file; -1 when the index could not record the name (the
// reason is printed at the cursor).
int NameDesignFile(LumbrazeState& s, std::string& name);
// LatestDesignFile := name, once its file is written.
void RecordStoredDesign(LumbrazeState& s, const std::string& name);
// The data path and the latest design file, for the screens that show them.
const std::string& LatestDesignFile(const LumbrazeState& s);

// Esc on the first screen or the stored-design screen: back to the shell.
[[noreturn]] void ChainToShell(LumbrazeState& s);
// COMPUTE & PLOT: the frequency-response program on the file just written.
[[noreturn]] void ChainToFrequencyResponse(LumbrazeState& s);

}  // namespace velkor::lumbraze
