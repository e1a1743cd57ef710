// The shell's seven-column pull-down main menu.
#pragma once

#include "lib/lowlevel.h"

namespace velkor::velkor25 {

// Row 1: the column heads on yellow-on-magenta; the cursor stays where it was, hidden.
void DrawMenuBar();

// The pull-down dialogue. column is 0-6 in and out; row (1-8) in is the row to
// highlight first and out the chosen row, 0 when the user left with Esc.
void PullDownMenu(int& column, int& row, ScreenSaveBuffer& save);

// DrawMenuBar, then PullDownMenu.
void MainMenu(int& column, int& row, ScreenSaveBuffer& save);

}  // namespace velkor::velkor25
