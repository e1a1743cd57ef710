// The start and the end of every program of the suite: the machine, the
// hand-over block, and the chain to the next program.
#pragma once

#include <string_view>

#include "suite/handover.h"

namespace velkor {

// Starts the machine for the named program and reads the hand-over block
// the previous program left. A fresh start gives the empty block; a block
// that cannot be read is reported on the screen and replaced by the empty one.
void StartSuiteProgram(std::string_view programName, HandOver& block);

// Chains to the named program with the block. Back here only when it cannot
// start, once the user has been told why (the program is not there, or the
// session could not be written): the shell goes on with its menu.
void TryChainTo(std::string_view programName, HandOver& block);

// Chains to the named program with the block. When it cannot start, the
// user is told and the shell starts instead; when not even the shell can
// start, the suite ends.
[[noreturn]] void ChainTo(std::string_view programName, HandOver& block);

}  // namespace velkor
