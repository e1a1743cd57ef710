// The snapshot of every section's signals after one time index.
#pragma once

#include <string>

#include "time_response/galunder/state.h"

namespace velkor::galunder {

// Draws the snapshot of index n for the computation kind; returns the key
// struck ("" when none; single-step: Esc, "P" or "" for the space bar).
std::string ShowSnapshot(GalunderState& s, KernelKind kind, long n, bool singleStep);

}  // namespace velkor::galunder
