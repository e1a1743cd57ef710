// The coefficients as the fixed-point processor holds them.
#pragma once

#include "time_response/galunder/state.h"

namespace velkor::galunder {

void ShowImplementation(GalunderState& s);

}  // namespace velkor::galunder
