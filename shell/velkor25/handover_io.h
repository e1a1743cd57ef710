// The shell's side of the hand-over block: the block read at start, the
// fix-ups of every display start, and the one chain occasion, a menu item
// that starts a program.
#pragma once

#include <string>

#include "shell/velkor25/state.h"

namespace velkor::velkor25 {

// Starts the machine and reads the block the previous program left.
void ReadHandOver(ShellState& s);
// The fix-ups of the block that every display start applies.
void FixUpHandOver(ShellState& s);
// A fresh start: the block carries no data path.
bool FreshStart(const ShellState& s);

// Menu item `code` at (row, column) chains to the program the menu table
// names: the action code; for an item that takes no file the design code
// of its Design row, else ""; the band type cleared; the data file recorded
// as the last referenced one (not the keyboard). Back here, the menu shown
// again, when the program cannot start (the user has been told why).
void ChainToMenuItem(ShellState& s, const std::string& code, bool takesFile, int row, int column);

}  // namespace velkor::velkor25
