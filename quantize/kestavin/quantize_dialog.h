// The wordlength dialog of the QUANTIZE item.
#pragma once

#include "quantize/kestavin/state.h"

namespace velkor::kestavin {

// Asks for the wordlength until one of 2..24 is typed, then rounds the
// design to it. Esc leaves the wordlength and the quantized values as they were.
void QuantizeCommand(KestavinState& s);

}  // namespace velkor::kestavin
