// What the shell does with the hand-over block at every start, fresh or
// returning, before anything is shown.
#pragma once

#include "suite/handover.h"

namespace velkor {

// The last referenced file falls back to the latest design file, then to
// the data file of the last chain (not "CON:", the keyboard).
void ApplyShellStartFixups(HandOver& b);

}  // namespace velkor
