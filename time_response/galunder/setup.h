// The set-up of a new computation.
#pragma once

#include "time_response/galunder/state.h"

namespace velkor::galunder {

// Prepares the input, the working coefficients and the display of a new
// computation; false when the user cancelled or the coefficients were
// refused (the state is then as before).
bool SetupResponse(GalunderState& s);

}  // namespace velkor::galunder
