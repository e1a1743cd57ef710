// The only place YORVINTA reads or writes the hand-over block's chain
// fields: the start and one chain per way of leaving.
#pragma once

#include "fir_equiripple/yorvinta/state.h"

namespace velkor::yorvinta {

// Starts the program on the block it was chained with; the design code is
// "EQR". A block holding no specification gets the default band labels,
// desired values and weights; one holding a specification gets its edges
// back in Hz and its labels from the desired values.
void StartYorvinta(YorvintaState& s);

// Esc in the category menu.
[[noreturn]] void ChainToShell(YorvintaState& s);
// The first category: the tolerance specification is entered there.
[[noreturn]] void ChainToSpecification(YorvintaState& s);
// Proceed: the band table (edges as fractions) and its type.
[[noreturn]] void ChainToDesiredMagnitude(YorvintaState& s);

}  // namespace velkor::yorvinta
