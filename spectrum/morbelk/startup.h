// The program's start: the display adapter check and the source text.
#pragma once

#include "spectrum/morbelk/state.h"

namespace velkor::morbelk {

// Refuses the adapter (message and chain back) or sets GraphicsClass; an
// unidentified adapter is tried as EGA after a warning.
void CheckDisplayAdapter(MorbelkState& s);

// The source text from the data file name.
void SetTitles(MorbelkState& s);

}  // namespace velkor::morbelk
