// The modify path: a stored design's specification reopened in the form.
#pragma once

#include "iir_spec/armintok/state.h"

namespace velkor::armintok {

// Reads the file the block names into the specification extension, with a
// message for every corrected attenuation. A file that cannot be used ends
// the program (message, then the shell); a multiband design goes to the
// equiripple program.
void ReadSpecsFromFdf(ArmintokState& s);

}  // namespace velkor::armintok
