// The STATUS item: the filter's characteristics and the current wordlength.
#pragma once

#include "quantize/kestavin/state.h"

namespace velkor::kestavin {

void ShowQuantizerStatus(KestavinState& s);

}  // namespace velkor::kestavin
