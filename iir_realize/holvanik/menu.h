// The main menu of the realization program and what each item does.
#pragma once

#include <array>
#include <string>

#include "iir_realize/holvanik/state.h"

namespace velkor::holvanik {

// The title and the eight items (screen-free).
std::array<std::string, 9> MenuItems(int approximationIndex);

// The item highlighted when the menu opens: 1 until a file was stored, then
// the item chosen last, advanced from 1 or 2 to 3, 3 to 4 and 4 to 5.
int DefaultMenuItem(bool designStored, int lastChoice);

// The menu until the program chains away.
[[noreturn]] void MainLoop(HolvanikState& s);

}  // namespace velkor::holvanik
