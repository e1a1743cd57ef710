// Item 1: the block of time samples, typed or read from the file.
#pragma once

#include "spectrum/morbelk/state.h"

namespace velkor::morbelk {

// Keyboard entry, the paged table, Accept and the excitation file it may write.
void KeyboardInput(MorbelkState& s);

// An excitation file or a response block of a filter data file, and the range
// of its indexes to transform. A file without usable data chains back to the
// shell after its message.
void FileInput(MorbelkState& s);

}  // namespace velkor::morbelk
