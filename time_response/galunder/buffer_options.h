// The computed samples shown, printed or appended to the filter data file.
#pragma once

#include "time_response/galunder/state.h"

namespace velkor::galunder {

void BufferOptions(GalunderState& s);

}  // namespace velkor::galunder
