// The coefficient listings on the screen or the printer: decimal with
// integers (IIR and FIR) and hexadecimal. Channel 1 is open on the chosen
// device; each listing closes it.
#pragma once

#include "quantize/kestavin/state.h"

namespace velkor::kestavin {

void ListIirCoefficients(KestavinState& s);
void ListFirCoefficients(KestavinState& s);
void ListHexCoefficients(KestavinState& s);

// Writes the lines to channel 1, each ended.
void WriteLines(KestavinState& s, const std::vector<std::string>& lines);

}  // namespace velkor::kestavin
