// What the shell does with the hand-over block at every start, fresh or
// returning, before anything is shown.
#pragma once

#include "suite/handover.h"

namespace velkor {

// The last referenced file falls back to the latest design file, then to
// the data file of the last chain (not "CON:", the keyboard).
void ApplyShellStartFixups(HandOver& b);

// A fresh start from DOS (no data path yet) runs the set-up; a return from
// another program goes straight to the menu.
inline bool NeedsSetUp(const HandOver& b) { return b.DataPath.empty(); }

// The menu column to open (1-6 ...): the one used last, or 1 when none was.
inline int MenuColumnToOpen(const HandOver& b) { return b.LastMenuColumn == 0 ? 1 : b.LastMenuColumn; }

}  // namespace velkor
