// The shell's main loop: status line, menu, and the action of the chosen item.
#pragma once

#include "shell/velkor25/state.h"

namespace velkor::velkor25 {

// Runs until the shell chains away or ends; returns after a shell-out, when
// the display starts again from the title screen.
void MainLoop(ShellState& s);

// The name of the help file of a help item code.
const char* HelpFileOf(const std::string& code);

}  // namespace velkor::velkor25
