// Choosing the order of the sections in the cascade: largest or smallest
// pole radius first, or a sequence the user types into a table.
#pragma once

#include <string>
#include <vector>

#include "iir_realize/holvanik/state.h"

namespace velkor::holvanik {

// One table row (screen-free): B, C and the desired position of a section
// through the table's mask.
std::string SequenceRowText(float b, float c, int desired);
// The pages of the table: {first, last} section numbers, at most 15 a page.
std::vector<std::pair<int, int>> SequencePages(int biquadCount);

// The choice box and, for a user's sequence, the table. Starts from the
// identity order; false when the choice was cancelled (the identity order stays).
bool ChooseSequenceScreen(HolvanikState& s);

// The table dialog on a copy of the positions; true (and the sequence
// applied) once a complete sequence was typed, false on Esc.
bool SequencingDialog(HolvanikState& s);

}  // namespace velkor::holvanik
