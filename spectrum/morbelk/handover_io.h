// The only place the program reads or writes the hand-over block.
#pragma once

#include <string>

#include "spectrum/morbelk/state.h"

namespace velkor::morbelk {

// Takes the data file name, the action code, the data path and the printer type.
void ReadHandOver(MorbelkState& s);

// What a filter data file tells the next program: its order (line 3), and
// the excitation file of the forced response whose samples were read.
void RecordFilterOrder(MorbelkState& s, int order);
void RecordExcitationFile(MorbelkState& s, const std::string& name);

// Back to the shell: Esc in the main menu, an unsupported adapter, a file
// without usable data. What the program learnt of the file (the filter order,
// a forced response's excitation file) is already in the block.
[[noreturn]] void ReturnToShell(MorbelkState& s);

}  // namespace velkor::morbelk
