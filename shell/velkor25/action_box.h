// The action box of the Coefficients column: chain to the code-generation
// program, a command prompt, or a named program run with a file name.
#pragma once

#include "shell/velkor25/state.h"

namespace velkor::velkor25 {

inline constexpr int kActionChain = 1;
inline constexpr int kActionShelled = 2;
inline constexpr int kActionCancelled = 27;

int SelectAction(ShellState& s);

}  // namespace velkor::velkor25
